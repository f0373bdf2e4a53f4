/*
 * Enabling an outline joins it to the active list; disabling removes it.
 */
#include "engine/render/Outline.h"

#include "engine/scene/ActiveList.h"

namespace Keldor {

void Outline::OnEnable() {
    ActiveList<Outline>::Join(*this);
}
void Outline::OnDisable() {
    ActiveList<Outline>::Leave(*this);
}

} // namespace Keldor
