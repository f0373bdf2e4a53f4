#include "content/levels/Levels.h"

namespace Keldor::Levels {

void RegisterAll() {
    RegisterCuttingDown();
    RegisterBuildingHouse();
    RegisterGardenBuilding();
    RegisterSos();
    RegisterRockThrow();
}

} // namespace Keldor::Levels
