#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

#include <new>

namespace Keldor {

/// A named node of the scene, with a transform and components. The runtime owns it: keep a Ref.
class SceneObject final : public Object {
public:
    /// A new root object.
    static SceneObject& Create(std::string name, const Placement& placement = {});
    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name, const Placement& placement = {});
    SceneObject(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerWithChildren(Layer layer);

    Transform& GetTransform() const { return _transform; }
    /// Itself, so that templates can treat objects and components alike.
    SceneObject& GetObject() { return *this; }
    SceneObject* Parent() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);
    /// How often it has become active in the hierarchy.
    int ActivationCount() const { return _activationCount; }
    /// Lets this root object outlive the scene.
    void Persist() { _isPersistent = true; }
    bool IsPersistent() const { return _isPersistent; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(*component, ClassOf<T>, stagesOf<T>());
        return *component;
    }
    /// For designated initialisers: `AddComponent<Light>({.range = 4})`.
    template <class T>
    T& AddComponent(typename T::Definition&& definition) {
        return AddComponent<T, typename T::Definition>(std::move(definition));
    }

    /// In the order in which they were added; the transform is not among them.
    const std::vector<Component*>& Components() const { return _components; }

    /// The first component of that class or interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }
    /// Searches this object and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }
    /// Searches this object and then its descendants, depth first, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < _transform.Children().size(); ++i)
            match = _transform.Children()[i]->GetObject().GetComponentInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> matches;
        for (const SceneObject* object : Subtree())
            for (Component* component : object->_components)
                if (T* match = dynamic_cast<T*>(component))
                    matches.push_back(match);
        return matches;
    }
    /// This object and its descendants, depth first.
    std::vector<SceneObject*> Subtree();

private:
    friend class Cloner;
    friend class World;

    explicit SceneObject(std::string name);
    ~SceneObject() override = default;
    void attach(Component& component, const Detail::ComponentClass& componentClass, unsigned stages);

    template <class T>
    static Component* copyAt([[maybe_unused]] void* memory, [[maybe_unused]] const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>)
            return new (memory) T(static_cast<const T&>(original));
        else
            return nullptr;
    }
    template <class T>
    static constexpr Detail::ComponentClass ClassOf{sizeof(T), copyAt<T>};

    /// Only components that override a per-frame callback cost anything in that stage.
    template <class T>
    static constexpr unsigned stagesOf() {
        using Inherited = void (Component::*)();
        const auto unless = [](bool isInherited, Stage stage) {
            return isInherited ? 0 : 1u << static_cast<int>(stage);
        };
        return unless(
                   requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; }, Stage::FixedStep) |
               unless(
                   requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; }, Stage::Update) |
               unless(requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; }, Stage::LateUpdate);
    }

    std::string _name, _tag;
    Layer _layer = Layer::Default;
    mutable Transform _transform;
    std::vector<Component*> _components;
    int _activationCount = 0;
    bool _isActiveSelf = true, _isActiveInHierarchy = true, _isPersistent = false, _isDying = false;
};

/// Destroys the object and its descendants at the end of the frame in which `delay` seconds of scaled time are over.
void Destroy(SceneObject& object, float delay = 0);

/// Copies a live subtree under `parent`, with the same local pose and with "(Clone)" after its name. References within
/// the subtree point into the copy; tasks, tweens and subscriptions are not copied.
SceneObject& Clone(SceneObject& original, Transform* parent = nullptr);

/// Clones the component's object, and gives the copy of that component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Clone(T& original, Transform* parent = nullptr) {
    SceneObject& copy = Clone(original.GetObject(), parent);
    if constexpr (std::is_same_v<T, Transform>)
        return copy.GetTransform();
    else
        return *copy.GetComponent<T>();
}

/// A function that builds an object tree, and gives its root or a component on its root.
template <class T = SceneObject>
using Template = std::function<T&()>;

/// Runs `build`, holding back the creation callbacks of all that it makes until it has returned. If it throws, what it
/// made is destroyed.
void BuildTogether(const std::function<void()>& build);

/// Builds a template under `parent`, where its authored pose is the local one.
template <class Build>
auto& Instantiate(const Build& build, Transform* parent = nullptr) {
    std::remove_reference_t<decltype(build())>* result = nullptr;
    BuildTogether([&] {
        result = &build();
        if (parent)
            result->GetTransform().SetParent(parent, Keep::LocalPose);
    });
    return *result;
}

/// Builds a template at a pose in the world.
template <class Build>
auto& Instantiate(const Build& build, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Instantiate([&]() -> auto& {
        auto& result = Instantiate(build, parent);
        result.GetTransform().SetPose(position, rotation);
        return result;
    });
}

/// Every object of the run, oldest first. For tools and tests: the game holds references.
std::vector<SceneObject*> AllObjects();

/// The components of a class on all objects that are active in the hierarchy. For tools and tests.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (const SceneObject* object : AllObjects())
        if (object->IsActiveInHierarchy())
            for (Component* component : object->Components())
                if (T* match = dynamic_cast<T*>(component))
                    matches.push_back(match);
    return matches;
}

/// The newest of FindAll; null when there is none.
template <class T>
T* FindLast() {
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.back();
}

} // namespace Keldor
