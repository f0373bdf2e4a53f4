#pragma once

#include "engine/async/Subject.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// In screen pixels.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; ///< Since the frame before.
};

/// Turns the pointer into streams: over the widget on its object, or else over the colliders on and under its object.
class PointerTrigger : public Component {
public:
    Observable<PointerEvent> OnDown() const { return _down.AsObservable(); }
    /// For the trigger that was pressed, wherever the pointer is by then.
    Observable<PointerEvent> OnUp() const { return _up.AsObservable(); }
    /// Pressed and released over this trigger, with no other one dragged in between.
    Observable<PointerEvent> OnClick() const { return _click.AsObservable(); }
    /// Once the pointer has moved a little from the press; the first OnDrag follows in the same frame.
    Observable<PointerEvent> OnDragBegin() const { return _dragBegin.AsObservable(); }
    /// In every frame of a drag, with no delta while the finger rests.
    Observable<PointerEvent> OnDrag() const { return _drag.AsObservable(); }
    Observable<PointerEvent> OnDragEnd() const { return _dragEnd.AsObservable(); }

    /// Pressed, and neither released nor given up to another trigger's drag.
    bool IsHeld() const;
    void OnEnable() override;

protected:
    /// A drag that starts on a trigger that takes none goes to the nearest one above it that does.
    virtual bool takesDrags() const { return true; }

private:
    friend class PointerRouter;

    Subject<PointerEvent> _down, _up, _click, _dragBegin, _drag, _dragEnd;
};

namespace Pointer {

/// What a press there would land on: the topmost widget that blocks the pointer or has a trigger, or else the nearest
/// scene object with a trigger. Null when there is neither.
SceneObject* TargetAt(Vector2 point);
/// Whether a widget would take a press there.
bool IsOverWidget(Vector2 point);
/// The same, where the pointer is.
bool IsOverWidget();

} // namespace Pointer
} // namespace Keldor
