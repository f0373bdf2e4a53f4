#include "content/Content.h"

#include "content/screens/PublisherPanels.h"
#include "content/screens/Sprites.h"

namespace Keldor {

void RegisterContent() {
    // Resources.
    Screens::RegisterEmoji();
    Screens::RegisterPublisherPanels();
}

} // namespace Keldor
