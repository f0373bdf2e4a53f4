/*
 * Declares the queues and lists through which objects and components pass, and the calls that fill
 * and drain them. BuildTogether empties the creation list, Step the first-frame list, and
 * DestroyDoomed the doomed ones once their time has come.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

/// Owns the run's objects and calls their components' lifecycle callbacks. Only the scene module and the runtime use
/// it.
class World {
public:
    ~World() { DestroyAll(); }

    void Add(SceneObject& object);
    void Add(Component& component);
    void BuildTogether(const std::function<void()>& build);
    std::vector<SceneObject*> Objects() const;

    void RefreshActivity(SceneObject& object);
    void RefreshRunning(Component& component);
    void Step(Stage stage);

    void Doom(SceneObject& object, float delay);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys all but what persists.
    void DestroyScene();
    void DestroyAll();

private:
    struct DoomedObject {
        Ref<SceneObject> object;
        double time;
    };

    void spreadActivity(SceneObject& object, std::vector<Ref<Component>>& affected);
    void create(Component& component);
    void runFirstFrames();
    void destroyNow(const std::vector<Ref<SceneObject>>& roots);
    void shutDown(Component& component);
    static void free(Component& component);
    static void free(SceneObject& object);

    // These references do not keep an object alive: free deletes it, and destroyNow then removes
    // the entries that have become null.
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<Component>> _stepped[StageCount];
    std::vector<Ref<Component>> _awaitingCreation, _awaitingFirstFrame, _doomedComponents;
    std::vector<DoomedObject> _doomedObjects;
    // Above 0 while builds are open, nested ones included; until it is back at 0, no component is
    // created.
    int _buildDepth = 0;
};

} // namespace Keldor
