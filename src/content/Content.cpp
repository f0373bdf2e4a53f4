#include "content/Content.h"

namespace Keldor {

void RegisterContent() {
    // Resources.
}

} // namespace Keldor
