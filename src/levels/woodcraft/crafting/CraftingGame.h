#pragma once

#include "engine/async/Observable.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Camera;
class VirtualCamera;
} // namespace Keldor

namespace Keldor::Crafting {

class DraggableMaterial;
class Part;
class PartSkeleton;
class Workpiece;

/// The assembly game that other levels host: the player drags each loose material onto the ghost of its part.
class CraftingGame : public Component {
public:
    struct Definition {
        /// The framing of the workpiece, for the host to blend from.
        Ref<VirtualCamera> camera;
        Ref<Workpiece> workpiece;
        /// Of the punch with which a part appears; the duration is in seconds.
        float punchDeltaScale = 0.1f, punchDuration = 0.3f;
        /// How far above the finger a material is held, as a share of the screen's height.
        float dragOffsetYRatio = 0.1f;
    };

    explicit CraftingGame(Definition definition) : _definition(definition) {}

    VirtualCamera& GetCamera() const { return *_definition.camera; }
    Workpiece& GetWorkpiece() const { return *_definition.workpiece; }
    /// From the finger to the material that it holds, in pixels.
    Vector2 DragOffset() const;

    /// Ends when a drop leaves every part standing. `camera` is the one that the player looks through.
    Task<> MainLoopTask(Ref<Camera> camera, CancellationToken token);

private:
    Observable<Ref<DraggableMaterial>> presses() const;
    Task<> dragTask(Ref<DraggableMaterial> material, Ref<PartSkeleton> skeleton, Ref<Camera> camera,
                    float distanceFromCamera, CancellationToken token);
    Task<> fitTask(Ref<DraggableMaterial> material, Ref<Part> part, CancellationToken token);

    Definition _definition;
};

} // namespace Keldor::Crafting
