#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace Keldor {

/// Makes the widget on its object a button, which squashes while it is held.
class Button : public PointerTrigger {
public:
    /// Every click while it is interactable, and every Invoke.
    Observable<Unit> Clicks() const { return _clicks.AsObservable(); }
    /// Tells the subscribers of a click, interactable or not.
    void Invoke() { _clicks.Emit(); }

    /// One that is not is greyed and ignores presses, but still keeps them from what lies behind it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    Widget& GetWidget() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool takesDrags() const override { return false; }

    Subject<> _clicks;
    float _squashSpeed = 0;
    bool _isInteractable = true;
};

/// Lets the widget on its object show a taller one, dragged up and down, with momentum and springy ends. It lays the
/// content's active children out in rows, and makes the content as tall as they need.
class ScrollList : public PointerTrigger {
public:
    struct Definition {
        int columns = 1;
        Vector2 cellSize{200, 200};
        Vector2 spacing{20, 20};
        float padding = 20; ///< Above the first row and below the last.
    };

    ScrollList(const Definition& definition, Widget& content) : _definition(definition), _content(content) {}

    /// A new child that clips, with an empty content.
    static ScrollList& Create(WidgetParent parent, std::string name, const Layout& layout,
                              const Definition& definition);

    /// The parent of the cells.
    Transform& Content() const { return _content->GetTransform(); }
    /// Pixels scrolled down from the top.
    float Offset() const { return _content->AnchoredPosition().y; }
    void SetOffset(float offset) { _content->SetAnchoredPosition({0, offset}); }
    float MaxOffset() const;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void arrangeCells();
    void drag(float pixels);
    void glide(float seconds);

    Definition _definition;
    Ref<Widget> _content;
    float _speed = 0, _offsetBefore = 0;
    bool _isDragged = false;
};

} // namespace Keldor
