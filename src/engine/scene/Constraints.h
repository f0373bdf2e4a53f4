#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

/// Keeps its object at a source's position. Disabled, or without a source, it lets go.
class PositionConstraint : public Component {
public:
    struct Definition {
        Ref<Transform> source;
        Vector3 offset; ///< In world space.
    };

    explicit PositionConstraint(Definition definition);

    void SetSource(Ref<Transform> source) { _definition.source = source; }
    void SetOffset(Vector3 offset) { _definition.offset = offset; }

    void OnStage(Stage stage) override;

private:
    Definition _definition;
};

/// Moves and turns its object as if it were a child of the source, without taking its scale. Disabled, or without a
/// source, it lets go.
class ParentConstraint : public Component {
public:
    struct Definition {
        Ref<Transform> source;
        Vector3 offset; ///< Along the source's axes.
        Quaternion rotation;
    };

    explicit ParentConstraint(Definition definition);

    void OnStage(Stage stage) override;

private:
    Definition _definition;
};

} // namespace Keldor
