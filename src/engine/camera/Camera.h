#pragma once

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

/// A perspective view along its object's +z. Screen points are pixels of the game's screen, from the bottom left.
class Camera : public Component {
public:
    struct Definition {
        float fieldOfView = 60; ///< Vertical, in degrees.
        float nearClip = 0.1f;
        float farClip = 200;
        /// Of the enabled cameras, the screen shows the one with the highest depth, and of those the latest enabled.
        int depth = 0;
        LayerMask layers = LayerMask::All().Without(Layer::Preview);
        Color background = Color::Black;
        /// With a target the camera draws into that texture, for widgets to show, and never onto the screen.
        TexturePtr target;
    };

    explicit Camera(Definition definition) : _definition(std::move(definition)) {}

    /// The camera that the screen shows; null when there is none.
    static Camera* Main();

    const Definition& GetDefinition() const { return _definition; }
    float FieldOfView() const { return _definition.fieldOfView; }
    void SetFieldOfView(float degrees) { _definition.fieldOfView = degrees; }
    void SetNearClip(float distance) { _definition.nearClip = distance; }
    void SetFarClip(float distance) { _definition.farClip = distance; }
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// From the near plane through the point.
    Ray ScreenPointToRay(Vector2 point) const;
    /// `point.z` is the distance in front of the camera, along its axis.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// The result's z is the distance in front of the camera: negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float pixelsPerUnitAtOne() const;

    Definition _definition;
};

} // namespace Keldor
