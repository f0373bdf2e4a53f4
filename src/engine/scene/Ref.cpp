#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

namespace Keldor {
namespace Detail {
namespace {

// The table outlasts the runtime, so that a reference left over from one run is dead in the next.
std::vector<std::uint32_t> table{0};
std::vector<std::uint32_t> freeSlots;

} // namespace

const std::uint32_t* generations = nullptr;

Handle NewHandle() {
    if (freeSlots.empty()) {
        freeSlots.push_back(table.size());
        table.push_back(1);
        generations = table.data();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, table[slot]};
}

void Retire(Handle handle) {
    if (IsAlive(handle)) {
        ++table[handle.slot];
        freeSlots.push_back(handle.slot);
    }
}

void ThrowDeadRef() {
    throw std::logic_error("An object was used that is destroyed or was never set.");
}

} // namespace Detail

Object::Object() : _handle(Detail::NewHandle()) {}

Object::Object(const Object& original) : _handle(original._handle) {
    if (!Detail::isCloning)
        throw std::logic_error("Objects are copied only by Clone.");
    Detail::Repoint(_handle, &original);
}

Object::~Object() {
    Detail::Retire(_handle);
}

} // namespace Keldor
