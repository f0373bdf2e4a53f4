/*
 * Turns the halves of a split log into physical bodies that fly apart, and moves a log onto the
 * block. The halves arrive through the cutter target's event, which is listened for from the first
 * frame on.
 */
#include "levels/woodcraft/choppingwood/Wood.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Extensions.h"
#include "meshcut/Cutter.h"

namespace Keldor::ChoppingWood {
namespace {

/// The halves are bark on wood: they grip the grass and barely bounce, and they tumble for a while as they fly.
constexpr float HalfFriction = 0.8f, HalfBounce = 0.15f, HalfAngularDrag = 0.3f;

} // namespace

void Wood::OnFirstFrame() {
    CutterTargetExtensions::OnCuttedAsObservable(*_parts.cutterTarget)
        .First()
        .Subscribe(*this, [this](const MeshCutter::Pieces& pieces) { takePieces(pieces); });
}

void Wood::takePieces(const std::vector<Ref<SceneObject>>& pieces) {
    // One point for all pieces, so that the push drives them away from each other.
    const Vector3 center = _parts.cutterTarget->GetTransform().Position();
    const Settings& settings = _parts.settings;
    for (const Ref<SceneObject>& piece : pieces) {
        if (!piece)
            continue;
        // The old parent is noted before the piece moves under the log, and destroyed after it:
        // the other way round, the piece would go down with its parent.
        SceneObject* parent = piece->Parent();
        piece->GetTransform().SetParent(GetTransform());
        if (parent)
            Destroy(*parent);
        // The collider goes on the object that holds the mesh, the body on the piece's root, so
        // the whole piece moves as one.
        if (MeshRenderer* renderer = piece->GetComponentInChildren<MeshRenderer>())
            renderer->GetObject().AddComponent<Collider>(
                {.shape = ColliderShape::Convex{renderer->GetMesh()}, .friction = HalfFriction, .bounce = HalfBounce});
        piece->AddComponent<RigidBody>({.angularDrag = HalfAngularDrag})
            .AddExplosionForce(settings.explosionForce, center, settings.explosionRadius, settings.upwardsModifier,
                               settings.mode);
    }
}

Tween WoodLocater::LocateTween(Wood& wood, float duration) const {
    return TransformExtensions::DOSync(wood.GetTransform(), *_parts.cutPosition, duration).LinkTo(wood);
}

} // namespace Keldor::ChoppingWood
