#pragma once

#include "engine/animation/Animator.h"

namespace Keldor {

/// Adds a child "ArmL" or "ArmR": one of the castaway's own arms, as he sees it.
///
/// Its origin is the middle of the palm, which faces down, with the fingers along +z; move and turn that object to move
/// the hand. The wrist is at z = -0.07, the elbow at -0.42, and the sleeve ends at -0.9, out of view. The forearm's top
/// is about 0.05 high.
/// - The states are "Open" (the first), "Flat", for a slap, and "Grip".
/// - A prop is a child of the bone "Grip", the middle of the fist. A handle runs along its x.
/// - The bones "Forearm" and "UpperArm" hang from the hand: turning them swings the arm and leaves the hand alone.
Animator& AddFirstPersonArm(SceneObject& parent, HandSide side, const Placement& placement = {});

} // namespace Keldor
