/*
 * Plays two fire levels, each with its own coroutine registered at the end. Both find their parts
 * among the level's children, then repeat one gesture until the state of those parts shows that it
 * has worked: taps until the gauge goes inactive, or swipes until the body is no longer kinematic.
 */
#include "engine/physics/RigidBody.h"
#include "levels/woodcraft/makebonfire/MakeBonfireGameController.h"
#include "levels/woodcraft/makebonfire/PilotLight.h"
#include "levels/woodcraft/makefire/Bonfire.h"
#include "levels/woodcraft/makefire/MakeFireGameController.h"
#include "levels/woodcraft/makefire/Overlay.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

Task<> drill(Bot& bot, const MakeFire::MakeFireGameController& level) {
    const auto& gauge = *level.GetObject().GetComponentInChildren<MakeFire::Gauge>();
    const auto& tinder = *level.GetObject().GetComponentInChildren<MakeFire::Bonfire>();
    co_await bot.Until([&] { return gauge.IsActiveAndEnabled(); });
    co_await bot.Wait(0.8f);
    while (gauge.IsActiveAndEnabled()) {
        // The gauge is tested first, so 0.99 reads as caught even while the tinder smokes. The
        // phase only labels the tap that follows.
        bot.Phase(gauge.Percentage() > 0.98f ? "caught" : tinder.IsPlayingSmoke() ? "smoking" : "drilling");
        co_await bot.Tap(Screen::Center);
    }
    co_await bot.Wait(0.3f);
    bot.Phase("stepping back");
}

Task<> lowerFlame(Bot& bot, const MakeBonfire::MakeBonfireGameController& level) {
    const auto& light = *level.GetObject().GetComponentInChildren<MakeBonfire::PilotLight>();
    const auto& body = *light.GetObject().GetComponent<RigidBody>();
    co_await bot.Wait(1.2f);
    bot.Phase("holding");
    co_await bot.Tap(Screen::Center);
    // Every swipe covers the same 300 pixels, from 1100 to 800, and is repeated for as long as the
    // body stays kinematic.
    while (body.IsKinematic()) {
        co_await bot.Wait(0.4f);
        bot.Phase("lowering");
        co_await bot.Swipe({540, 1100}, {540, 800}, 0.7f);
    }
    bot.Phase("dropped");
    co_await bot.Until([&] { return !light.IsActiveAndEnabled(); });
    co_await bot.Wait(0.3f);
    bot.Phase("burning");
}

const LevelBot MakeFireBot(drill);
const LevelBot MakeBonfireBot(lowerFlame);

} // namespace
} // namespace Keldor::Playtest
