/*
 * Changes a model's look by copying the mesh and materials of a skin template onto the model's own
 * renderer, whose animator stays in place. SkinApplier feeds it the skin chosen in the save data,
 * at the first frame, on every update, or when Apply is called.
 */
#include "day/ManModel.h"

#include "engine/animation/AnimationMixer.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "services/SaveData.h"

namespace Keldor {

SkinnedMeshRenderer& SkinRoot::GetSkinnedMeshRenderer() const {
    return *_definition.skinnedMeshRenderer;
}

Animator& ManModel::GetAnimator() const {
    return *_definition.animator;
}

AnimationMixer& ManModel::GetAnimationMixer() const {
    return *_definition.animationMixer;
}

void ManModel::SetSkin(Skin::SkinId id) {
    if (id == _definition.skinId)
        return;
    _definition.skinId = id;
    const auto skinTemplate = Resources::Load<Template<SkinRoot>>(fmt::format("Skins/{}", EnumName(id)));
    if (!skinTemplate)
        return Log::Error("skin model not found.{}", EnumName(id));

    // A template has to be built before it can be read.
    const SkinRoot& skin = Instantiate(skinTemplate);
    // Both are taken while the temporary instance still exists; it is destroyed below.
    _definition.skinnedMeshRenderer->SetMesh(skin.GetSkinnedMeshRenderer().GetMesh());
    _definition.skinnedMeshRenderer->SetMaterials(skin.GetSkinnedMeshRenderer().Materials());
    skin.GetObject().SetActive(false);
    Destroy(skin.GetObject());
}

void SkinApplier::Apply() {
    _definition.manModel->SetSkin(SaveData::SkinData::Data().manSkinId);
}

void SkinApplier::OnFirstFrame() {
    if (_definition.applyOnStart)
        Apply();
}

void SkinApplier::OnUpdate() {
    // Polling picks up a changed selection without any event, and SetSkin returns early while the
    // id stays the same.
    if (_definition.applyOnUpdate)
        Apply();
}

} // namespace Keldor
