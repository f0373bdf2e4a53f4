#pragma once

#include "engine/render/Sketch.h"

namespace Keldor {

enum class SpriteFacing {
    Object, ///< Stands in its object's xy plane, and reads properly when seen along +z.
    Camera,
    Ground, ///< Lies in its object's xz plane, its top towards +z, lifted a little: a mark on the ground.
};

/// An unlit picture in the scene, centred on its object and scaled with it.
class SpriteRenderer : public SceneSketcher {
public:
    struct Definition {
        SpritePtr sprite;   ///< None is a plain rectangle.
        Vector2 size{1, 1}; ///< In metres.
        Color color;
        SpriteFacing facing = SpriteFacing::Object;
        Blend blend = Blend::Alpha;
    };

    explicit SpriteRenderer(Definition definition) : _definition(std::move(definition)) {}

    void SetSprite(SpritePtr sprite) { _definition.sprite = std::move(sprite); }

    void Draw(Sketch& sketch, const Camera& camera) const override;

private:
    Definition _definition;
};

} // namespace Keldor
