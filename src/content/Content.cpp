#include "content/Content.h"

#include "content/characters/People.h"
#include "content/levels/Levels.h"
#include "content/screens/PublisherPanels.h"
#include "content/screens/SharedScreens.h"
#include "content/screens/Sprites.h"

namespace Keldor {

void RegisterContent() {
    Levels::RegisterAll();
    Screens::RegisterEmoji();
    Screens::RegisterPublisherPanels();
    Screens::RegisterSharedScreens();
    RegisterSkins();
}

} // namespace Keldor
