#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// While enabled, draws a bold line around the mesh renderers of its object and of that object's descendants.
class Outline : public Component {
public:
    struct Definition {
        Color color = Color::White;
        float width = 10; ///< In screen pixels, at any distance.
    };

    explicit Outline(Definition definition) : _definition(definition) {}

    const Definition& GetDefinition() const { return _definition; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Definition _definition;
};

} // namespace Keldor
