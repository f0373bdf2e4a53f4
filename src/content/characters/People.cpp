/*
 * Puts people together from the shared rig, a mesh and a controller, and registers the skins as
 * resources. The castaway and the duellists go through makePerson; the castaway then gets the
 * parts that deal with his skin, which is read from the save data. Thumbnails need no scene
 * object: they pose the bones by matrix and draw a still picture.
 */
#include "content/characters/People.h"

#include "content/characters/HumanRig.h"
#include "content/characters/Stance.h"
#include "engine/core/Enum.h"
#include "engine/render/Still.h"
#include "engine/scene/Resources.h"
#include "services/SaveData.h"

#include <stdexcept>

namespace Keldor {
namespace {

constexpr int ThumbnailPixels = 256;

struct Person {
    SkinnedMeshRenderer& renderer;
    Animator& animator;
    AnimationMixer& mixer;
};

Person makePerson(SceneObject& model, MeshPtr mesh, ControllerPtr controller) {
    // The bones have to be built first, because the animator is given the hands and the head found
    // among them, and the mixer in turn needs the animator.
    SkinnedMeshRenderer& renderer = Human::GetRig().Build(model, std::move(mesh));
    const Transform& root = model.GetTransform();
    auto& animator = model.AddComponent<Animator>(
        {std::move(controller), root.Find("HandL"), root.Find("HandR"), root.Find("Head")});
    return {renderer, animator, model.AddComponent<AnimationMixer>({animator})};
}

ManModel& makeCastaway(SceneObject& model, ControllerPtr controller) {
    // Read once for each model, so that the mesh and the skin given to ManModel agree.
    const Skin::SkinId skin = SaveData::SkinData::Data().manSkinId;
    const Person person = makePerson(model, SkinMesh(skin), std::move(controller));
    auto& manModel = model.AddComponent<ManModel>({person.renderer, person.animator, person.mixer, skin});
    model.AddComponent<SkinApplier>({manModel});
    return manModel;
}

std::vector<Matrix4> skinMatrices(const Mesh& mesh, const Pose& pose) {
    const Rig& rig = Human::GetRig();
    std::vector<Matrix4> joints, matrices;
    for (int i = 0; i < static_cast<int>(rig.Bones().size()); ++i) {
        // A joint multiplies its parent's finished matrix, so this relies on parents coming before
        // their children in the rig.
        const int parent = rig.ParentOf(i);
        const BonePose bone = pose.Of(rig.Bones()[i].name);
        // Rig positions are in the model's space, while a joint needs its offset from the parent:
        // the spine is at 0.82 and the hips at 0.68, so its offset is 0.14.
        const Vector3 rest = rig.Bones()[i].position - (parent < 0 ? Vector3::Zero : rig.Bones()[parent].position);
        joints.push_back((parent < 0 ? Matrix4{} : joints[parent]) *
                         Placement{rest + bone.offset, bone.angles, bone.scale}.ToMatrix());
        // The bind pose takes a vertex into the bone's space and the joint takes it to the posed
        // place. The mesh must therefore have one bind pose for each bone, in the rig's order.
        matrices.push_back(joints.back() * mesh.bindPoses[i]);
    }
    return matrices;
}

/// From the knees up, waving.
SpritePtr thumbnailOf(Skin::SkinId id) {
    const auto compose = [id] {
        const Human::Stance greeting{
            .trunk = {0, 0, 3},
            .head = {-2, -6, 5},
            .right = {{0.47f, 1.2f, 0.14f}, 0, {0, -45, 0}, Human::Hand::On::Chest, {0.6f, -1, 0}},
            .face = Human::Faces::Glad};
        const MeshPtr mesh = SkinMesh(id);
        // The camera is about 4.1 away, where 21 degrees show about 1.5 of height: from 0.45 to
        // 1.95, which leaves room for hats above a man of 1.7.
        return Still{.parts = {{.mesh = mesh, .skinMatrices = skinMatrices(*mesh, Human::ToPose(greeting))}},
                     .eye = {-0.7f, 1.5f, 4},
                     .lookAt = {0.05f, 1.2f, 0},
                     .fieldOfView = 21};
    };
    return std::make_shared<Sprite>(Sprite{.texture = StillPicture(ThumbnailPixels, ThumbnailPixels, compose),
                                           .size = {ThumbnailPixels, ThumbnailPixels}});
}

} // namespace

ManModel& AddCastaway(SceneObject& parent, const Placement& placement) {
    return makeCastaway(parent.AddChild("Castaway", placement), Human::BasicController());
}

HomePlayer& AddHomePlayer(SceneObject& parent, const Placement& placement) {
    SceneObject& root = parent.AddChild("HomePlayer", placement);
    // The placement goes to the outer object, and the castaway stands at its origin.
    return root.AddComponent<HomePlayer>({makeCastaway(root.AddChild("Castaway"), Human::CampController())});
}

Animator& AddDuellist(SceneObject& parent, Duellist duellist, const Placement& placement) {
    SceneObject& model = parent.AddChild(std::string(EnumName(duellist)), placement);
    return makePerson(model, DuellistMesh(duellist), Human::BasicController()).animator;
}

SceneObject& BoneOf(const Component& person, std::string_view bone) {
    const Transform* joint = person.GetTransform().Find(bone);
    // The search starts at the component's own object, so that object must be the model or stand
    // above it.
    if (!joint)
        throw std::invalid_argument(person.Name() + " has no bone named " + std::string(bone));
    return joint->GetObject();
}

void RegisterSkins() {
    for (const Skin::SkinId id : EnumValues<Skin::SkinId>()) {
        const std::string name(EnumName(id));
        // The skin and its name are captured by value, since the function runs after the loop has
        // moved on. It builds only the rig and the mesh, without an animator.
        Resources::Add<Template<SkinRoot>>("Skins/" + name, [id, name]() -> SkinRoot& {
            SceneObject& root = SceneObject::Create(name);
            return root.AddComponent<SkinRoot>({Human::GetRig().Build(root, SkinMesh(id))});
        });
        Resources::AddLazy<SpritePtr>("Skins/Thumbnails/" + name, [id] { return thumbnailOf(id); });
    }
}

} // namespace Keldor
