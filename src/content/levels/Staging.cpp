/*
 * Turns framings into cameras, and ties overlays and arms to the camera they belong to. A Shot's
 * position and target become a place and a rotation in the parent's space. The overlay and the
 * arms compare their camera with Camera::Main() in each frame, so nobody has to tell them when the
 * view changes.
 */
#include "content/levels/Staging.h"

#include "content/screens/Kit.h"

namespace Keldor::Levels {
namespace {

SceneObject& addAimed(SceneObject& parent, std::string name, const Shot& shot) {
    SceneObject& object = parent.AddChild(std::move(name), {shot.position});
    object.GetTransform().SetLocalRotation(Quaternion::LookRotation(shot.target - shot.position));
    return object;
}

} // namespace

Camera& AddCamera(SceneObject& parent, const Shot& shot) {
    auto& camera = addAimed(parent, "Camera", shot).AddComponent<Camera>({.fieldOfView = shot.fieldOfView});
    camera.SetEnabled(false);
    return camera;
}

CameraBrain& AddBrain(SceneObject& root, float blendSeconds) {
    return AddCamera(root, {}).GetObject().AddComponent<CameraBrain>({.defaultBlend = {.time = blendSeconds}});
}

VirtualCamera& AddVirtualCamera(SceneObject& parent, std::string name, const Shot& shot, bool isOpeningView) {
    SceneObject& object = addAimed(parent, std::move(name), shot);
    // Switched before the component is added, so that a camera that is not the opening view is
    // never active, even briefly.
    object.SetActive(isOpeningView);
    return object.AddComponent<VirtualCamera>({.fieldOfView = shot.fieldOfView});
}

SceneObject& AddOverlayOf(Camera& camera, SceneObject& parent) {
    SceneObject& overlay = Canvas::Create(parent, "Overlay", Screens::Order::Level);
    Widget& group = AddWidget(overlay, "InView");
    // Clear from the start, so that the overlay does not flash up before the first end of frame
    // sets its alpha to 1 or 0.
    group.SetAlpha(0);
    EveryFrame(Stage::EndOfFrame).Subscribe(group, [&group, camera = Ref(camera)] {
        group.SetAlpha(camera.Get() == Camera::Main());
    });
    return group.GetObject();
}

SceneObject& AddOwnBodyOf(Camera& camera, SceneObject& parent) {
    constexpr float SeenWithin = 0.8f, SinkPerMetre = 1.6f;
    SceneObject& body = parent.AddChild("OwnBody");
    EveryFrame(Stage::Particles).Subscribe(body, [&body, camera = Ref(camera)] {
        const Camera* shown = Camera::Main();
        // With no main camera the distance counts as 0, and the arms are in place. At 0.4 away
        // they hang 0.64 lower, and from 0.8, where they would be 1.28 lower, they are off. The
        // callback also switches the body on again, so it has to go on running while the body is
        // off.
        const float away = shown ? Distance(shown->GetTransform().Position(), camera->GetTransform().Position()) : 0;
        body.GetTransform().SetLocalPosition(Vector3::Down * Min(away, SeenWithin) * SinkPerMetre);
        body.SetActive(away < SeenWithin);
    });
    return body;
}

} // namespace Keldor::Levels
