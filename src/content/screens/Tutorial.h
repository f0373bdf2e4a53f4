#pragma once

#include "engine/widgets/Widget.h"
#include "ui/UITutorialControllerV2.h"

#include <vector>

namespace Keldor::Screens {

enum class Gesture {
    Tap,
    RapidTap,
    Hold,
    Swipe, ///< A quick flick.
    Drag,  ///< Presses, carries along a dotted way, and lets go.
    Rub,   ///< To and fro without lifting.
};

struct TutorialLook {
    std::string text;
    Gesture gesture = Gesture::Tap;
    /// Screen pixels from the bottom left. Gestures that stay in one place use `from`.
    Vector2 from{540, 620}, to{540, 620};
    /// Where given, these take the points' place: the hand follows them as the main camera sees them.
    Ref<Transform> fromTarget, toTarget;
    /// Where given, a drag follows these screen points in turn instead, as when it traces a letter.
    std::vector<Vector2> way;
    /// Of the middle of the text, from the bottom of the screen.
    float textHeight = 1500;
};

/// A hidden overlay with a few words and a hand that acts out the gesture. It catches no presses.
///
///     auto& tutorial = AddTutorial(root, {.text = "Swipe to chop", .gesture = Gesture::Swipe,
///                                         .from = {250, 700}, .to = {830, 700}});
UITutorialControllerV2& AddTutorial(WidgetParent parent, const TutorialLook& look);

/// The hand alone, under a canvas, acting while it is active.
SceneObject& AddGestureHand(WidgetParent canvas, const TutorialLook& look);

} // namespace Keldor::Screens
