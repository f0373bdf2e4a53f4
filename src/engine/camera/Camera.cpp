/*
 * Turns an object's pose and a field of view into matrices and into conversions between screen
 * pixels and world points. The conversions share one scale, the pixels that a unit covers at depth
 * 1, which shrinks in proportion to depth. Enabled cameras stand in a shared list, from which the
 * screen's camera is picked.
 */
#include "engine/camera/Camera.h"

#include "engine/scene/ActiveList.h"

namespace Keldor {

Camera* Camera::Main() {
    Camera* shown = nullptr;
    for (Camera* camera : ActiveList<Camera>::All())
        if (!camera->_definition.target && (!shown || camera->_definition.depth >= shown->_definition.depth))
            shown = camera;
    return shown;
}

float Camera::Aspect() const {
    const TexturePtr& target = _definition.target;
    return target ? static_cast<float>(target->width) / target->height : Screen::Width / Screen::Height;
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion back = GetTransform().Rotation().Inverse();
    // The inverse of the pose: a point p becomes back * p - back * position, so the camera's own
    // position lands on the origin.
    return Matrix4::Compose(back * -GetTransform().Position(), back);
}

Matrix4 Camera::ProjectionMatrix() const {
    return Matrix4::Perspective(FieldOfView(), Aspect(), _definition.nearClip, _definition.farClip);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // Left unnormalized with z = 1, so that multiplying by nearClip reaches the flat near plane
    // even away from the centre.
    const Vector3 direction = GetTransform().Rotation() * Vector3{(point - Screen::Center) / pixelsPerUnitAtOne(), 1};
    return {GetTransform().Position() + direction * _definition.nearClip, direction.Normalized()};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 offset = (point.XY() - Screen::Center) * (point.z / pixelsPerUnitAtOne());
    return GetTransform().Position() + GetTransform().Rotation() * Vector3{offset, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = ViewMatrix().MultiplyPoint(point);
    // At depth 0 there is nothing to divide by, so the result is the screen's centre.
    return {Screen::Center + (seen.z == 0 ? Vector2{} : seen.XY() * (pixelsPerUnitAtOne() / seen.z)), seen.z};
}

void Camera::OnEnable() {
    ActiveList<Camera>::Join(*this);
}
void Camera::OnDisable() {
    ActiveList<Camera>::Leave(*this);
}

float Camera::pixelsPerUnitAtOne() const {
    // With a view of 90 degrees and a centre 540 pixels up, a unit covers 540 pixels at depth 1
    // and 270 at depth 2.
    return Screen::Center.y / Tan(FieldOfView() / 2);
}

} // namespace Keldor
