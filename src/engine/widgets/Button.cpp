/*
 * Animates a button's squash and scrolls a list of cells. The button steps a spring in OnUpdate
 * and writes only drawing values of its widget, which Pen::DrawTree passes on to the children. In
 * the list, the drag handlers move the offset, and OnLateUpdate then lays out the cells and either
 * measures the speed or glides with it. The offset is kept in the content's anchored position
 * alone.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace Keldor {

Widget& Button::GetWidget() const {
    Widget* widget = GetObject().GetComponent<Widget>();
    if (!widget)
        throw std::logic_error("A button needs a widget on its object. name=" + Name());
    return *widget;
}

void Button::SetInteractable(bool isInteractable) {
    constexpr float GreyedShade = 0.78f;
    _isInteractable = isInteractable;
    GetWidget()._drawnShade = isInteractable ? 1 : GreyedShade;
}

void Button::OnCreate() {
    OnClick().Subscribe(*this, [this](const PointerEvent&) {
        if (_isInteractable)
            Invoke();
    });
}

void Button::OnUpdate() {
    // A spring, stepped once a frame, that overshoots a little on release.
    constexpr float HeldScale = 0.91f, Stiffness = 0.35f, Damping = 0.6f, Rest = 1e-3f;
    float& scale = GetWidget()._drawnScale;
    const float target = _isInteractable && IsHeld() ? HeldScale : 1;
    // Held from rest, the first step gives a speed of -0.09 * 0.35 = -0.0315 and a scale of
    // 0.9685.
    _squashSpeed = _squashSpeed * Damping + (target - scale) * Stiffness;
    // Landing exactly on the target ends the spring's tail, and at 1 lets DrawTree skip the extra
    // matrix.
    scale = Abs(target - scale) + Abs(_squashSpeed) < Rest ? target : scale + _squashSpeed;
}

// Without this a button disabled while held would come back squashed. A missing widget is passed
// over here, where GetWidget would throw.
void Button::OnDisable() {
    _squashSpeed = 0;
    if (Widget* widget = GetObject().GetComponent<Widget>())
        widget->_drawnScale = 1;
}

ScrollList& ScrollList::Create(WidgetParent parent, std::string name, const Layout& layout,
                               const Definition& definition) {
    Widget& view = AddWidget(parent, std::move(name), layout);
    view.SetClipping(true);
    // Hung from the view's top edge and as wide as the view, so offset 0 shows the top.
    Widget& content =
        AddWidget(view, "Content", {.anchorMin = Anchor::TopLeft, .anchorMax = Anchor::TopRight, .pivot = Anchor::Top});
    return view.GetObject().AddComponent<ScrollList>(definition, content);
}

float ScrollList::MaxOffset() const {
    return Max(_content->Size().y - GetObject().GetComponent<Widget>()->Size().y, 0);
}

void ScrollList::OnCreate() {
    OnDragBegin().Subscribe(*this, [this](const PointerEvent&) { _isDragged = true; });
    OnDrag().Subscribe(*this, [this](const PointerEvent& event) { drag(event.delta.y); });
    OnDragEnd().Subscribe(*this, [this](const PointerEvent&) { _isDragged = false; });
}

void ScrollList::OnLateUpdate() {
    constexpr float SpeedSmoothing = 0.4f;
    // First, because it sets the content's height, on which MaxOffset depends.
    arrangeCells();
    if (!_isDragged)
        glide(Time::RealDelta());
    else if (Time::RealDelta() > 0)
        _speed = Lerp(_speed, (Offset() - _offsetBefore) / Time::RealDelta(), SpeedSmoothing);
    _offsetBefore = Offset();
}

void ScrollList::arrangeCells() {
    const int columns = Max(_definition.columns, 1);
    const Vector2 pitch = _definition.cellSize + _definition.spacing;
    const Vector2 first{-pitch.x * (columns - 1) / 2, -_definition.padding - _definition.cellSize.y / 2};
    std::vector<Transform*> cells = Content().Children();
    std::erase_if(cells, [](const Transform* cell) { return !cell->GetObject().IsActiveSelf(); });
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows. With the default sizes the height
    // is 3 * 220 - 20 + 40 = 680.
    const int count = int(cells.size()), rows = (count + columns - 1) / columns;
    _content->SetSize({_content->Size().x, rows * pitch.y - _definition.spacing.y + 2 * _definition.padding});
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const Vector3 place{first + Scale(pitch, Vector2(column, -row)), 0};
        if (cells[i]->LocalPosition() != place)
            cells[i]->SetLocalPosition(place);
    }
}

void ScrollList::drag(float pixels) {
    constexpr float GiveBeyondEnds = 0.35f;
    const float wanted = Offset() + pixels;
    // Past an end the whole step is weakened: at offset 0, a drag of -10 moves by -3.5.
    SetOffset(wanted < 0 || wanted > MaxOffset() ? Offset() + pixels * GiveBeyondEnds : wanted);
}

void ScrollList::glide(float seconds) {
    // The fractions that are left after a second.
    constexpr float SpeedLeft = 0.03f, OvershootLeft = 1e-6f;
    constexpr float RestSpeed = 15, RestDistance = 0.5f;
    // Raising to the power of the time makes the slowdown independent of the frame rate.
    _speed = Abs(_speed) < RestSpeed ? 0 : _speed * Pow(SpeedLeft, seconds);
    const float moved = Offset() + _speed * seconds, inside = Clamp(moved, 0, MaxOffset());
    // What lies beyond an end shrinks to about a quarter in 0.1 seconds.
    const float overshoot = (moved - inside) * Pow(OvershootLeft, seconds);
    if (overshoot != 0)
        _speed *= Pow(OvershootLeft, seconds);
    const float offset = Abs(overshoot) < RestDistance ? inside : inside + overshoot;
    if (offset != Offset())
        SetOffset(offset);
}

} // namespace Keldor
