#include "content/levels/Levels.h"

namespace Keldor::Levels {

void RegisterAll() {
    RegisterCuttingDown();
}

} // namespace Keldor::Levels
