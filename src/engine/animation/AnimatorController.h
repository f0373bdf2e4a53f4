#pragma once

#include "engine/animation/Clip.h"

#include <optional>

namespace Keldor {

struct AnimatorState {
    std::string name;
    ClipPtr clip; ///< Without one, the state is the rest pose.
    float speed = 1;
    /// A float parameter that multiplies the speed, once it has been set.
    std::string speedParameter;
};

/// A test of one parameter. A parameter that was never set is zero, or false.
struct When {
    enum class Test { Trigger, Equals, Differs, Above, Below };

    /// The transition that takes a trigger resets it; until then it stays set.
    static When Trigger(std::string name) { return {std::move(name), Test::Trigger}; }
    static When True(std::string name) { return Differs(std::move(name), 0); }
    static When False(std::string name) { return Equals(std::move(name), 0); }
    static When Equals(std::string name, int value) { return {std::move(name), Test::Equals, float(value)}; }
    static When Differs(std::string name, int value) { return {std::move(name), Test::Differs, float(value)}; }
    static When Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static When Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }

    std::string parameter;
    Test test = Test::Trigger;
    float value = 0;
};

/// The `from` of a transition that leaves every state. Only a trigger makes it start its own target afresh.
inline constexpr const char* AnyState = "";

struct AnimatorTransition {
    std::string from, to;
    std::vector<When> conditions; ///< All must hold.
    float fade = 0.15f;           ///< Seconds.
    /// The normalized time that `from` must have reached. Without conditions it is 1 unless given.
    std::optional<float> exitTime;
};

/// States and the ways between them. The first state is where an animator starts; the first transition that holds wins.
///
///     {.states = {{"Idle", idle}, {"Wave", wave}},
///      .transitions = {{AnyState, "Wave", {When::Trigger("Wave")}}, {"Wave", "Idle"}}}
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};
using ControllerPtr = std::shared_ptr<const AnimatorController>;

inline ControllerPtr MakeController(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

} // namespace Keldor
