#pragma once

#include "engine/async/Routine.h"
#include "engine/render/Guide.h"
#include "engine/render/Material.h"
#include "meshcut/Cutter.h"

namespace Keldor {
class Animator;
class ParticleSystem;
} // namespace Keldor

namespace Keldor::SpearFishing {

class SpearController;

/// The knife that whittles the stick: each cut slices a shaving off it along the plane under the knife's blade, and
/// what is left becomes the stick, turned for the next cut.
class MyCutter : public Component, public IGuide {
public:
    /// The spacing of the guide lines that show the blade's plane.
    static constexpr float GizmoDistance = 0.01f;

    struct Definition {
        /// Degrees: the knife's roll after each slice is drawn from this range.
        float minRotation = 0, maxRotation = 0;
        Ref<MeshCutter::CutterTarget> target;
        /// For the caps of each new stick.
        Material cutMaterial;
        /// The finished spear is held under it.
        Ref<Transform> personCamera;
        Ref<ParticleSystem> sliceEffect;
        /// A switched-off bark chip; each cut flies a copy of it beside its parent.
        Ref<SceneObject> barkEffectTemplate;
        /// Plays its state "Stroke" at each cut, if there is one.
        Ref<Animator> knifeHand;
        /// The hands and the knife, put away when the spear is taken up.
        Ref<SceneObject> tools;
    };

    explicit MyCutter(Definition definition) : _parts(std::move(definition)) {}

    /// With the stick as a spear after every slice, or with none when the cut found nothing to cut.
    Observable<Ref<SpearController>> OnSliceComplete() const { return _onSliceComplete.AsObservable(); }
    Ref<MeshCutter::CutterTarget> Target() const { return _parts.target; }

    void Cut();
    /// Readies the stick to fly: a trigger around it, and a body that only code moves.
    void MoveToHuntingPosition(Transform* moveTo);

    void OnFirstFrame() override;
    void OnUpdate() override;
    void DrawGuides(GuidePen& pen) const override;

private:
    void cutAlongBlade();
    void onCutted(const MeshCutter::Cutter::Result& result);
    void onSliced(const MeshCutter::Pieces& pieces);
    Routine readyStick(Ref<SceneObject> stick);
    void flyBark();
    void developerKeys();

    Definition _parts;
    Subject<Ref<SpearController>> _onSliceComplete;
    Ref<MeshCutter::Cutter> _cutter;
    /// Where each new stick is put, so that it goes with the level; and where the first stood in it.
    Ref<Transform> _stickHolder;
    Vector3 _stickStartPos;
    Ref<SpearController> _spearController;
};

} // namespace Keldor::SpearFishing
