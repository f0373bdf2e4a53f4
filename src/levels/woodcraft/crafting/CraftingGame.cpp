/*
 * Runs the assembly loop: wait for a press on a material, carry it along with the pointer, then
 * fit it or send it back. The drag leaves its verdict in the ghost's highlight, which the main
 * loop reads after the release. Fitting swaps the ghost for the real part, and the game ends once
 * all parts are active.
 */
#include "levels/woodcraft/crafting/CraftingGame.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/Extensions.h"
#include "levels/woodcraft/crafting/Workpiece.h"
#include "platform/Haptics.h"

namespace Keldor::Crafting {

Vector2 CraftingGame::DragOffset() const {
    return {0, _definition.dragOffsetYRatio * Screen::Height};
}

Task<> CraftingGame::MainLoopTask(Ref<Camera> camera, CancellationToken token) {
    // Measured once, so a material keeps this distance from the camera throughout the game,
    // wherever the pointer takes it.
    const float distanceFromCamera =
        Distance(GetWorkpiece().GetTransform().Position(), camera->GetTransform().Position());
    while (!token.IsCancelled()) {
        // Subscribed afresh on each pass, so nothing listens for presses during a drag or a punch.
        const Ref<DraggableMaterial> material = co_await presses().FirstAsync(token);
        const Ref<Part> part = GetWorkpiece().PartFor(*material);
        if (!part)
            continue;

        co_await dragTask(material, part->Skeleton(), camera, distanceFromCamera, token);
        if (part->Skeleton().Highlight())
            co_await fitTask(material, part, token);
        else
            material->ResetTransform();
        if (GetWorkpiece().IsFinished())
            co_return;
    }
}

Observable<Ref<DraggableMaterial>> CraftingGame::presses() const {
    std::vector<Observable<Ref<DraggableMaterial>>> streams;
    // The material's own stream carries a key, so each is mapped to the material it came from
    // before merging.
    for (const Ref<DraggableMaterial>& material : GetWorkpiece().DraggableMaterials())
        streams.push_back(material->OnPointerDownAsObservable().Select([material](const auto&) { return material; }));
    return Merge(std::move(streams));
}

Task<> CraftingGame::dragTask(Ref<DraggableMaterial> material, Ref<PartSkeleton> skeleton, Ref<Camera> camera,
                              float distanceFromCamera, CancellationToken token) {
    // Held for the length of the task: the drag ends with it, on release as on cancellation.
    const Subscription drag = material->BeginDrag();
    Haptics::Play(HapticPattern::LightImpact);
    for (;;) {
        const Ray ray = camera->ScreenPointToRay(Input::Position() + DragOffset());
        material->Drag(camera->GetTransform().Position() + ray.direction * distanceFromCamera);
        // Comes before the release check, so the verdict belongs to the pointer's place in the
        // very frame of the drop.
        skeleton->SetHighlight(skeleton->Raycast(ray));
        if (Input::IsReleased())
            co_return;
        // Waits at least one frame, and longer while the game is disabled.
        do
            co_await NextFrame(token);
        while (!IsActiveAndEnabled());
    }
}

Task<> CraftingGame::fitTask(Ref<DraggableMaterial> material, Ref<Part> part, CancellationToken token) {
    Haptics::Play(HapticPattern::MediumImpact);
    material->Hide();
    part->Skeleton().Hide();
    part->Substance().Show();
    const Tween punch = part->Substance().PunchTween(_definition.punchDeltaScale, _definition.punchDuration);
    co_await TweenExtensions::OnCompleteAsObservable(punch).FirstAsync(token);
}

} // namespace Keldor::Crafting
