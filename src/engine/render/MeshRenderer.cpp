/*
 * Places meshes in the world, either rigidly or by bones. SkinMatrices is the base of the skinned
 * half: BakeMesh blends its matrices for each vertex, and WorldBounds puts the mesh's box through
 * each of them. Both read the bones at the time of the call, so the results go stale once a bone
 * moves. MeshSeenFrom picks the mesh by distance alone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ActiveList.h"

namespace Keldor {

Bounds MeshRenderer::WorldBounds() const {
    return GetMesh() ? GetMesh()->bounds.Transformed(GetTransform().LocalToWorld()) : Bounds{};
}
void MeshRenderer::OnEnable() {
    ActiveList<MeshRenderer>::Join(*this);
}
void MeshRenderer::OnDisable() {
    ActiveList<MeshRenderer>::Leave(*this);
}

SkinnedMeshRenderer::SkinnedMeshRenderer(Definition definition)
    : MeshRenderer({std::move(definition.mesh), std::move(definition.materials), definition.castsShadow}),
      _bones(std::move(definition.bones)),
      _rootBone(definition.rootBone),
      _farMesh(std::move(definition.farMesh)),
      _farDistance(definition.farDistance) {}

const MeshPtr& SkinnedMeshRenderer::MeshSeenFrom(Vector3 eye) const {
    if (!_farMesh)
        return GetMesh();
    const Matrix4& anchor = (_rootBone ? *_rootBone : GetTransform()).LocalToWorld();
    // The largest of the three axis scales counts: with scales 1, 2 and 1, a far distance of 10
    // becomes 20.
    const float scale = Max(anchor.Column(0).Length(), Max(anchor.Column(1).Length(), anchor.Column(2).Length()));
    return MeshSeenAt(eye, GetMesh(), _farMesh, anchor.Column(3), _farDistance * scale);
}

std::vector<Matrix4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Matrix4> matrices = GetMesh() ? GetMesh()->bindPoses : std::vector<Matrix4>{};
    // A bone that is missing or gone falls back to the object's own transform, without the bind
    // pose, so its vertices stay where the unposed mesh has them.
    for (std::size_t i = 0; i < matrices.size(); ++i)
        matrices[i] =
            i < _bones.size() && _bones[i] ? _bones[i]->LocalToWorld() * matrices[i] : GetTransform().LocalToWorld();
    return matrices;
}

Mesh SkinnedMeshRenderer::BakeMesh() const {
    if (!GetMesh())
        return {};
    Mesh baked = *GetMesh();
    // Leaves the scale out, so that it remains in the baked vertices.
    const Matrix4 toObject = Matrix4::Compose(GetTransform().Position(), GetTransform().Rotation()).Inverse();
    std::vector<Matrix4> skin = SkinMatrices();
    for (Matrix4& matrix : skin)
        matrix = toObject * matrix;

    for (std::size_t v = 0; v < baked.boneWeights.size(); ++v) {
        const BoneWeight& weight = baked.boneWeights[v];
        Vector3 position, normal;
        for (int i = 0; i < 4; ++i) {
            // Also keeps the bone index of an unused slot from being looked up.
            if (weight.weights[i] == 0)
                continue;
            const Matrix4& matrix = skin.at(weight.bones[i]);
            // Every bone starts from the unposed vertex, so the sum is kept apart and stored only
            // after the loop.
            position += matrix.MultiplyPoint(baked.positions[v]) * weight.weights[i];
            if (!baked.normals.empty())
                normal += matrix.MultiplyVector(baked.normals[v]) * weight.weights[i];
        }
        baked.positions[v] = position;
        if (!baked.normals.empty())
            baked.normals[v] = normal.Normalized();
    }
    // The vertices are already posed; keeping the weights would let them be skinned twice.
    baked.boneWeights.clear();
    baked.bindPoses.clear();
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds box;
    // A skinned vertex is a weighted mean of points inside these boxes, so their union holds it.
    // Without a mesh there are no matrices, and the loop never touches the null pointer.
    for (const Matrix4& matrix : SkinMatrices())
        box.Include(GetMesh()->bounds.Transformed(matrix));
    return box;
}

} // namespace Keldor
