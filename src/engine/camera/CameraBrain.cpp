/*
 * Each step moves the joined virtual cameras, picks the one with the highest priority and puts the
 * output camera at its view, or at a mix on the way there. The view last shown is kept, so that an
 * interrupted blend can go on from it. Before the first step, joining and leaving already place
 * the output camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/core/Time.h"

#include <stdexcept>

namespace Keldor {
namespace {

// The share of the new camera at t, the elapsed part of the blend: 0 is all old, 1 all new.
float weightOf(const CameraBlend& blend, float t) {
    switch (blend.style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return SmoothStep(0, 1, t);
    // The names cross because the style speaks of the arrival: OutSine flattens towards t = 1,
    // where the new camera is reached.
    case BlendStyle::EaseIn: return Eased(Ease::OutSine, t);
    case BlendStyle::EaseOut: return Eased(Ease::InSine, t);
    case BlendStyle::HardIn: return Eased(Ease::InCubic, t);
    case BlendStyle::HardOut: return Eased(Ease::OutCubic, t);
    case BlendStyle::Linear: return t;
    // Without a curve a custom blend is linear.
    case BlendStyle::Custom: return blend.curve ? blend.curve->Evaluate(t) : t;
    }
    return t;
}

/// By pitch, yaw and roll, so that the horizon stays level on the way.
Quaternion turnedLevel(Quaternion from, Quaternion to, float weight) {
    // Each angle turns the short way: from 350 to 10 the difference is 20, so halfway stands at
    // 360 and not at 180.
    Vector3 angles = from.EulerAngles();
    const Vector3 end = to.EulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] += DeltaAngle(angles[axis], end[axis]) * weight;
    return Quaternion::Euler(angles);
}

} // namespace

CameraBrain::CameraBrain(Definition definition) : _definition(std::move(definition)) {
    stepAt(Stage::Cameras);
}

Camera& CameraBrain::OutputCamera() const {
    Camera* camera = GetObject().GetComponent<Camera>();
    if (!camera)
        throw std::logic_error(fmt::format("A camera brain needs a camera on its object. name={}", Name()));
    return *camera;
}

void CameraBrain::OnStage(Stage) {
    _hasRun = true;
    // All of them move, not just the live one, so that a camera that takes over has kept up with
    // its target.
    for (const Ref<VirtualCamera>& camera : _cameras)
        camera->track(Time::Delta());
    VirtualCamera* best = bestCamera();
    // With no candidate the switch runs even if _live reads null already: it clears the remembered
    // name and the transition, so that the next camera cuts in instead of blending.
    if (!best || best != _live.Get())
        switchTo(best);
    if (best)
        show(_transition ? advanceTransition(viewOf(*best)) : viewOf(*best));
    _updated.Emit();
}

CameraBrain::View CameraBrain::viewOf(const VirtualCamera& camera) {
    return {camera.GetTransform().Position(), camera.GetTransform().Rotation(), camera.FieldOfView()};
}

void CameraBrain::join(VirtualCamera& camera) {
    // A cloned brain has its cameras already.
    std::erase(_cameras, Ref(camera));
    // Added at the end, which makes it win among equal priorities in bestCamera().
    _cameras.emplace_back(camera);
    standAtOpeningView();
}

void CameraBrain::leave(VirtualCamera& camera) {
    std::erase(_cameras, Ref(camera));
    standAtOpeningView();
}

void CameraBrain::standAtOpeningView() {
    // show() needs the output camera, and OutputCamera() throws without one, hence the check.
    if (const VirtualCamera* best = bestCamera(); best && !_hasRun && GetObject().GetComponent<Camera>())
        show(viewOf(*best));
}

// Later entries replace equal ones: priorities 10, 20, 20 give the third. Null when no camera has
// joined.
VirtualCamera* CameraBrain::bestCamera() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : _cameras)
        if (!best || camera->Priority() >= best->Priority())
            best = camera.Get();
    return best;
}

// For Hall to Yard in a table of (*, Yard), (Hall, *), (Hall, Yard) the third entry wins; without
// it, the first does.
CameraBlend CameraBrain::blendBetween(const std::string& from, const std::string& to) const {
    if (!CustomBlends())
        return DefaultBlend();
    const CustomBlend* wildcard = nullptr;
    for (const CustomBlend& entry : *CustomBlends()) {
        if (entry.from == from && entry.to == to)
            return entry.blend;
        const bool fits = (entry.from == from || entry.from == CustomBlend::AnyCamera) &&
                          (entry.to == to || entry.to == CustomBlend::AnyCamera);
        if (fits && !wildcard)
            wildcard = &entry;
    }
    return wildcard ? wildcard->blend : DefaultBlend();
}

void CameraBrain::switchTo(VirtualCamera* next) {
    // Read before the reset below, which would make it false.
    const bool wasBlending = IsBlending();
    _transition.reset();
    if (next && _liveName) {
        const CameraBlend blend = blendBetween(*_liveName, next->Name());
        // An interrupted blend hands over the mixed view as a fixed start. Following the old
        // camera instead would make the picture jump to that camera's full view.
        if (blend.style != BlendStyle::Cut && blend.time > 0)
            _transition = Transition{blend, _shown, wasBlending ? nullptr : _live};
    }
    _live = next;
    // The name is a copy, so the next blend can still be looked up when the live camera is gone.
    _liveName = next ? std::optional(next->Name()) : std::nullopt;
}

CameraBrain::View CameraBrain::advanceTransition(const View& to) {
    Transition& transition = *_transition;
    transition.elapsed += Time::Delta();
    if (transition.elapsed >= transition.blend.time) {
        // This destroys what `transition` refers to, so nothing may touch it afterwards.
        _transition.reset();
        return to;
    }
    // If the old camera disappears midway, the blend goes on from the last view stored here.
    if (transition.fromCamera)
        transition.from = viewOf(*transition.fromCamera);
    const View& from = transition.from;
    const float weight = weightOf(transition.blend, transition.elapsed / transition.blend.time);
    // Unclamped, so a custom curve that leaves 0 to 1 overshoots the views.
    return {LerpUnclamped(from.position, to.position, weight), turnedLevel(from.rotation, to.rotation, weight),
            LerpUnclamped(from.fieldOfView, to.fieldOfView, weight)};
}

void CameraBrain::show(const View& view) {
    _shown = view;
    GetTransform().SetPose(view.position, view.rotation);
    OutputCamera().SetFieldOfView(view.fieldOfView);
}

} // namespace Keldor
