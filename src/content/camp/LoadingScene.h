#pragma once

namespace Keldor {

/// The title screen. It is all overlay, so that the first frame needs neither the island nor its shaders.
void BuildLoadingScene();

} // namespace Keldor
