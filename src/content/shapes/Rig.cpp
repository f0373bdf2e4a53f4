/*
 * Keeps the bones in one list with their parents' indices beside it, and builds scene objects from
 * them in the same order. The constructor fills both lists through add, parents first, and the
 * other methods rely on that order.
 */
#include "content/shapes/Rig.h"

#include <stdexcept>

namespace Keldor {
namespace {

// An empty name stays empty, so the twin of a bone without a parent has none either.
std::string twinName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

int find(const std::vector<Rig::Bone>& bones, std::string_view name) {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

Rig::Rig(const std::vector<Bone>& bones) {
    for (const Bone& bone : bones) {
        add(bone);
        // Searches the whole given list, so a twin listed later is not added twice; a middle bone
        // finds itself. An added twin directly follows its original, ahead of the children that
        // need it as a parent.
        if (find(bones, twinName(bone.name)) < 0)
            add({twinName(bone.name), twinName(bone.parent), OtherSide(bone.position)});
    }
}

// Looks among the bones added so far, so a parent listed too late throws.
void Rig::add(Bone bone) {
    _parents.push_back(bone.parent.empty() ? -1 : IndexOf(bone.parent));
    _bones.push_back(std::move(bone));
}

int Rig::IndexOf(std::string_view name) const {
    const int index = find(_bones, name);
    if (index < 0)
        throw std::invalid_argument("The rig has no bone named " + std::string(name));
    return index;
}

int Rig::TwinOf(int bone) const {
    return IndexOf(twinName(_bones[bone].name));
}

SkinnedMeshRenderer& Rig::Build(SceneObject& model, MeshPtr mesh, const Material& material) const {
    return Build(model, {.mesh = std::move(mesh), .materials = {material}});
}

SkinnedMeshRenderer& Rig::Build(SceneObject& model, SkinnedMeshRenderer::Definition look) const {
    std::vector<Ref<Transform>> joints;
    // The joints keep the order of the bones, which the mesh's bone indices count on, and a
    // parent's joint exists before its children need it.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const int parent = _parents[i];
        SceneObject& holder = parent < 0 ? model : joints[parent]->GetObject();
        // Positions become relative to the parent: a shin at height 0.3 under a thigh at 0.55 gets
        // -0.25.
        const Vector3 origin = parent < 0 ? Vector3::Zero : _bones[parent].position;
        joints.emplace_back(holder.AddChild(_bones[i].name, {.position = _bones[i].position - origin}).GetTransform());
    }
    look.bones = joints;
    // Needs at least one bone.
    look.rootBone = joints.front();
    return model.AddChild("Body").AddComponent<SkinnedMeshRenderer>(std::move(look));
}

} // namespace Keldor
