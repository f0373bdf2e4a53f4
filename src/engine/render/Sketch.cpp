/*
 * Keeps each kind of sketcher in its active list only while enabled; the gathering of a picture
 * walks those lists.
 */
#include "engine/render/Sketch.h"

#include "engine/scene/ActiveList.h"

namespace Keldor {

void SceneSketcher::OnEnable() {
    ActiveList<SceneSketcher>::Join(*this);
}
void SceneSketcher::OnDisable() {
    ActiveList<SceneSketcher>::Leave(*this);
}
void OverlaySketcher::OnEnable() {
    ActiveList<OverlaySketcher>::Join(*this);
}
void OverlaySketcher::OnDisable() {
    ActiveList<OverlaySketcher>::Leave(*this);
}

} // namespace Keldor
