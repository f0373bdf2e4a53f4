/*
 * Turns a drag into a short trail that shrinks from its tail. Points enter at the front of the
 * list, and each starts a timer of equal length whose expiry drops one from the back, so the
 * oldest goes first. The end of a drag only stops new points; the timers still running finish the
 * trail.
 */
#include "levels/encounters/pirateship/DrawArea.h"

#include "engine/async/Task.h"
#include "engine/widgets/Image.h"
#include "framework/Extensions.h"

namespace Keldor::PirateShip {
namespace {

Task<> expireTask(float seconds, std::function<void()> expire, CancellationToken token) {
    co_await Delay(seconds, token);
    expire();
}

} // namespace

Rect DrawArea::GetRect() const {
    return _parts.swipeAreaGraphic->ScreenRect();
}

void DrawArea::OnCreate() {
    _swipeAreaTrigger = ComponentExtensions::GetOrAddComponent<PointerTrigger>(*_parts.swipeAreaGraphic);
}

void DrawArea::OnFirstFrame() {
    _swipeAreaTrigger->OnDragBegin().Subscribe(*this,
                                               [this](const PointerEvent& event) { beginTrail(event.pressPosition); });
    _swipeAreaTrigger->OnDrag().Subscribe(*this, [this](const PointerEvent& event) {
        if (!_isDrawing)
            return;
        const Rect area = GetRect();
        const Vector2 clamped{Clamp(event.position.x, area.min.x, area.max.x),
                              Clamp(event.position.y, area.min.y, area.max.y)};
        if (Distance(clamped, _previous) >= _parts.dragThreshold)
            addPoint(clamped);
    });
    _swipeAreaTrigger->OnDragEnd().Subscribe(*this, [this](const PointerEvent&) { _isDrawing = false; });
}

void DrawArea::beginTrail(Vector2 pressPosition) {
    // A leftover timer would otherwise remove a point of the new trail before its time.
    if (_timers)
        _timers->Cancel();
    _timers = std::make_unique<CancellationSource>(CancellationSource::Linked({DestroyToken()}));
    _points.clear();
    redraw();
    // Only the reference for the drag threshold; the press itself adds no point.
    _previous = pressPosition;
    _isDrawing = true;
}

void DrawArea::addPoint(Vector2 position) {
    _previous = position;
    _points.insert(_points.begin(), position);
    redraw();
    expireTask(_parts.lifeTimeOfPoint, [this] { onPointExpired(); }, _timers->Token()).Detach(_timers->Token());
}

void DrawArea::onPointExpired() {
    if (_points.empty())
        return;
    // Three points shrink to two, the next expiry clears both, and the third timer finds the list
    // empty; an expiry never leaves a lone point.
    if (_points.size() < 3)
        _points.clear();
    else
        _points.pop_back();
    redraw();
}

void DrawArea::redraw() {
    Line& line = *_parts.vectorObject;
    const Vector3 origin = line.GetTransform().Position();
    line.Points().clear();
    for (const Vector2 point : _points)
        line.Points().push_back(point - Vector2{origin.x, origin.y});
}

} // namespace Keldor::PirateShip
