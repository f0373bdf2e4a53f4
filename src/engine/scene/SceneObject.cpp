/*
 * Joins objects and components to the run's World service: creation, attachment, enabling and
 * activation set the fields here first and then tell World, while destruction is only passed on to
 * it. A component's transform, name and activity are read through _object, so they can be asked
 * for only once that is set. Subtree walks share one recursive collect that lists parents before
 * their children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace Keldor {
namespace {

void collect(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (const Transform* child : object.GetTransform().Children())
        collect(child->GetObject(), objects);
}

} // namespace

// _object and the life-cycle flags keep their defaults, so the copy does not pass for one already
// created or running. The Object copy throws outside a Clone.
Component::Component(const Component& original)
    : Object(original), _class(original._class), _stages(original._stages), _isEnabled(original._isEnabled) {}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}
const std::string& Component::Name() const {
    return _object->Name();
}
bool Component::IsActiveAndEnabled() const {
    return _isEnabled && !_isDying && _object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // A constructor may call this before attach has set _object; then only the flag is stored.
    if (_object)
        Service<World>().RefreshRunning(*this);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    // The transform is a member and never passes through attach, so its owner is set here.
    _transform._object = this;
}

SceneObject& SceneObject::Create(std::string name, const Placement& placement) {
    auto* object = new SceneObject(std::move(name));
    object->_transform.Place(placement);
    Service<World>().Add(*object);
    return *object;
}

SceneObject& SceneObject::AddChild(std::string name, const Placement& placement) {
    SceneObject& child = Create(std::move(name), placement);
    child._layer = _layer;
    // The child is first made as a root; keeping the local pose makes its placement count relative
    // to this object.
    child._transform.SetParent(_transform, Keep::LocalPose);
    return child;
}

void SceneObject::SetLayerWithChildren(Layer layer) {
    for (SceneObject* object : Subtree())
        object->_layer = layer;
}

SceneObject* SceneObject::Parent() const {
    return _transform.Parent() ? &_transform.Parent()->GetObject() : nullptr;
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    Service<World>().RefreshActivity(*this);
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects;
    collect(*this, objects);
    return objects;
}

void SceneObject::attach(Component& component, const Detail::ComponentClass& componentClass, unsigned stages) {
    component._object = this;
    component._class = &componentClass;
    // Adds to the stages that the constructor asked for with stepAt; a plain assignment would lose
    // them.
    component._stages |= stages;
    _components.push_back(&component);
    Service<World>().Add(component);
}

void Destroy(Component& component) {
    Service<World>().Doom(component);
}
void Destroy(SceneObject& object, float delay) {
    Service<World>().Doom(object, delay);
}
void BuildTogether(const std::function<void()>& build) {
    Service<World>().BuildTogether(build);
}
std::vector<SceneObject*> AllObjects() {
    return Service<World>().Objects();
}

} // namespace Keldor
