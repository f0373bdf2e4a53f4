#pragma once

namespace Keldor {

/// The points of a frame, in order. At each, the tasks waiting for it resume, then the systems run, then the
/// components, and last the tasks that were woken meanwhile.
enum class Stage {
    FirstFrame,
    FixedStep, ///< With Physics, as often as 1/60 s fits into the time that has passed.
    Physics,
    PointerEvents,
    Update,
    Routines,
    Tweens,
    Timelines,
    LastUpdate,
    PreLateUpdate,
    Animation,
    InverseKinematics,
    LateUpdate,
    Constraints,
    Cameras,
    Particles,
    EndOfFrame,
};

inline constexpr int StageCount = static_cast<int>(Stage::EndOfFrame) + 1;

} // namespace Keldor
