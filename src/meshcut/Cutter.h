#pragma once

#include "meshcut/CutterPlane.h"
#include "meshcut/CutterTarget.h"

#include <any>

namespace Keldor::MeshCutter {

/// Hears how a cut ended; after a failure there are no pieces. The plane is in the mesh's local space.
using CutterCallback =
    std::function<void(bool success, const Pieces& pieces, const CutterPlane& plane, const std::any& userData)>;

struct CutterInfo;

/// Cuts a target's mesh in two on a worker thread, and builds the pieces in a later frame.
///
/// A success is told to the target, then by OnCutted, then to the callback; a failure to the callback, then by
/// OnFailed. If the cutter or the target is destroyed meanwhile, nothing is built and nobody is told.
class Cutter : public Component {
public:
    struct Definition {
        /// After a successful cut the target shrinks to nothing, and is destroyed a second later.
        bool autoDestroyTarget = true;
        /// The pieces of a skinned target get skeletons and animators of their own, instead of freezing in its pose.
        bool needAnimation = false;
        /// For the caps of a target that has no cut material.
        Material cutDefaultMaterial;
    };
    struct Result {
        Pieces pieces;
        /// In the mesh's local space.
        CutterPlane plane;
    };

    Cutter();
    explicit Cutter(Definition definition) : _definition(std::move(definition)) {}

    Subject<Result> OnCutted;
    /// With the target's own object.
    Subject<Ref<SceneObject>> OnFailed;

    /// The plane is in world space. The mesh is taken as it is now.
    void Cut(Ref<ICutterTarget> target, Vector3 position, Vector3 normal, CutterCallback callback = {},
             std::any userData = {});
    Task<> CutAsyncTask(Ref<ICutterTarget> target, Vector3 position, Vector3 normal, CutterCallback callback = {},
                        std::any userData = {});

private:
    void reportFailure(const CutterInfo& info) const;
    void reportSuccess(const CutterInfo& info) const;

    Definition _definition;
};

} // namespace Keldor::MeshCutter

namespace Keldor::CutterExtensions {

/// The pieces of every successful cut.
Observable<MeshCutter::Pieces> OnCuttedAsObservable(const MeshCutter::Cutter& cutter);
/// Cuts when it is subscribed to, and gives the pieces of the cutter's next success, whichever target that is of.
Observable<MeshCutter::Pieces> CutAsync(Ref<MeshCutter::Cutter> cutter, Ref<MeshCutter::CutterTarget> target,
                                        Vector3 position, Vector3 normal);

} // namespace Keldor::CutterExtensions

namespace Keldor::CutterTargetExtensions {

Observable<MeshCutter::Pieces> OnCuttedAsObservable(const MeshCutter::CutterTarget& target);

} // namespace Keldor::CutterTargetExtensions
