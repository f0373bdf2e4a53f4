#include "content/levels/Levels.h"

namespace Keldor::Levels {

void RegisterAll() {
    RegisterCuttingDown();
    RegisterRockThrow();
}

} // namespace Keldor::Levels
