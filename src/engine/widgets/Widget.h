#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

struct Pen;

/// Points of a rectangle, as fractions of it from the bottom left: for anchors, pivots and the alignment of text.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Where a widget lies in its parent's rectangle, in screen pixels.
struct Layout {
    Vector2 position; ///< Of the pivot, from the anchors.
    Vector2 size;     ///< Beyond the span between the two anchors.
    Vector2 anchorMin = Anchor::Center, anchorMax = Anchor::Center;
    /// The point that the transform places, and about which it turns and scales.
    Vector2 pivot = Anchor::Center;

    /// With its middle at `position` from that point of the parent.
    static constexpr Layout At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {position, size, anchor, anchor};
    }
    /// The whole parent, less a margin on each side.
    static constexpr Layout Fill(Vector2 margin = {}) {
        return {{}, margin * -2, Anchor::BottomLeft, Anchor::TopRight};
    }
};

/// What two rectangles share; of no size when they are apart.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min{Max(a.min.x, b.min.x), Max(a.min.y, b.min.y)};
    return {min, {Max(min.x, Min(a.max.x, b.max.x)), Max(min.y, Min(a.max.y, b.max.y))}};
}

/// An anchored rectangle; an object has at most one. Its transform holds its pose, and under an overlay canvas the
/// world position is in screen pixels, so that whatever moves, turns or scales a transform does so to a widget.
class Widget : public Component {
public:
    explicit Widget(const Layout& layout);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Size() const;
    void SetSize(Vector2 size);
    /// From the lower anchor to the bottom left corner.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// From the upper anchor to the top right corner: negative when that lies inside.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Keeps both offsets, so that a widget with none covers exactly that part of its parent.
    void SetAnchors(Vector2 min, Vector2 max);

    /// In its own space, around the pivot.
    Rect LocalRect() const;
    /// The upright rectangle around it on the screen; for widgets of an overlay canvas.
    Rect ScreenRect() const;
    /// Active under a canvas, and not wholly transparent, shrunk, clipped or off the screen. It may still be covered.
    bool IsVisible() const;

    /// Fades it together with everything under it.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Keeps the pointer from what lies behind it. A widget with a PointerTrigger always does.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }
    /// What is under it is seen and pressed only inside its rectangle.
    bool IsClipping() const { return _isClipping; }
    void SetClipping(bool isClipping) { _isClipping = isClipping; }

    /// Follows the anchors into the parent's present rectangle. Needed only after changing a live widget's parent.
    void Arrange();
    /// Called while it is enabled; what is under it is drawn either way.
    virtual void Draw(const Pen&) const {}
    void OnCreate() override { Arrange(); }

private:
    friend class Button;
    friend struct Pen;

    Rect anchorRect() const;
    Vector2 anchorPoint() const;
    void setOffsets(Vector2 min, Vector2 max);

    Vector2 _anchorMin, _anchorMax, _pivot, _extraSize;
    /// The anchor point that the transform's position was last measured from.
    Vector2 _arrangedAnchor;
    float _alpha = 1;
    /// A button's squash and greying: only drawn, so that they never fight a tween of the transform.
    float _drawnScale = 1, _drawnShade = 1;
    bool _blocksPointer = false, _isClipping = false;
};

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    Graphic(const Layout& layout, Color color) : Widget(layout), _color(color) {}

private:
    Color _color;
};

/// What a widget is added under: an object, or any component of it.
struct WidgetParent {
    WidgetParent(SceneObject& object) : object(object) {}
    WidgetParent(const Component& component) : object(component.GetObject()) {}

    SceneObject& object;
};

/// A new child with a bare rectangle: a group or a touch area.
Widget& AddWidget(WidgetParent parent, std::string name, const Layout& layout = Layout::Fill());

/// A new child with a graphic: `AddWidget<Label>(panel, "Title", {{0, 200}, {600, 90}}, {.text = "Hello"})`.
template <class T>
T& AddWidget(WidgetParent parent, std::string name, const Layout& layout, typename T::Definition definition) {
    T& widget = parent.object.AddChild(std::move(name)).AddComponent<T>(layout, std::move(definition));
    widget.Arrange();
    return widget;
}

} // namespace Keldor
