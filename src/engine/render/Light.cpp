/*
 * Enabling a light joins it to the active list; disabling removes it.
 */
#include "engine/render/Light.h"

#include "engine/scene/ActiveList.h"

namespace Keldor {

void Light::OnEnable() {
    ActiveList<Light>::Join(*this);
}
void Light::OnDisable() {
    ActiveList<Light>::Leave(*this);
}

} // namespace Keldor
