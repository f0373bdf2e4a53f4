#pragma once

#include "engine/camera/CameraBrain.h"

/// What every level's template sets up: its cameras.
namespace Keldor::Levels {

/// A framing, in the space of the object that the camera is put under.
struct Shot {
    Vector3 position, target;
    float fieldOfView = 50;
};

/// A camera that stays where it is put. It is off until the host has flown to it.
Camera& AddCamera(SceneObject& parent, const Shot& shot);
/// A camera that shows the virtual cameras under `root`, and is off until the host has flown to it.
CameraBrain& AddBrain(SceneObject& root, float blendSeconds = 1);
/// One that is not the opening view starts switched off.
VirtualCamera& AddVirtualCamera(SceneObject& parent, std::string name, const Shot& shot, bool isOpeningView = false);

/// A canvas under `parent` that shows only while that camera is in view: not during the flights in and out.
SceneObject& AddOverlayOf(Camera& camera, SceneObject& parent);
/// A group under `parent` for the castaway's own arms. They rise into place as the view arrives at that camera, and are
/// not seen hanging in the air from elsewhere.
SceneObject& AddOwnBodyOf(Camera& camera, SceneObject& parent);

} // namespace Keldor::Levels
