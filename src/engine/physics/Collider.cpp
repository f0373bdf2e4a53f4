/*
 * Ties a collider to the physics world, which it joins on enable and leaves on disable, and turns
 * height grids into triangle meshes. The body is looked up afresh on each call, so no link needs
 * mending when bodies are switched on or off.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <stdexcept>

namespace Keldor {

ColliderShape::Terrain ColliderShape::Terrain::FromHeights(const std::vector<float>& heights, int columns,
                                                           float spacing, Vector3 corner) {
    if (columns < 2 || heights.size() % columns != 0)
        throw std::invalid_argument("A height grid needs whole rows of at least two points.");
    Mesh mesh{.name = "Height grid", .submeshes = {{}}};
    const auto width = static_cast<std::uint32_t>(columns);
    for (std::uint32_t i = 0; i < heights.size(); ++i) {
        // Each point past the first row and column closes one square with two triangles. With 3
        // columns, point 4 adds 0, 3, 4 and 0, 4, 1. Rays hit front faces only, so the winding
        // matters.
        const std::uint32_t column = i % width, row = i / width;
        mesh.positions.push_back(corner + Vector3(column * spacing, heights[i], row * spacing));
        if (column > 0 && row > 0)
            mesh.submeshes[0].insert(mesh.submeshes[0].end(), {i - width - 1, i - 1, i, i - width - 1, i, i - width});
    }
    return {Share(std::move(mesh))};
}

Collider::Collider(Definition definition) : _definition(std::move(definition)) {
    SetEnabled(_definition.isEnabled);
}

RigidBody* Collider::Body() const {
    // A disabled body is passed over, and the search goes on to the objects above it.
    for (const SceneObject* object = &GetObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<RigidBody>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const auto volume = Volume::Make(Shape(), GetTransform().WorldScale());
    return volume ? volume->BoundsAt(volume->PoseOn(GetTransform())) : Bounds{};
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}
void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

} // namespace Keldor
