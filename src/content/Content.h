#pragma once

namespace Keldor {

/// Makes the game's scenes, templates, sprites and kinds of level known to the run. Nothing is built until it is used.
void RegisterContent();

} // namespace Keldor
