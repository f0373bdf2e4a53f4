#pragma once

#include "engine/async/Subject.h"
#include "engine/particles/ParticleSystem.h"
#include "meshcut/Cutter.h"

namespace Keldor::PeelFruit {

/// Gives a piece of fruit a solid shell of its own mesh, so that it lies about once it has fallen.
void AddShell(SceneObject& piece);

/// The knife. Its position is the cut point, and its down axis the cut's normal: what lies on its upper side is
/// sliced off and falls, and what lies below stays as the rest of the fruit, back at the fruit's starting pose.
class FruitCutter : public Component {
public:
    struct Definition {
        /// The first piece of fruit to cut; each slice replaces it by the rest of the fruit.
        Ref<MeshCutter::CutterTarget> target;
        /// Of the cut faces: the fruit's inside.
        Material cutMaterial;
        /// Holds the fruit's pieces.
        Ref<Transform> fruitParent;
        /// Played at every slice.
        Ref<ParticleSystem> sliceEffect;
        /// An inactive effect that plays when switched on; a copy of it flies off at every slice.
        Ref<ParticleSystem> cutEffectTemplate;
    };

    /// Metres that the cut apart pieces step away from each other, up and down.
    static constexpr float PartingStep = 0.1f;
    /// Metres a second at which the slice leaves the fruit, in world space.
    static constexpr Vector3 SliceVelocity{0, 1, -0.7f};
    /// How far, and in how many seconds, the copy of the cut effect flies along the knife.
    static constexpr Vector3 CutEffectFlight{0.18f, 0, 0};
    static constexpr float CutEffectSeconds = 0.5f;

    FruitCutter() = default;
    explicit FruitCutter(Definition definition) : _parts(std::move(definition)) {}

    /// Before the first frame: the fruit and the effects to cut it with.
    void SetDefinition(Definition definition) { _parts = std::move(definition); }

    /// The new rest of the fruit after each slice, or nothing after a slice that failed.
    Subject<Ref<Transform>> OnSliceComplete;

    /// Cuts the current piece and plays the slice's effects. While a cut is still being worked out, its piece is not
    /// cut a second time: the effects play, and the fruit waits for the first cut's pieces.
    void Cut();
    /// Turns the knife level, for the shaking at the end.
    void SwitchToHorizontal();

    Ref<MeshCutter::CutterTarget> Target() const { return _parts.target; }

    void OnFirstFrame() override;

private:
    void onCuttedHandler(const MeshCutter::Cutter::Result& result);
    void cuttedHandler(bool success, const MeshCutter::Pieces& pieces);
    void flyCutEffect();

    Definition _parts;
    Ref<MeshCutter::Cutter> _cutter;
    Vector3 _fruitStartPos, _fruitStartScale;
    Quaternion _fruitStartRotation;
    bool _isCutting = false;
};

} // namespace Keldor::PeelFruit
