/*
 * Merges fixed copies of a mesh with copies that follow other objects. InstancedCopy registers its
 * transform through Follow, and DrawnInstances rebuilds the merged list from the current poses at
 * each call. WorldBounds uses that same list, so followed copies count towards the box.
 */
#include "engine/render/InstancedRenderer.h"

#include <algorithm>

namespace Keldor {

InstancedRenderer::InstancedRenderer(Definition definition)
    : MeshRenderer({std::move(definition.mesh), std::move(definition.materials), definition.castsShadow}),
      _instances(std::move(definition.instances)) {}

void InstancedRenderer::Follow(Transform& copy, Color color) {
    _followers.push_back({copy, color});
}

Bounds InstancedRenderer::WorldBounds() const {
    Bounds box;
    if (GetMesh())
        for (const Instance& instance : DrawnInstances())
            box.Include(GetMesh()->bounds.Transformed(instance.pose));
    return box.Transformed(GetTransform().LocalToWorld());
}

const std::vector<InstancedRenderer::Instance>& InstancedRenderer::DrawnInstances() const {
    if (_followers.empty())
        return _instances;
    // Destroyed followers go first, because the loop below dereferences each one. Inactive ones
    // stay listed and return when reactivated.
    std::erase_if(_followers, [](const Follower& follower) { return !follower.copy; });
    _drawn = _instances;
    // Followers stand in world space, but an instance's pose is relative to this object.
    const Matrix4 worldToLocal = GetTransform().WorldToLocal();
    for (const Follower& follower : _followers)
        if (follower.copy->GetObject().IsActiveInHierarchy())
            _drawn.push_back({worldToLocal * follower.copy->LocalToWorld(), follower.color});
    // The next call overwrites this list, so don't keep the reference.
    return _drawn;
}

void InstancedCopy::OnEnable() {
    // Enabling again must not add a second follower.
    if (!_isFollowed && _definition.renderer) {
        _definition.renderer->Follow(GetTransform(), _definition.color);
        _isFollowed = true;
    }
}

} // namespace Keldor
