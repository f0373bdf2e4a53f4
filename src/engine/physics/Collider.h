#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <variant>

namespace Keldor {

class RigidBody;

/// What a collider is made of, in its object's local space.
namespace ColliderShape {

struct Box {
    Vector3 size = Vector3::One;
    Vector3 center;

    static Box Around(const Bounds& bounds) { return {bounds.Size(), bounds.Center()}; }
};

/// Stays round under an uneven scale, of which it takes the largest.
struct Sphere {
    float radius = 0.5f;
    Vector3 center;
};

struct Capsule {
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    Vector3 center;
    /// 0, 1 or 2: it lies along x, y or z.
    int axis = 1;
};

/// The smallest convex solid around a mesh.
struct Convex {
    MeshPtr mesh;
};

/// The triangles of a mesh, hit by rays from their front only. It never becomes part of a falling body.
struct Terrain {
    MeshPtr mesh;

    /// `heights` holds rows of `columns` points along +x, one after another along +z, starting at `corner`.
    static Terrain FromHeights(const std::vector<float>& heights, int columns, float spacing, Vector3 corner = {});
    /// Builds the search tree over the mesh ahead of its first collider, which then takes no time to make. Any thread
    /// may call it; the tree lasts as long as the mesh.
    static void Prepare(const MeshPtr& mesh);
};

using Any = std::variant<Box, Sphere, Capsule, Convex, Terrain>;

} // namespace ColliderShape

/// A solid or a trigger volume that follows its object's pose and scale, on its object's layer. It belongs to the
/// nearest rigid body on its object or above. Disabled, inactive or scaled to zero, it is not there.
class Collider : public Component {
public:
    struct Definition {
        ColliderShape::Any shape;
        /// A trigger stops nothing, and reports what overlaps it.
        bool isTrigger = false;
        /// Two colliders rub with the mean of their frictions, and bounce with the larger of their bounces (0 to 1).
        float friction = 0.6f;
        float bounce = 0;
        bool isEnabled = true;
    };

    explicit Collider(Definition definition);

    const ColliderShape::Any& Shape() const { return _definition.shape; }
    bool IsTrigger() const { return _definition.isTrigger; }
    void SetTrigger(bool isTrigger) { _definition.isTrigger = isTrigger; }
    float Friction() const { return _definition.friction; }
    float Bounce() const { return _definition.bounce; }

    const std::string& Tag() const { return GetObject().Tag(); }
    bool NameContains(std::string_view text) const { return Name().find(text) != std::string::npos; }
    Layer GetLayer() const { return GetObject().GetLayer(); }
    /// Null when it belongs to none.
    RigidBody* Body() const;
    /// Also of one that is switched off; empty when it is scaled to zero.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Definition _definition;
};

/// Two solid colliders in touch, as one of them sees it.
struct Collision {
    /// The other one.
    Collider& collider;
    /// Where they touch, or last did.
    Vector3 point;
    /// Away from the other collider.
    Vector3 normal;
};

} // namespace Keldor
