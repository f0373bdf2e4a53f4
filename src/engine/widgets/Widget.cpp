/*
 * Keeps anchored rectangles in step with their parents. The transform holds the position, while a
 * widget stores its size beyond the anchors and the anchor point it was last measured from;
 * position, size and offsets are derived from these. Changes of size, offsets or anchors therefore
 * end in `Arrange`, which carries them down to the widgets below.
 */
#include "engine/widgets/Widget.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"

namespace Keldor {

// Until the first arrangement the transform is at its origin, so the negated position makes
// `AnchoredPosition` return the layout's own: 0 - (-200) is 200.
Widget::Widget(const Layout& layout)
    : _anchorMin(layout.anchorMin),
      _anchorMax(layout.anchorMax),
      _pivot(layout.pivot),
      _extraSize(layout.size),
      _arrangedAnchor(-layout.position) {}

Rect Widget::anchorRect() const {
    const SceneObject* parent = GetObject().Parent();
    // A canvas, or a widget whose parent has none, is anchored to an empty rectangle at the
    // origin, so its size is `_extraSize` alone.
    const Widget* frame = parent && !GetObject().GetComponent<Canvas>() ? parent->GetComponent<Widget>() : nullptr;
    const Rect rect = frame ? frame->LocalRect() : Rect{};
    return {rect.min + Scale(rect.Size(), _anchorMin), rect.min + Scale(rect.Size(), _anchorMax)};
}

Vector2 Widget::anchorPoint() const {
    const Rect anchors = anchorRect();
    return anchors.min + Scale(anchors.Size(), _pivot);
}

Vector2 Widget::AnchoredPosition() const {
    return GetTransform().LocalPosition().XY() - _arrangedAnchor;
}

void Widget::SetAnchoredPosition(Vector2 position) {
    _arrangedAnchor = anchorPoint();
    GetTransform().SetLocalPosition({_arrangedAnchor + position, 0});
}

Vector2 Widget::Size() const {
    return _anchorMin == _anchorMax ? _extraSize : anchorRect().Size() + _extraSize;
}

void Widget::SetSize(Vector2 size) {
    // In a span of 400, a size of 300 is stored as -100. The pivot stays where it is.
    _extraSize = size - anchorRect().Size();
    Arrange();
}

Vector2 Widget::OffsetMin() const {
    // The span between the anchors cancels out: a margin of 10 is an extra size of -20, and with a
    // central pivot and no position the offsets are 10 and -10.
    return AnchoredPosition() - Scale(_extraSize, _pivot);
}
void Widget::SetOffsetMin(Vector2 offset) {
    setOffsets(offset, OffsetMax());
}
Vector2 Widget::OffsetMax() const {
    return OffsetMin() + _extraSize;
}
void Widget::SetOffsetMax(Vector2 offset) {
    setOffsets(OffsetMin(), offset);
}

void Widget::SetAnchors(Vector2 min, Vector2 max) {
    const Vector2 offsetMin = OffsetMin(), offsetMax = OffsetMax();
    _anchorMin = min;
    _anchorMax = max;
    setOffsets(offsetMin, offsetMax);
}

void Widget::setOffsets(Vector2 min, Vector2 max) {
    _extraSize = max - min;
    SetAnchoredPosition(min + Scale(_extraSize, _pivot));
    Arrange();
}

void Widget::Arrange() {
    // The position is read against the old anchor before the setter stores the new one, so it
    // survives the move.
    if (anchorPoint() != _arrangedAnchor)
        SetAnchoredPosition(AnchoredPosition());
    // Children follow even if this widget stayed put, as its size may have changed. A child
    // without a widget ends the descent.
    for (const Transform* child : GetTransform().Children())
        if (Widget* widget = child->GetObject().GetComponent<Widget>())
            widget->Arrange();
}

Rect Widget::LocalRect() const {
    const Vector2 size = Size(), min = -Scale(size, _pivot);
    return {min, min + size};
}

Rect Widget::ScreenRect() const {
    const Rect local = LocalRect();
    // For a turned widget this is larger than the widget itself.
    const Bounds bounds = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(GetTransform().LocalToWorld());
    return bounds.IsEmpty() ? Rect{} : Rect{bounds.min.XY(), bounds.max.XY()};
}

bool Widget::IsVisible() const {
    if (!IsActiveAndEnabled())
        return false;
    Rect shown = Intersection(ScreenRect(), {{}, Screen::Size});
    // Climbs to the nearest canvas, narrowing the visible part at each clipping widget. An overlay
    // canvas needs at least one pixel left both ways; a world canvas ignores that part, which is
    // reckoned in screen pixels. Without a canvas nothing is visible.
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        if (const Widget* widget = object->GetComponent<Widget>()) {
            if (widget->_alpha <= 0)
                return false;
            if (widget->_isClipping)
                shown = Intersection(shown, widget->ScreenRect());
        }
        if (const Canvas* canvas = object->GetComponent<Canvas>())
            return canvas->IsEnabled() && Min(shown.Size().x, shown.Size().y) >= 1;
        if (const WorldCanvas* canvas = object->GetComponent<WorldCanvas>())
            return canvas->IsEnabled();
    }
    return false;
}

Widget& AddWidget(WidgetParent parent, std::string name, const Layout& layout) {
    Widget& widget = parent.object.AddChild(std::move(name)).AddComponent<Widget>(layout);
    widget.Arrange();
    return widget;
}

} // namespace Keldor
