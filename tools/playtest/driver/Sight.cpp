/*
 * Answers what can be seen and pressed at this moment from the main camera, the active objects and
 * the pointer's hit test, and keeps no state between calls.
 */
#include "playtest/driver/Sight.h"

#include "engine/camera/Camera.h"
#include "engine/widgets/Button.h"

#include <stdexcept>

namespace Keldor::Playtest {

Vector2 ScreenPointOf(Vector3 world) {
    const Camera* camera = Camera::Main();
    if (!camera)
        throw std::runtime_error("The bot sees nothing: no camera is enabled.");
    const Vector3 point = camera->WorldToScreenPoint(world);
    // A point that is not in front of the camera becomes one that IsOnScreen rejects.
    return point.z > 0 ? point.XY() : Vector2{-Infinity, -Infinity};
}

bool IsOnScreen(Vector2 point) {
    return Rect{{}, Screen::Size}.Contains(point);
}

Button* FindButton(std::string_view name) {
    Button* covered = nullptr;
    for (const SceneObject* object : AllObjects()) {
        Button* button =
            object->IsActiveInHierarchy() && object->Name() == name ? object->GetComponent<Button>() : nullptr;
        if (!button || !button->GetWidget().IsVisible())
            continue;
        // A button that can be pressed wins at once over others of the same name. Failing that,
        // the last visible one is returned.
        if (CanPress(*button))
            return button;
        covered = button;
    }
    return covered;
}

bool CanPress(const Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable() || !button.GetWidget().IsVisible())
        return false;
    const SceneObject* target = Pointer::TargetAt(MiddleOf(button));
    // What the pointer hits must belong to the button's own branch of the scene. Anything else
    // there covers it.
    return IsOnScreen(MiddleOf(button)) && target && target->GetTransform().IsUnder(button.GetTransform());
}

bool CanPress(std::string_view name) {
    const Button* button = FindButton(name);
    return button && CanPress(*button);
}

Vector2 MiddleOf(const Button& button) {
    return button.GetWidget().ScreenRect().Center();
}

float SecondsToMiddle(float position, float velocity, float limit) {
    const bool isApproaching = (position > 0) == (velocity < 0);
    // With limit 10, position 4 and velocity 2 the mark runs 6 to the end and 10 back, 16 in all,
    // which takes 8 seconds. At velocity -2 it takes 2.
    return (isApproaching ? Abs(position) : 2 * limit - Abs(position)) / Abs(velocity);
}

} // namespace Keldor::Playtest
