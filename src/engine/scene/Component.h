#pragma once

#include "engine/core/Stage.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Keldor {

class Collider;
struct Collision;
class Component;
class SceneObject;
class Transform;

namespace Detail {

/// What Clone needs to know of a component's class.
struct ComponentClass {
    std::size_t size;
    Component* (*copyAt)(void* memory, const Component& original);
};

} // namespace Detail

/// Behaviour attached to a scene object. The constructor only takes its Definition: the object is there from OnCreate.
///
/// Clone copies a component with its copy constructor, re-pointing its Refs. One that holds what cannot be copied
/// inside a container (a vector of tasks, say) must delete its copy constructor.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Once, when the template has been built, or when the object first becomes active; also when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-frame callbacks.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// At the stages asked for with stepAt.
    virtual void OnStage(Stage) {}
    virtual void OnDisable() {}
    /// Only after OnCreate. The component's tasks have ended; the other objects that go with it are still there.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    Component() = default;
    Component(const Component& original);

    /// In the constructor: asks for OnStage at that stage of every frame in which the component is active and enabled.
    void stepAt(Stage stage) { _stages |= 1u << static_cast<int>(stage); }

private:
    friend class Cloner;
    friend class SceneObject;
    friend class World;

    SceneObject* _object = nullptr;
    const Detail::ComponentClass* _class = nullptr;
    unsigned _stages = 0, _listedStages = 0;
    bool _isEnabled = true, _isCreated = false, _isRunning = false, _hasHadFirstFrame = false, _isDying = false;
};

/// Removes the component at the end of the frame.
void Destroy(Component& component);

} // namespace Keldor
