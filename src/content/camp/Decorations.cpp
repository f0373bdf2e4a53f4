#include "content/camp/Decorations.h"

namespace Keldor::Camp {

Day::DecoData AddDecoration(SceneObject& camp, int level) {
    return {.category = static_cast<Day::DecoCategory>(level - 1), .deco = camp.AddChild("Decoration")};
}

} // namespace Keldor::Camp
