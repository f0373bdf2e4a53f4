/*
 * Keeps values of mixed types in one map, and parents registered transforms to a persistent root
 * object so that they outlive their level. Transforms lie in the same map as plain values, as
 * `Ref<Transform>`, so a key holds one or the other.
 */
#include "framework/GlobalObjectManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Keldor {

GlobalObjectManager& GlobalObjectManager::Instance() {
    return Service<GlobalObjectManager>();
}

GlobalObjectManager::GlobalObjectManager() : _rootObject(SceneObject::Create("GlobalScopeManager")) {
    _rootObject->Persist();
}

bool GlobalObjectManager::add(GlobalObjectName name, std::any value) {
    const bool isAdded = _objectMap.try_emplace(name, std::move(value)).second;
    if (!isAdded)
        Log::Error("Already register. name={}", EnumName(name));
    return isAdded;
}

void GlobalObjectManager::RemoveObject(GlobalObjectName name) {
    _objectMap.erase(name);
}

void GlobalObjectManager::RegisterTransform(GlobalObjectName name, Transform& transform) {
    if (GetTransform(name)) {
        Log::Error("Already registered. Destroy transform  before register.name={}", EnumName(name));
        DestroyTransform(name);
    }
    // Reparented only once the key is won, so a refused transform stays where it was.
    if (RegisterObject(name, Ref(transform)))
        transform.SetParent(_rootObject->GetTransform());
}

Transform* GlobalObjectManager::GetTransform(GlobalObjectName name) const {
    // Throws std::bad_any_cast when the key holds a plain value.
    return GetObject<Ref<Transform>>(name).Get();
}

void GlobalObjectManager::DestroyTransform(GlobalObjectName name) {
    if (const Transform* transform = GetTransform(name)) {
        // `transform` points to the object itself, not into the map, so it remains usable after
        // the entry is erased.
        RemoveObject(name);
        Destroy(transform->GetObject());
    }
}

} // namespace Keldor
