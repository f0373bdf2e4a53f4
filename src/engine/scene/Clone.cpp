/*
 * Copies an object and all below it, so that references among the copied parts lead to the copies,
 * while those to anything outside stay as they were. copyObjects first walks the tree, makes the
 * objects and sets aside memory and a handle for each component. Copy then has each component's
 * class copy it into that memory, and attaches the results. Meanwhile a static pointer to the
 * Cloner lets Detail::Repoint reach its table of moves.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace Keldor {

/// Gives every object and component of a subtree its new address and handle before any component is copied, so that
/// a Ref's copy constructor can re-point it, wherever in the component it is held.
class Cloner {
public:
    SceneObject& Copy(SceneObject& original) {
        SceneObject& copy = copyObjects(original);
        for (Pending& pending : _pending)
            pending.copy = copyComponent(pending);
        // Nothing is attached before every component has had its turn at copying, since a copy may
        // refer to one that comes later.
        for (const Pending& pending : _pending) {
            if (pending.copy) {
                pending.object->attach(*pending.copy, *pending.original->_class, 0);
            } else {
                // Nothing was built in this memory, so it is freed without a destructor. Its
                // handle may already sit in other copies, hence the retiring.
                Detail::Retire(pending.handle);
                ::operator delete(pending.memory);
            }
        }
        for (const Pending& pending : _pending)
            if (!pending.copy)
                throw std::logic_error(
                    fmt::format("A component cannot be cloned. class={}", typeid(*pending.original).name()));
        return copy;
    }

    void* Repoint(Detail::Handle& handle, const void* address) const {
        // A dead handle must not be looked up, as its slot number alone could match a copied
        // object's.
        const auto found = Detail::IsAlive(handle) ? _moves.find(handle.slot) : _moves.end();
        if (found == _moves.end())
            return const_cast<void*>(address);
        handle = found->second.handle;
        // Keeps the offset within the object, as an address may point to a base inside it: with
        // from at 1000 and to at 5000, 1016 becomes 5016.
        return static_cast<char*>(found->second.to) +
               (static_cast<const char*>(address) - static_cast<const char*>(found->second.from));
    }

    static inline const Cloner* current = nullptr;

private:
    struct Move {
        const void* from;
        void* to;
        Detail::Handle handle;
    };
    struct Pending {
        const Component* original;
        SceneObject* object;
        void* memory;
        Detail::Handle handle;
        Component* copy = nullptr;
    };

    SceneObject& copyObjects(SceneObject& original) {
        SceneObject& copy = SceneObject::Create(original._name);
        copy._tag = original._tag;
        copy._layer = original._layer;
        copy.SetActive(original._isActiveSelf);
        const Transform& from = original._transform;
        Transform& to = copy._transform;
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());

        _moves[original._handle.slot] = {&original, &copy, copy._handle};
        _moves[from._handle.slot] = {&from, &to, to._handle};
        for (const Component* component : original._components) {
            const Pending pending{component, &copy, ::operator new(component->_class->size), Detail::NewHandle()};
            // The cast to void gives the start of the whole object, which is what the new memory
            // stands for; its Component base may lie further in.
            _moves[component->_handle.slot] = {dynamic_cast<const void*>(component), pending.memory, pending.handle};
            _pending.push_back(pending);
        }
        // The local pose was copied already, and Keep::LocalPose is there to preserve it under the
        // new parent.
        for (const Transform* child : from.Children())
            copyObjects(child->GetObject())._transform.SetParent(to, Keep::LocalPose);
        return copy;
    }

    Component* copyComponent(const Pending& pending) const {
        current = this;
        Detail::isCloning = true;
        // Clears the flag even when copyAt throws.
        const Finally stop([] { Detail::isCloning = false; });
        return pending.original->_class->copyAt(pending.memory, *pending.original);
    }

    std::unordered_map<std::uint32_t, Move> _moves;
    std::vector<Pending> _pending;
};

bool Detail::isCloning = false;

void* Detail::Repoint(Handle& handle, const void* address) {
    return Cloner::current->Repoint(handle, address);
}

SceneObject& Clone(SceneObject& original, Transform* parent) {
    return Instantiate(
        [&]() -> SceneObject& {
            SceneObject& copy = Cloner().Copy(original);
            // Only the root is renamed: Barrel becomes Barrel(Clone), and its children keep their
            // names.
            copy.SetName(original.Name() + "(Clone)");
            return copy;
        },
        parent);
}

} // namespace Keldor
