#pragma once

#include "engine/async/Task.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Keldor {
class Camera;
}

namespace Keldor::Day {

/// What the flights keep clear of besides the terrain, which has no collider of its own: boxes around each palm, bush
/// and rock of the island, which fills them for the run, and of the levels' own trees while they are in the scene.
struct Airspace {
    std::vector<Bounds> obstacles;

    /// How near a flight may come to one: its own width, and two metres and a half at the least. Nearer than that a
    /// crown or a bush fills the picture.
    static float ReachOf(const Bounds& obstacle);
    /// What a flight between the two keeps from one: its reach, and near either end half as much room as the camera
    /// there has, since what stands that near to a camera is in its own picture.
    static float RoomFrom(const Bounds& obstacle, Vector3 from, Vector3 to);
    /// The island's and the levels'.
    std::vector<Bounds> All() const;
};

/// Boxes, in its object's space, that the flights keep clear of while the object is in the scene.
class Obstruction : public Component {
public:
    struct Definition {
        std::vector<Bounds> boxes;
    };

    explicit Obstruction(Definition definition) : _definition(std::move(definition)) {}

    std::vector<Bounds> WorldBoxes() const;

private:
    Definition _definition;
};

/// Moves the view from one camera to another: at once, or by flying a camera of its own between them.
class DayTransition {
public:
    explicit DayTransition(Ref<Camera> transitionCamera) : _transitionCamera(transitionCamera) {}

    /// Ends when `nextCamera` is in view. With ads, a flight stops half-way for an interstitial.
    Task<> Transit(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isImmediately, bool isWithAds);

    /// Told each camera that comes into view; may be null.
    std::function<void(Camera&)> OnCameraChanged;

private:
    Task<> switchTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds);
    Task<> flyTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds);
    void report(Camera& camera) const;

    Ref<Camera> _transitionCamera;
};

} // namespace Keldor::Day
