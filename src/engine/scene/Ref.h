#pragma once

#include "engine/async/Cancellation.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Keldor {
namespace Detail {

/// A place in the table of live objects, and which of its tenants is meant. Slot 0 is nobody's.
struct Handle {
    std::uint32_t slot = 0, generation = 0;
    bool operator==(const Handle&) const = default;
};

extern const std::uint32_t* generations;
extern bool isCloning;

inline bool IsAlive(Handle handle) {
    return handle.slot != 0 && generations[handle.slot] == handle.generation;
}
Handle NewHandle();
void Retire(Handle handle);
/// During a Clone: if `handle` is inside the subtree, changes it and returns the same address within its copy.
void* Repoint(Handle& handle, const void* address);
[[noreturn]] void ThrowDeadRef();

} // namespace Detail

/// Anything that a Ref can point at: scene objects and their components.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Different for every object of the run.
    std::uint64_t Id() const { return std::uint64_t{_handle.generation} << 32 | _handle.slot; }
    /// Cancelled when the object is destroyed.
    CancellationToken DestroyToken() const { return _lifetime.Token(); }

protected:
    Object();
    Object(const Object& original);

private:
    template <class>
    friend class Ref;
    friend class World;
    friend class Cloner;

    Detail::Handle _handle;
    Lifetime _lifetime;
};

/// A weak reference to an object, or to an interface of one. A dead one tests false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object)
        : _object(object), _handle(object ? static_cast<const Object*>(object)->_handle : Detail::Handle{}) {}
    template <class U>
        requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _object(other.Get()), _handle(other._handle) {}

    Ref(const Ref& other) noexcept : _object(other._object), _handle(other._handle) {
        if (Detail::isCloning) [[unlikely]]
            _object = static_cast<T*>(Detail::Repoint(_handle, _object));
    }
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return Detail::IsAlive(_handle); }
    /// Null when the object is gone.
    T* Get() const { return *this ? _object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            Detail::ThrowDeadRef();
        return _object;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    Detail::Handle _handle;
};

template <class T>
    requires std::is_base_of_v<Object, T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

} // namespace Keldor
