#pragma once

#include "engine/core/Runtime.h"

#include <vector>

namespace Keldor {

/// The components of one kind that are active and enabled, in the order in which they became so. They join in OnEnable
/// and leave in OnDisable.
template <class T>
class ActiveList {
public:
    static const std::vector<T*>& All() { return Service<ActiveList>()._members; }
    static void Join(T& member) { Service<ActiveList>()._members.push_back(&member); }
    static void Leave(T& member) { std::erase(Service<ActiveList>()._members, &member); }

private:
    std::vector<T*> _members;
};

} // namespace Keldor
