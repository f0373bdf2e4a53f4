#pragma once

#include "engine/scene/SceneObject.h"

#include <any>
#include <map>

namespace Keldor {

enum class GlobalObjectName { Sos, Fish, Slap, GrillTarget };

/// What one level leaves for a later one: plain values, and objects that must outlive the level that made them.
class GlobalObjectManager {
public:
    static GlobalObjectManager& Instance();
    GlobalObjectManager();

    /// A key that is taken keeps its value: that logs an error and gives false. To overwrite, remove first.
    template <class T>
    bool RegisterObject(GlobalObjectName name, T value) {
        return add(name, std::move(value));
    }
    /// T's default when nothing is stored. A value of another type throws.
    template <class T>
    T GetObject(GlobalObjectName name) const {
        const auto found = _objectMap.find(name);
        return found == _objectMap.end() ? T{} : std::any_cast<T>(found->second);
    }
    void RemoveObject(GlobalObjectName name);

    /// Takes the object out of its level. A live one under that key is destroyed first, with an error in the log; one
    /// that is gone still holds the key, and the new one is refused.
    void RegisterTransform(GlobalObjectName name, Transform& transform);
    /// Null when there is none, or its object is gone.
    Transform* GetTransform(GlobalObjectName name) const;
    /// Does nothing unless a live object is registered.
    void DestroyTransform(GlobalObjectName name);

private:
    bool add(GlobalObjectName name, std::any value);

    Ref<SceneObject> _rootObject;
    std::map<GlobalObjectName, std::any> _objectMap;
};

} // namespace Keldor
