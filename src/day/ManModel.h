#pragma once

#include "engine/scene/Component.h"
#include "services/SkinId.h"

namespace Keldor {

class AnimationMixer;
class Animator;
class SkinnedMeshRenderer;

/// On the root of each skin's template: the resource "Skins/{name}", a Template<SkinRoot>.
class SkinRoot : public Component {
public:
    struct Definition {
        Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    };

    explicit SkinRoot(Definition definition) : _definition(definition) {}

    SkinnedMeshRenderer& GetSkinnedMeshRenderer() const;

private:
    Definition _definition;
};

/// The castaway's model, which can wear any skin.
class ManModel : public Component {
public:
    struct Definition {
        Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
        Ref<Animator> animator;
        Ref<AnimationMixer> animationMixer;
        /// The skin that the renderer shows.
        Skin::SkinId skinId = Skin::SkinId::ManDefault;
    };

    explicit ManModel(Definition definition) : _definition(definition) {}

    Animator& GetAnimator() const;
    AnimationMixer& GetAnimationMixer() const;
    Skin::SkinId GetSkinId() const { return _definition.skinId; }
    /// A skin without a template is logged, and counts as worn so that it is not tried again.
    void SetSkin(Skin::SkinId id);

private:
    Definition _definition;
};

/// Dresses a model in the selected skin.
class SkinApplier : public Component {
public:
    struct Definition {
        Ref<ManModel> manModel;
        bool applyOnStart = true;
        bool applyOnUpdate = false;
    };

    explicit SkinApplier(Definition definition) : _definition(definition) {}

    void Apply();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Definition _definition;
};

/// Marks a model that is being debugged; it does nothing.
class ManModelDebugger : public Component {};

} // namespace Keldor
