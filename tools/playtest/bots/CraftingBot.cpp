/*
 * Plays the crafting level as a loop of look, press, carry and release that lasts until the
 * workpiece is finished. Each round asks nextMaterial afresh what to move, so a press that grabs
 * nothing or a drop that fails simply leads to another round.
 */
#include "playtest/bots/CraftingBot.h"

#include "levels/woodcraft/crafting/Workpiece.h"

namespace Keldor::Playtest {
namespace {

using namespace Crafting;

constexpr float LookSeconds = 0.6f, CarrySeconds = 0.8f, AimSeconds = 0.3f;

/// The material in hand, or else the first that still lies about.
const DraggableMaterial* nextMaterial(const Workpiece& workpiece) {
    const DraggableMaterial* next = nullptr;
    // The loop runs on after a match because a dragged material replaces a loose one found
    // earlier.
    for (const Ref<DraggableMaterial>& material : workpiece.DraggableMaterials())
        if (material->IsDragged() || (!next && material->IsActiveAndEnabled()))
            next = material.Get();
    return next;
}

} // namespace

Task<> Craft(Bot& bot, const CraftingGame& game) {
    const Workpiece& workpiece = game.GetWorkpiece();
    bot.Phase("crafting");
    while (!workpiece.IsFinished()) {
        co_await bot.Wait(LookSeconds);
        const DraggableMaterial* wanted = nextMaterial(workpiece);
        if (!wanted)
            continue;
        co_await bot.Press(wanted->IsDragged() ? Screen::Center : ScreenPointOf(wanted->GetTransform().Position()));
        co_await bot.Wait(Hand::ReactionTime);

        // Asked again because the press may have caught another material, or none; with none in
        // hand the finger just lifts.
        if (const DraggableMaterial* held = nextMaterial(workpiece); held && held->IsDragged()) {
            const Vector2 ghost = ScreenPointOf(workpiece.PartFor(*held)->Skeleton().GetTransform().Position());
            // The finger stops short of the ghost by the drag offset: a ghost at (540, 900) and an
            // offset of (0, 100) give (540, 800).
            co_await bot.MoveTo(ghost - game.DragOffset(), CarrySeconds);
            co_await bot.Wait(AimSeconds);
        }
        co_await bot.Release();
    }
    bot.Phase("crafted");
}

} // namespace Keldor::Playtest
