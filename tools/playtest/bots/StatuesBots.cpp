#include "engine/render/MeshRenderer.h"
#include "levels/encounters/statues/StatuesEnemy.h"
#include "levels/encounters/statues/StatuesGameController.h"
#include "levels/encounters/statues/StatuesPlayerController.h"
#include "levels/encounters/statuesescape/StatuesEscapeEnemyController.h"
#include "levels/encounters/statuesescape/StatuesEscapeGameController.h"
#include "levels/encounters/statuesescape/StatuesEscapePlayerController.h"
#include "playtest/driver/Bot.h"

namespace Keldor::Playtest {
namespace {

// Creeping: walk while the sight drawn on the ground is well away from the castaway, and freeze before it comes near.

using Statues::StatuesGameController;
using CreepState = StatuesGameController::State;

constexpr Vector2 HoldPoint{540, 560};
/// Degrees of head turn that the bot leaves between the sight's edge and the castaway, for its own slowness.
constexpr float SafeAngle = 22;
/// Metres beyond the sight's reach within which its angle starts to matter.
constexpr float SafeReach = 1.2f;
/// The castaway's half width, in metres.
constexpr float BodyRadius = 0.35f;

bool isOver(const StatuesGameController& level) {
    return level.CurrentState() >= CreepState::Failure;
}

/// Whether the castaway stands well clear of the sight, as its mark on the ground shows it.
bool isClear(const StatuesGameController& level) {
    const auto& sight = level.Enemy()->Sight();
    const Bounds shape = sight.GetTransform().Find("Mark")->GetObject().GetComponent<MeshRenderer>()->GetMesh()->bounds;
    const float reach = shape.max.z, halfAngle = Asin(shape.max.x / reach);
    const Transform& eye = sight.GetTransform();
    const Vector3 toCastaway = (level.Parts().player->GetTransform().Position() - eye.Position()).Flat();
    const float distance = toCastaway.Length();
    if (distance > reach + SafeReach)
        return true;
    const float off = Angle(eye.Forward().Flat(), toCastaway) - halfAngle - Asin(Min(BodyRadius / distance, 1));
    return off > SafeAngle;
}

Task<> creep(Bot& bot, const StatuesGameController& level) {
    co_await bot.Wait(1);
    bot.Phase("creeping");
    while (!isOver(level)) {
        co_await bot.Notice([&] { return isClear(level) || isOver(level); });
        if (isOver(level))
            break;
        co_await bot.Press(HoldPoint);
        co_await bot.Notice([&] { return !isClear(level) || isOver(level); });
        co_await bot.Release();
    }
    bot.Phase(level.CurrentState() == CreepState::Success ? "taken" : "caught");
}

Task<> walkIntoSight(Bot& bot, const StatuesGameController& level) {
    co_await bot.Wait(1);
    co_await bot.Press(HoldPoint);
    bot.Phase("walking");
    co_await bot.Until([&] { return isOver(level); });
    co_await bot.Release();
    bot.Phase("caught");
}

const LevelBot StatuesBot(creep, walkIntoSight);

// Dodging: keep out of the lanes of the birds that are coming, nearest first.

using StatuesEscape::StatuesEscapeEnemyController;
using StatuesEscape::StatuesEscapeGameController;
using StatuesEscape::StatuesEscapePlayerController;
using EscapeState = StatuesEscapeGameController::State;

constexpr Vector2 DragStart{540, 620};
/// Metres between the lanes' middles within which a bird touches the castaway, with room to spare.
constexpr float TouchWidth = 1.25f;
constexpr float CandidateStep = 0.05f;
/// A bird that has begun its pass counts this much more than one that still waits.
constexpr float PassingWeight = 5;
/// What a metre of overlap with a lane costs, against a metre of walking.
constexpr float OverlapCost = 10;

/// Where along x each bird will cross the castaway's line, in the field's space, as its flight so far shows it: a bird
/// that is not yet on its way is taken to come straight down its lane.
class LaneReader {
public:
    float CrossingX(const StatuesEscapeEnemyController& bird) {
        const Vector3 now = bird.GetTransform().LocalPosition();
        const auto last = _lastSeen.try_emplace(&bird, now).first;
        const Vector3 step = now - last->second;
        last->second = now;
        if (step.z < 0 && now.z > 0)
            _crossings[&bird] = now.x + step.x * (now.z / -step.z);
        const auto crossing = _crossings.find(&bird);
        return crossing == _crossings.end() ? now.x : crossing->second;
    }
    /// It has been seen coming down its lane.
    bool IsPassing(const StatuesEscapeEnemyController& bird) const { return _crossings.contains(&bird); }

private:
    std::map<const StatuesEscapeEnemyController*, Vector3> _lastSeen;
    std::map<const StatuesEscapeEnemyController*, float> _crossings;
};

bool isComing(const StatuesEscapeEnemyController& bird) {
    constexpr float PassedZ = -0.8f;
    return !bird.IsCompleted() && bird.GetTransform().LocalPosition().z > PassedZ;
}

/// Stays near where he is, out of every lane that is coming, and above all out of those already on their way.
float safestX(const StatuesEscapeGameController& level, LaneReader& lanes, float current, bool isSeekingTouch) {
    float best = current, bestCost = Infinity;
    for (float x = StatuesEscapePlayerController::LEFT_END;
         x <= StatuesEscapePlayerController::RIGHT_END + CandidateStep / 2; x += CandidateStep) {
        float cost = Abs(x - current);
        for (const Ref<StatuesEscapeEnemyController>& bird : level.Enemies()) {
            if (!isComing(*bird))
                continue;
            const float gap = Abs(x - lanes.CrossingX(*bird));
            const float weight = lanes.IsPassing(*bird) ? PassingWeight : 1;
            cost += isSeekingTouch ? gap * weight : (gap < TouchWidth ? (TouchWidth - gap) * OverlapCost * weight : 0);
        }
        if (cost < bestCost)
            best = x, bestCost = cost;
    }
    return best;
}

/// Dodges every bird to win, or meets them to lose.
Task<> dodgeOrMeet(Bot& bot, const StatuesEscapeGameController& level, bool isDodging) {
    // Once the birds are on their way, there is no time to stand and look.
    if (level.CurrentState() < EscapeState::Game)
        co_await bot.Wait(1);
    const Transform& castaway = level.Parts().player->GetTransform();
    const float pixelsPerMetre = Screen::Width / StatuesEscapePlayerController::WORLD_WIDTH;
    // The drag moves the castaway from where he stands: pressed as far from the middle as he is, the finger can reach
    // either end of the field, wherever earlier drags have left him.
    const Vector2 press{DragStart.x + castaway.LocalPosition().x * pixelsPerMetre, DragStart.y};
    co_await bot.Press(press);
    const float startX = castaway.LocalPosition().x;
    bot.Phase("dodging");
    LaneReader lanes;
    co_await bot.Steer(
        [&] {
            const float x = safestX(level, lanes, castaway.LocalPosition().x, !isDodging);
            return Vector2{press.x + (x - startX) * pixelsPerMetre, press.y};
        },
        [&] { return level.CurrentState() >= EscapeState::Success; });
    co_await bot.Release();
    bot.Phase(level.CurrentState() == EscapeState::Success ? "escaped" : "struck");
}

const LevelBot StatuesEscapeBot(dodgeOrMeet);

} // namespace
} // namespace Keldor::Playtest
