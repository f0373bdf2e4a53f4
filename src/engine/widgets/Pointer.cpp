/*
 * Finds what lies under the pointer and turns its state in each frame into events on triggers.
 * Overlay widgets are searched first, and scene colliders only when no widget takes the point. One
 * router holds the pressed trigger and the one that may be dragged, from press to release; its
 * step runs as a system in the pointer stage. Triggers only carry the streams that the router
 * emits into.
 */
#include "engine/widgets/Pointer.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ActiveList.h"
#include "engine/widgets/Canvas.h"

#include <utility>

namespace Keldor {
namespace {

PointerTrigger* triggerOn(const SceneObject* object) {
    // The first active and enabled trigger counts; others on the same object get no events from
    // the router.
    if (object)
        for (Component* component : object->Components())
            if (auto* trigger = dynamic_cast<PointerTrigger*>(component); trigger && trigger->IsActiveAndEnabled())
                return trigger;
    return nullptr;
}

bool contains(const Widget& widget, Vector2 point) {
    const Matrix4& toScreen = widget.GetTransform().LocalToWorld();
    const Vector2 x = toScreen.Column(0).XY(), y = toScreen.Column(1).XY(), offset = point - toScreen.Column(3).XY();
    // The point is taken back into the widget's space by inverting the two axes. With axes (2, 0)
    // and (0, 2) and an offset of (10, 6), the area is 4 and the scaled point (20, 12), which
    // gives (5, 3). An area of 0 means a widget scaled to nothing, and is tested before the
    // division.
    const float area = x.x * y.y - x.y * y.x;
    const Vector2 scaledLocal{offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x};
    return area != 0 && widget.LocalRect().Contains(scaledLocal / area);
}

SceneObject* widgetUnder(SceneObject& object, Vector2 point) {
    const Widget* widget = object.GetComponent<Widget>();
    // A clear or clipping widget shuts out its whole subtree, even while it is disabled itself.
    if (widget && (widget->Alpha() <= 0 || (widget->IsClipping() && !contains(*widget, point))))
        return nullptr;
    const std::vector<Transform*>& children = object.GetTransform().Children();
    // Children come before their parent, and later siblings before earlier ones. They may lie
    // outside the parent's rectangle unless it clips.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SceneObject& next = (*child)->GetObject();
        if (next.IsActiveSelf() && !next.GetComponent<Canvas>())
            if (SceneObject* hit = widgetUnder(next, point))
                return hit;
    }
    const bool isTarget = widget && widget->IsEnabled() && (widget->BlocksPointer() || triggerOn(&object));
    return isTarget && contains(*widget, point) ? &object : nullptr;
}

SceneObject* widgetAt(Vector2 point) {
    SceneObject* topmost = nullptr;
    int order = 0;
    for (const OverlaySketcher* overlay : ActiveList<OverlaySketcher>::All()) {
        // Among equal sort orders the later overlay wins. One without a hit leaves the lower ones
        // their chance.
        if (topmost && overlay->SortOrder() < order)
            continue;
        if (SceneObject* hit = widgetUnder(overlay->GetObject(), point)) {
            topmost = hit;
            order = overlay->SortOrder();
        }
    }
    return topmost;
}

SceneObject* sceneObjectAt(Vector2 point) {
    const Camera* camera = Camera::Main();
    if (!camera || Service<InputQueue>().IsSwallowed())
        return nullptr;
    // A trigger may sit on any ancestor of the collider. A collider with none on its way up is
    // passed over, so it does not shield what comes after it.
    for (const RayHit& hit : Physics::RaycastAll(camera->ScreenPointToRay(point)))
        for (SceneObject* object = &hit.collider->GetObject(); object; object = object->Parent())
            if (triggerOn(object))
                return object;
    return nullptr;
}

} // namespace

/// Follows one touch from its press to its release.
class PointerRouter {
public:
    PointerRouter() {
        Runtime::Current().AddSystem(Stage::PointerEvents, [this] { step(); });
    }

    bool IsHolding(const PointerTrigger& trigger) const { return _pressed.Get() == &trigger; }

private:
    /// Pixels from the press; generous, so that an unsteady tap on a cell of a list is still a tap.
    static constexpr float DragThreshold = 24;

    using Stream = Subject<PointerEvent> PointerTrigger::*;

    void step() {
        const PointerState& pointer = Service<InputQueue>().Pointer();
        _event.position = pointer.position;
        _event.delta = pointer.delta;
        if (pointer.isPressed)
            press();
        else if (pointer.isHeld || pointer.delta != Vector2{})
            move();
        // Not an `else`: a press and release in the same frame still give a down, an up and a
        // click.
        if (pointer.isReleased)
            release();
    }

    void press() {
        _event.pressPosition = _event.position;
        _isDragging = false;
        _pressed = triggerOn(Pointer::TargetAt(_event.position));
        _dragged = nullptr;
        // The search begins at the pressed trigger itself and climbs until one takes drags.
        // Without a pressed trigger there is no drag.
        for (SceneObject* object = _pressed ? &_pressed->GetObject() : nullptr; object && !_dragged;
             object = object->Parent())
            if (PointerTrigger* trigger = triggerOn(object); trigger && trigger->takesDrags())
                _dragged = trigger;
        emit(_pressed, &PointerTrigger::_down);
    }

    void move() {
        // Measured from the press and not from the last frame, so slow movement adds up: 18 pixels
        // both right and up make about 25.5 and start a drag.
        if (_dragged && !_isDragging && Distance(_event.position, _event.pressPosition) >= DragThreshold) {
            _isDragging = true;
            // Another trigger's drag ends the press and rules out a click. A trigger that drags
            // itself stays pressed, and still gets its click if released over itself.
            if (_pressed != _dragged)
                emit(std::exchange(_pressed, nullptr), &PointerTrigger::_up);
            emit(_dragged, &PointerTrigger::_dragBegin);
        }
        if (_isDragging)
            emit(_dragged, &PointerTrigger::_drag);
    }

    void release() {
        // Both are cleared before anything is emitted, so a handler already sees the trigger as
        // not held.
        const Ref<PointerTrigger> pressed = std::exchange(_pressed, nullptr),
                                  dragged = std::exchange(_dragged, nullptr);
        // Found before the up event, whose handlers may move or hide what lies under the pointer.
        const bool isClick = pressed && triggerOn(Pointer::TargetAt(_event.position)) == pressed.Get();
        emit(pressed, &PointerTrigger::_up);
        if (isClick)
            emit(pressed, &PointerTrigger::_click);
        // Also to a trigger that has been switched off since, or its drag would never end.
        if (std::exchange(_isDragging, false) && dragged)
            dragged->_dragEnd.Emit(_event);
    }

    void emit(const Ref<PointerTrigger>& trigger, Stream stream) const {
        // Checked for each event: a trigger that its own up handler switches off gets no click.
        if (trigger && trigger->IsActiveAndEnabled())
            (*trigger.*stream).Emit(_event);
    }

    PointerEvent _event;
    Ref<PointerTrigger> _pressed, _dragged;
    bool _isDragging = false;
};

bool PointerTrigger::IsHeld() const {
    return Service<PointerRouter>().IsHolding(*this);
}

void PointerTrigger::OnEnable() {
    // Called for its effect alone: the router's constructor adds the system that feeds the
    // triggers.
    Service<PointerRouter>();
}

SceneObject* Pointer::TargetAt(Vector2 point) {
    SceneObject* widget = widgetAt(point);
    return widget ? widget : sceneObjectAt(point);
}

bool Pointer::IsOverWidget(Vector2 point) {
    return widgetAt(point) != nullptr;
}

bool Pointer::IsOverWidget() {
    return IsOverWidget(Service<InputQueue>().Pointer().position);
}

} // namespace Keldor
