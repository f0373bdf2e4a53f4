#pragma once

#include "engine/render/Sketch.h"
#include "engine/widgets/Widget.h"

namespace Keldor {

/// The root of widgets over the scene, drawn parent first and then child after child. It covers the screen wherever its
/// parent stands, also under another canvas.
class Canvas : public OverlaySketcher {
public:
    explicit Canvas(int sortOrder) : _sortOrder(sortOrder) { stepAt(Stage::EndOfFrame); }

    /// A new root object, for a screen's template.
    static SceneObject& Create(std::string name, int sortOrder = 0);
    /// A new child, for a level's overlay.
    static SceneObject& Create(WidgetParent parent, std::string name, int sortOrder = 0);

    int SortOrder() const override { return _sortOrder; }
    void Draw(Sketch& sketch) const override;
    void OnEnable() override;
    void OnStage(Stage) override { coverScreen(); }

private:
    static SceneObject& addTo(SceneObject& object, int sortOrder);
    void coverScreen();

    int _sortOrder;
    unsigned _placedVersion = ~0u;
};

/// The root of widgets that stand in the scene, such as speech bubbles and bars over heads. They take no presses.
class WorldCanvas : public SceneSketcher {
public:
    struct Definition {
        Vector3 position;       ///< Local to the parent, in metres.
        Vector2 size{400, 400}; ///< In the pixels that its widgets are laid out in.
        float pixelsPerMetre = 400;
        bool facesCamera = true;
    };

    explicit WorldCanvas(const Definition& definition) : _definition(definition) {}

    /// A new child. Its transform keeps the scale 1, so that it can be tweened like any other.
    static SceneObject& Create(WidgetParent parent, std::string name, const Definition& definition);

    void Draw(Sketch& sketch, const Camera& camera) const override;

private:
    Definition _definition;
};

} // namespace Keldor
