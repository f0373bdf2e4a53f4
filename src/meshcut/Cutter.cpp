/*
 * Cuts a target's mesh in three stages. CutAsyncTask first captures the mesh, the bone data and
 * the plane in mesh space; a worker then splits the mesh; and the code after the co_await builds
 * the pieces and reports. The stages share a CutterObject, which the worker fills and the resumed
 * code reads only once the worker is done. A missing mesh, a plane that misses and an exception
 * all show as fewer than two cutterMeshes, and that count decides between reportSuccess and
 * reportFailure.
 */
#include "meshcut/Cutter.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "meshcut/MeshCut.h"

#include <stdexcept>

namespace Keldor::MeshCutter {

/// All that the worker touches. It shares ownership, since it may outlast the cut.
struct CutterObject {
    /// Null when the target has none.
    MeshPtr cutterMesh;
    // One for each bone of the source, in its order, since the bone weights refer to bones by
    // index. Empty unless needAnimation is set.
    std::vector<Matrix4> bindPoses;
    bool needAnimation = false;
    /// A baked mesh has its scale in it already.
    bool needsScaleAdjust = true;
    /// Left and right; empty after a failure.
    std::vector<MeshPtr> cutterMeshes;
};

/// One request.
struct CutterInfo {
    Ref<ICutterTarget> target;
    // Null when the target has no mesh transform or that has no renderer; the cut then ends as a
    // failure.
    Ref<MeshRenderer> renderer;
    CutterPlane plane;
    std::shared_ptr<CutterObject> object;
    CutterCallback callback;
    std::any userData;
};

namespace {

/// Seconds for which a cut target lingers, unseen.
constexpr float TargetLifetime = 1;

// The normal goes through the inverse transpose, because under uneven scale the point matrix would
// tilt it off the plane. With a holder scaled (2, 1, 1), the world plane x + y = 0 becomes 2x + y
// = 0 in local space, so the normal (1, 1, 0) must turn into (2, 1, 0) before it is normalized.
CutterPlane toMeshSpace(const ICutterTarget& target, Vector3 position, Vector3 normal) {
    const Ref<Transform> holder = target.MeshTransform();
    Matrix4 toLocal = holder ? holder->WorldToLocal() : Matrix4{};
    // Puts the scale back, for a mesh that has it in its vertices: at scale 2, a point 2 m from
    // the holder is at 1 in local space and at 2 again here. A target that asks for this must have
    // a mesh transform, as the holder is used unchecked.
    if (target.NeedsConvertLocal())
        toLocal = Matrix4::Scaling(holder->WorldScale()) * toLocal;
    return {toLocal.MultiplyPoint(position), toLocal.Inverse().Transposed().MultiplyVector(normal).Normalized()};
}

/// Bakes the present pose, which becomes the pose that the pieces are bound in.
void bake(const SkinnedMeshRenderer& renderer, CutterObject& object) {
    Mesh baked = renderer.BakeMesh();
    if (object.needAnimation) {
        baked.boneWeights = renderer.GetMesh()->boneWeights;
        // Without scale, because the baked vertices contain it already. Each bind pose thus takes
        // a baked vertex to the world and on into its bone's space, so bones that have not moved
        // show the baked shape. A null bone gets an identity matrix to keep the later indices in
        // step.
        const Matrix4 toWorld =
            Matrix4::Compose(renderer.GetTransform().Position(), renderer.GetTransform().Rotation());
        for (const Ref<Transform>& bone : renderer.Bones())
            object.bindPoses.push_back(bone ? bone->WorldToLocal() * toWorld : Matrix4{});
    }
    object.cutterMesh = Share(std::move(baked));
    object.needsScaleAdjust = false;
}

CutterObject getMeshInfo(const MeshRenderer* renderer, bool needAnimation) {
    CutterObject object{.needAnimation = needAnimation};
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
    // Nothing is reported here: the mesh stays null, and slice throws for it on the worker, so
    // this failure takes the same path as the others.
    if (!renderer || !renderer->GetMesh() || (needAnimation && !(skinned && skinned->RootBone())))
        return object;
    if (skinned)
        bake(*skinned, object);
    else
        object.cutterMesh = renderer->GetMesh();
    if (object.cutterMesh->normals.empty()) {
        // The mesh may be the renderer's own, which others can share, so the normals are worked
        // out on a copy.
        Mesh copy = *object.cutterMesh;
        copy.RecalculateNormals();
        object.cutterMesh = Share(std::move(copy));
    }
    return object;
}

/// The worker's job.
void slice(CutterObject& object, const CutterPlane& plane) {
    if (!object.cutterMesh)
        throw std::invalid_argument(object.needAnimation ? "The target has no skinned mesh."
                                                         : "The target has no mesh.");
    auto halves = MeshCut::Cut(*object.cutterMesh, plane);
    // There are no halves to keep, so cutterMeshes stays empty and the cut counts as failed,
    // though without an exception.
    if (!halves)
        return;
    for (CutterMesh& half : *halves) {
        half.name = "Split Mesh";
        half.bindPoses = object.bindPoses;
        if (!object.needAnimation)
            half.boneWeights.clear();
        object.cutterMeshes.push_back(Share(std::move(half)));
    }
}

/// One for each of the source's submeshes, and then the caps'.
std::vector<Material> materialsFor(const CutterInfo& info, const Material& defaultCap) {
    std::vector<Material> materials = info.renderer->Materials();
    // The caps' material must come right after those of the submeshes. Materials A and B for three
    // submeshes become A, B, B; for one submesh only A is kept. A renderer without materials gets
    // default ones.
    materials.resize(SubMeshCount(*info.object->cutterMesh), materials.empty() ? Material{} : materials.back());
    materials.push_back(info.target->CutMaterial().value_or(defaultCap));
    return materials;
}

Transform* searchBone(const std::string& name, Transform& root) {
    return root.Name() == name ? &root : root.Find(name);
}

/// Copies the skeleton under `parent`, which stands for `target`, and gives the copy's root.
Transform& copySkeleton(Transform& rootBone, const Transform& target, SceneObject& parent) {
    // Clips pose the root bone locally, so what lies between it and the target must be there too.
    Transform* base = &parent.GetTransform();
    std::vector<const Transform*> between;
    // Walks upwards but inserts at the front, so the outermost link comes first and is created
    // first. For target/Armature/Hips/Root with Root as the root bone, the list is Armature, Hips.
    // It is empty if the root bone is right below the target or outside it.
    for (const Transform* link = rootBone.Parent(); link && link->IsUnder(target) && link != &target;
         link = link->Parent())
        between.insert(between.begin(), link);
    for (const Transform* link : between) {
        const Placement placement{link->LocalPosition(), link->LocalEulerAngles(), link->LocalScale()};
        base = &base->GetObject().AddChild(link->Name(), placement).GetTransform();
    }
    Transform& copy = Clone(rootBone, base);
    // The name is set again because searchBone finds the copied bones by name, the root included.
    copy.GetObject().SetName(rootBone.Name());
    return copy;
}

void addAnimatedMesh(const CutterInfo& info, MeshRenderer::Definition look, SceneObject& piece, SceneObject& parent) {
    // The cast relies on getMeshInfo, which with needAnimation set takes a mesh only from a
    // skinned renderer that has a root bone.
    const auto& source = static_cast<const SkinnedMeshRenderer&>(*info.renderer);
    const SceneObject& target = info.target->OwnObject();
    Transform& rootBone = copySkeleton(*source.RootBone(), target.GetTransform(), parent);
    std::vector<Ref<Transform>> bones;
    // A null bone keeps its slot, since the bone weights and bind poses count by position.
    for (const Ref<Transform>& bone : source.Bones())
        bones.emplace_back(bone ? searchBone(bone->Name(), rootBone) : nullptr);
    if (const auto* animator = target.GetComponent<Animator>())
        parent.AddComponent<Animator>().Imitate(*animator);
    piece.AddComponent<SkinnedMeshRenderer>({look.mesh, look.materials, bones, rootBone, look.castsShadow});
}

SceneObject& createPiece(const CutterInfo& info, std::size_t index, const std::vector<Material>& materials) {
    const Transform &target = info.target->OwnObject().GetTransform(), &holder = info.renderer->GetTransform();
    const CutterObject& object = *info.object;
    // The parent stands in for the target, with its pose and local scale, and the piece below it
    // stands in for the mesh's holder.
    SceneObject& parent =
        SceneObject::Create(fmt::format("[Cutterd]{}{}", holder.Name(), index), {.scale = target.LocalScale()});
    parent.GetTransform().SetPose(target.Position(), target.Rotation());

    SceneObject& piece =
        SceneObject::Create(object.needAnimation ? "Split Object" : fmt::format("Split Object {}", index));
    MeshRenderer::Definition look{object.cutterMeshes[index], materials, info.renderer->CastsShadow()};
    if (object.needAnimation)
        addAnimatedMesh(info, std::move(look), piece, parent);
    else
        piece.AddComponent<MeshRenderer>(std::move(look));

    piece.GetTransform().SetPose(holder.Position(), holder.Rotation());
    piece.GetTransform().SetParent(parent.GetTransform());
    if (object.needsScaleAdjust)
        piece.GetTransform().SetLocalScale(&holder == &target ? Vector3::One : holder.LocalScale());
    return piece;
}

Pieces createCuttedObjects(const CutterInfo& info, const Material& defaultCap) {
    const std::vector<Material> materials = materialsFor(info, defaultCap);
    Pieces pieces;
    BuildTogether([&] {
        for (std::size_t i = 0; i < info.object->cutterMeshes.size(); ++i)
            pieces.emplace_back(createPiece(info, i, materials));
    });
    return pieces;
}

} // namespace

Cutter::Cutter() = default;

void Cutter::Cut(Ref<ICutterTarget> target, Vector3 position, Vector3 normal, CutterCallback callback,
                 std::any userData) {
    CutAsyncTask(target, position, normal, std::move(callback), std::move(userData)).Detach(*this);
}

Task<> Cutter::CutAsyncTask(Ref<ICutterTarget> target, Vector3 position, Vector3 normal, CutterCallback callback,
                            std::any userData) {
    const Ref<Cutter> self = this;
    const Ref<Transform> holder = target->MeshTransform();
    MeshRenderer* renderer = holder ? holder->GetObject().GetComponent<MeshRenderer>() : nullptr;
    // The plane and the mesh are both taken before the co_await, so they belong to the same moment
    // even if the target moves while the worker runs.
    const CutterInfo info{target,
                          renderer,
                          toMeshSpace(*target, position, normal),
                          std::make_shared<CutterObject>(getMeshInfo(renderer, _definition.needAnimation)),
                          std::move(callback),
                          std::move(userData)};
    try {
        // The worker gets copies of the shared pointer and the plane, not a reference to info,
        // which lives in this coroutine's frame and may be gone before the worker ends.
        co_await RunOnWorker([object = info.object, plane = info.plane] { slice(*object, plane); });
        if (info.object->cutterMeshes.empty())
            Log::Info("No need cutting, because all verticies are in one side.");
    } catch (const std::exception& error) {
        Log::Error("Error occuered in cutting. {}", error.what());
    }
    if (!self || !target)
        co_return;
    // The renderer is tested again because it may have been destroyed during the wait, and
    // createPiece reads from it. Exactly two meshes are asked for, since an exception between the
    // halves would leave one.
    if (info.renderer && info.object->cutterMeshes.size() == 2)
        reportSuccess(info);
    else
        reportFailure(info);
}

void Cutter::reportFailure(const CutterInfo& info) const {
    if (info.callback)
        Guarded([&] { info.callback(false, {}, info.plane, info.userData); });
    OnFailed.Emit(info.target->OwnObject());
}

void Cutter::reportSuccess(const CutterInfo& info) const {
    const Pieces pieces = createCuttedObjects(info, _definition.cutDefaultMaterial);
    info.target->Cutted(pieces);
    if (_definition.autoDestroyTarget) {
        // Only after the pieces are built, because createPiece copies the target's scale and would
        // otherwise make them of zero size. The target still exists while OnCutted and the
        // callback run.
        info.target->OwnObject().GetTransform().SetLocalScale(Vector3::Zero);
        Destroy(info.target->OwnObject(), TargetLifetime);
    }
    OnCutted.Emit({pieces, info.plane});
    if (info.callback)
        info.callback(true, pieces, info.plane, info.userData);
}

} // namespace Keldor::MeshCutter

namespace Keldor {

using namespace MeshCutter;

Observable<Pieces> CutterExtensions::OnCuttedAsObservable(const Cutter& cutter) {
    return cutter.OnCutted.AsObservable().Select([](const Cutter::Result& result) { return result.pieces; });
}

Observable<Pieces> CutterExtensions::CutAsync(Ref<Cutter> cutter, Ref<CutterTarget> target, Vector3 position,
                                              Vector3 normal) {
    return Observable<Pieces>([=](const Observer<Pieces>& observer) {
        // Subscribed before the cut starts, so its result cannot be missed. A failure sends
        // nothing here, and the observer goes on waiting for a success.
        OnCuttedAsObservable(*cutter).First().Forward(observer);
        cutter->Cut(target, position, normal);
    });
}

Observable<Pieces> CutterTargetExtensions::OnCuttedAsObservable(const CutterTarget& target) {
    return target.OnCutted.AsObservable().Select([](const CutterTarget::Cut& cut) { return cut.pieces; });
}

} // namespace Keldor
