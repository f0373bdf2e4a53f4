/*
 * Turns a sprite into one quad in world space, spanned from its centre by a right and an up vector
 * that the facing chooses.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/camera/Camera.h"

namespace Keldor {
namespace {

/// Metres; keeps a mark from flickering in the ground that it lies on.
constexpr float GroundLift = 0.02f;

} // namespace

void SpriteRenderer::Draw(Sketch& sketch, const Camera& camera) const {
    const Matrix4& pose = GetTransform().LocalToWorld();
    Vector3 center = pose.Column(3), right = pose.Column(0), up = pose.Column(1);
    if (_definition.facing == SpriteFacing::Camera) {
        // The lengths of the pose's columns are the object's scale, which the camera's axes lack.
        right = camera.GetTransform().Right() * right.Length();
        up = camera.GetTransform().Up() * up.Length();
    } else if (_definition.facing == SpriteFacing::Ground) {
        // The lift goes along the object's y axis, so it comes before `up` is replaced.
        center += up.Normalized() * GroundLift;
        up = pose.Column(2);
    }

    const Sprite sprite = _definition.sprite ? *_definition.sprite : Sprite{};
    const auto corner = [&](float x, float y) {
        return Sketch::Vertex{center + right * ((x - 0.5f) * _definition.size.x) +
                                  up * ((y - 0.5f) * _definition.size.y),
                              sprite.uv.min + Scale(sprite.uv.Size(), {x, y}), _definition.color};
    };
    sketch.AddQuad({sprite.texture, _definition.blend}, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

} // namespace Keldor
