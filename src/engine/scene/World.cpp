/*
 * Takes components from creation through activation and the stages of a frame to destruction.
 * While a build is open, new components wait; otherwise they are created as soon as their object
 * is active. RefreshRunning then starts or stops them and fills the lists that Step walks, while
 * Doom queues what DestroyDoomed later destroys. Callbacks may change the world as it works, so
 * flags are set before the callbacks they guard, and lists are walked by index or copied first.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <utility>

namespace Keldor {

void World::Add(SceneObject& object) {
    _objects.emplace_back(object);
}

// One on an inactive object is not queued outside a build; RefreshActivity creates it once the
// object becomes active.
void World::Add(Component& component) {
    if (_buildDepth > 0)
        _awaitingCreation.emplace_back(component);
    else if (component._object->_isActiveInHierarchy)
        create(component);
}

// Delays creation until the outermost build ends, so that OnCreate finds everything built together
// in place. A build that throws drops its own waiting components and dooms the objects it added.
void World::BuildTogether(const std::function<void()>& build) {
    const std::size_t objectsBefore = _objects.size(), awaitingBefore = _awaitingCreation.size();
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        --_buildDepth;
        _awaitingCreation.resize(awaitingBefore);
        for (std::size_t i = objectsBefore; i < _objects.size(); ++i)
            Doom(*_objects[i], 0);
        throw;
    }
    if (--_buildDepth > 0)
        return;
    // Emptied before any OnCreate runs, because that callback may open another build and fill the
    // list again.
    std::vector<Ref<Component>> built = std::exchange(_awaitingCreation, {});
    std::erase_if(built, [](const Ref<Component>& component) { return !component->_object->_isActiveInHierarchy; });
    for (const Ref<Component>& component : built)
        create(*component);
}

std::vector<SceneObject*> World::Objects() const {
    std::vector<SceneObject*> objects;
    objects.reserve(_objects.size());
    for (const Ref<SceneObject>& object : _objects)
        if (object)
            objects.push_back(object.Get());
    return objects;
}

// Settles the flags of the whole subtree before any callback runs. During a build a component may
// be queued twice; create skips the second.
void World::RefreshActivity(SceneObject& object) {
    std::vector<Ref<Component>> affected;
    spreadActivity(object, affected);
    const bool isActivated = object._isActiveInHierarchy;
    for (const Ref<Component>& component : affected) {
        if (component->_isCreated)
            RefreshRunning(*component);
        else if (_buildDepth > 0)
            _awaitingCreation.push_back(component);
        else if (isActivated)
            create(*component);
    }
}

void World::spreadActivity(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool isActive = object._isActiveSelf && (!object.Parent() || object.Parent()->_isActiveInHierarchy);
    // No change here means none below either, so the descent ends. A child that is itself switched
    // off keeps its branch as it was when the parent is activated.
    if (isActive == object._isActiveInHierarchy)
        return;
    object._isActiveInHierarchy = isActive;
    object._activationCount += isActive;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (const Transform* child : object._transform._children)
        spreadActivity(child->GetObject(), affected);
}

void World::create(Component& component) {
    if (component._isCreated || component._isDying)
        return;
    // Set first, so that an activity change made within OnCreate does not create it again.
    component._isCreated = true;
    Guarded([&] { component.OnCreate(); });
    RefreshRunning(component);
}

void World::RefreshRunning(Component& component) {
    const bool shouldRun = component._isCreated && component.IsActiveAndEnabled();
    if (shouldRun == component._isRunning)
        return;
    component._isRunning = shouldRun;
    if (!shouldRun)
        return Guarded([&] { component.OnDisable(); });

    if (!component._hasHadFirstFrame)
        _awaitingFirstFrame.emplace_back(component);
    // Skips stages where an entry is left from an earlier run. With _stages 0b110 and
    // _listedStages 0b010 the mask is 0b100, so only stage 2 gains an entry.
    for (int stage = 0; stage < StageCount; ++stage)
        if ((component._stages & ~component._listedStages) >> stage & 1)
            _stepped[stage].emplace_back(component);
    component._listedStages = component._stages;
    Guarded([&] { component.OnEnable(); });
}

void World::runFirstFrames() {
    // Components started by OnFirstFrame join the end and are served in this same pass. One that
    // has stopped keeps its flag unset, and RefreshRunning queues it again when it next runs.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        if (component && component->_isRunning && !std::exchange(component->_hasHadFirstFrame, true))
            Guarded([&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::Step(Stage stage) {
    // What was made earlier in this frame catches up, so that it is posed before it is first drawn.
    runFirstFrames();

    const int index = static_cast<int>(stage);
    std::vector<Ref<Component>>& list = _stepped[index];
    bool hasIdlers = false;
    // The count is fixed up front, so entries added by callbacks wait for the next step of this
    // stage.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || !component->_isRunning) {
            hasIdlers = true;
            continue;
        }
        if (!component->_hasHadFirstFrame)
            continue;
        Guarded([&] {
            switch (stage) {
            case Stage::FixedStep: return component->OnFixedStep();
            case Stage::Update: return component->OnUpdate();
            case Stage::LateUpdate: return component->OnLateUpdate();
            default: return component->OnStage(stage);
            }
        });
    }
    if (hasIdlers) {
        // Tests again, as a later callback may have restarted an idler. Clearing the stage's bit
        // lets RefreshRunning list a dropped component anew.
        std::erase_if(list, [index](const Ref<Component>& component) {
            if (component && !component->_isRunning)
                component->_listedStages &= ~(1u << index);
            return !component || !component->_isRunning;
        });
    }
}

void World::Doom(SceneObject& object, float delay) {
    // Makes up for rounding in the clock: a delay of 2 asked for at time 10 is due from 11.99999,
    // not a frame late.
    constexpr double Slack = 1e-5;
    _doomedObjects.push_back({object, Time::Now() + delay - Slack});
}

void World::Doom(Component& component) {
    if (&component == &component.GetTransform())
        return Log::Error("A transform goes only with its object. name={}", component.Name());
    _doomedComponents.emplace_back(component);
}

void World::DestroyDoomed() {
    // Destruction callbacks may doom more.
    for (;;) {
        std::vector<Ref<SceneObject>> due;
        // Due entries leave the queue before anything is destroyed, since callbacks may add to it.
        // Entries whose object is already gone are dropped too.
        std::erase_if(_doomedObjects, [&](const DoomedObject& doomed) {
            if (doomed.object && doomed.time <= Time::Now())
                due.push_back(doomed.object);
            return !doomed.object || doomed.time <= Time::Now();
        });
        if (due.empty() && _doomedComponents.empty())
            return;
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                shutDown(*component);
                free(*component);
            }
        }
        destroyNow(due);
    }
}

void World::DestroyScene() {
    std::vector<Ref<SceneObject>> roots;
    // Persistence counts at the root only: a persistent child goes with a root that is not
    // persistent.
    for (SceneObject* object : Objects())
        if (!object->Parent() && !object->_isPersistent)
            roots.emplace_back(object);
    destroyNow(roots);
    DestroyDoomed();
}

void World::DestroyAll() {
    // Hands over a copy, because destroyNow shrinks _objects, and repeats for what callbacks add.
    while (!_objects.empty())
        destroyNow(std::vector(_objects));
}

// A root may be listed along with its ancestor, as DestroyAll does; _isDying admits each object
// once.
void World::destroyNow(const std::vector<Ref<SceneObject>>& roots) {
    // Everything is shut down before anything is freed, so that clean-up code still finds its neighbours. That code may
    // add objects to the subtrees, hence the repeats.
    std::vector<SceneObject*> dying;
    for (bool hasFoundMore = true; hasFoundMore;) {
        const std::size_t known = dying.size();
        for (const Ref<SceneObject>& root : roots)
            if (root)
                for (SceneObject* object : root->Subtree())
                    if (!std::exchange(object->_isDying, true))
                        dying.push_back(object);
        for (std::size_t i = known; i < dying.size(); ++i) {
            dying[i]->_lifetime.End();
            dying[i]->_transform._lifetime.End();
            for (std::size_t c = 0; c < dying[i]->_components.size(); ++c)
                shutDown(*dying[i]->_components[c]);
        }
        hasFoundMore = dying.size() > known;
    }
    for (SceneObject* object : dying) {
        // All handles are retired before the first delete, so that destructors find no Ref still
        // leading to a dying object.
        Detail::Retire(object->_handle);
        Detail::Retire(object->_transform._handle);
        for (const Component* component : object->_components)
            Detail::Retire(component->_handle);
    }
    for (SceneObject* object : dying)
        while (!object->_components.empty())
            free(*object->_components.back());
    for (SceneObject* object : dying)
        free(*object);
    std::erase_if(_objects, [](const Ref<SceneObject>& object) { return !object; });
}

// Takes effect once per component, even if a callback leads back here. OnDestroy is kept for those
// that got as far as OnCreate.
void World::shutDown(Component& component) {
    if (std::exchange(component._isDying, true))
        return;
    component._lifetime.End();
    RefreshRunning(component);
    if (component._isCreated)
        Guarded([&] { component.OnDestroy(); });
}

void World::free(Component& component) {
    std::erase(component._object->_components, &component);
    Detail::Retire(component._handle);
    delete &component;
}

void World::free(SceneObject& object) {
    object._transform.leaveParent();
    // No child may keep a pointer to a deleted parent, whichever of the two is freed first.
    for (Transform* child : object._transform._children)
        child->_parent = nullptr;
    delete &object;
}

} // namespace Keldor
