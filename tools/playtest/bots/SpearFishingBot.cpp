#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "levels/camp/spearfishing/FishController.h"
#include "levels/camp/spearfishing/MyCutter.h"
#include "levels/camp/spearfishing/SharkController.h"
#include "levels/camp/spearfishing/SpearController.h"
#include "levels/camp/spearfishing/SpearFishingGameController.h"
#include "playtest/driver/Bot.h"
#include "playtest/driver/Sight.h"

#include <optional>

namespace Keldor::Playtest {
namespace {

using namespace SpearFishing;
using State = SpearFishingGameController::State;

/// A stroke across the stick, in pixels to either side of it, and how long it takes.
constexpr Vector2 StrokeHalf{260, 40};
constexpr float StrokeSeconds = 0.25f;
/// How long the bot takes to turn the view, roughly and then finely, and to hold still before letting go.
constexpr float RoughAim = 0.6f, FineAim = 0.3f, Steady = 0.1f;

/// Where a rider of a spline will be in that many seconds, if it keeps its pace.
Vector3 ahead(const SplineFollower& follower, float seconds) {
    const Spline& spline = *follower.GetSpline();
    const float sign = follower.GetDirection() == SplineFollower::Direction::Forward ? 1 : -1;
    const Vector3 now = follower.GetTransform().Position();
    const Quaternion along = spline.RotationAt(follower.Position());
    const Vector3 offset = along.Inverse() * (now - spline.PointAt(follower.Position()));
    const float later = Repeat(follower.Position() + sign * follower.Speed() * seconds / spline.Length(), 1);
    return spline.PointAt(later) + spline.RotationAt(later) * offset;
}

/// Degrees the view must turn, and pitch, to look at the point: the pixels of drag that it takes.
Vector2 dragTowards(const SpearFishingGameController& level, Vector3 point) {
    const Transform& eye = level.Parts().personCamera->GetTransform();
    const Vector3 way = eye.Parent()->Rotation().Inverse() * (point - eye.Position());
    const Vector3 angles = eye.LocalEulerAngles();
    const float yaw = Clamp(Atan2(way.x, way.z), level.YawLimits().x, level.YawLimits().y);
    const float pitch = Clamp(Atan2(-way.y, way.Flat().Length()), level.PitchLimits().x, level.PitchLimits().y);
    return Vector2{DeltaAngle(angles.y, yaw), -DeltaAngle(angles.x, pitch)} / level.RotationMultiplier();
}

bool isWithinReach(const SpearFishingGameController& level, Vector3 point) {
    const Transform& eye = level.Parts().personCamera->GetTransform();
    const Vector3 way = eye.Parent()->Rotation().Inverse() * (point - eye.Position());
    const float yaw = Atan2(way.x, way.z);
    return yaw > level.YawLimits().x + 2 && yaw < level.YawLimits().y - 2;
}

/// What to throw at and how it moves: the shark, or the swimming fish nearest the middle of the view.
const SplineFollower* chooseTarget(const SpearFishingGameController& level) {
    if (level.LevelDataAs<SpearFishingData>().SharkLevel)
        return level.Parts().sharkController->GetObject().GetComponent<SplineFollower>();
    const Transform& eye = level.Parts().personCamera->GetTransform();
    const SplineFollower* best = nullptr;
    float bestAngle = Infinity;
    for (const FishController* fish : level.GetObject().GetComponentsInChildren<FishController>()) {
        if (fish->CurrentState() != FishController::State::Swimming || !fish->GetObject().IsActiveInHierarchy())
            continue;
        const Vector3 later = ahead(fish->GetSplineFollower(), 1.5f);
        const float angle = Angle(eye.Forward(), later - eye.Position());
        if (isWithinReach(level, later) && angle < bestAngle) {
            bestAngle = angle;
            best = &fish->GetSplineFollower();
        }
    }
    return best;
}

/// Where the target will be when a spear thrown after `delay` reaches it.
Vector3 meetingPoint(const SpearFishingGameController& level, const SplineFollower& target, float delay) {
    const Vector3 eye = level.Parts().personCamera->GetTransform().Position();
    Vector3 point = ahead(target, delay);
    for (int i = 0; i < 3; ++i)
        point = ahead(target, delay + Distance(eye, point) / SpearController::Speed);
    return point;
}

Task<> whittle(Bot& bot, const SpearFishingGameController& level) {
    bot.Phase("whittling");
    while (level.CurrentState() == State::Whittling || level.CurrentState() == State::WhittlingWait) {
        if (CanPress("Next")) {
            co_await bot.TapButton("Next");
            break;
        }
        co_await bot.Notice([&] { return level.CurrentState() != State::WhittlingWait; });
        if (level.CurrentState() != State::Whittling)
            break;
        const auto& stick = *level.Parts().cutter->Target()->GetObject().GetComponent<MeshRenderer>();
        const Vector2 middle = ScreenPointOf(stick.WorldBounds().Center());
        co_await bot.Swipe(middle - StrokeHalf, middle + StrokeHalf, StrokeSeconds);
        co_await bot.Wait(Hand::ReactionTime);
    }
    bot.Phase("whittled");
}

/// A spear is in hand and up in the ready pose, where it sways. Whether the reticle shows does not matter: a throw
/// works without it.
bool isReadyToThrow(const SpearFishingGameController& level) {
    constexpr float ReadyWithin = SpearController::SwayDistance + 0.05f;
    const Ref<SpearController> spear = level.SpearInHand();
    return level.CurrentState() != State::Fishing ||
           (spear && spear->GetObject().IsActiveInHierarchy() &&
            Distance(spear->GetTransform().Position(), level.Parts().huntingTransform->Position()) < ReadyWithin);
}

Task<> throwSpears(Bot& bot, const SpearFishingGameController& level) {
    for (;;) {
        co_await bot.Notice([&] { return isReadyToThrow(level); });
        if (level.CurrentState() != State::Fishing)
            break;
        const SplineFollower* target = chooseTarget(level);
        if (!target) {
            co_await bot.Wait(0.5f);
            continue;
        }
        const Vector2 rough = dragTowards(level, meetingPoint(level, *target, RoughAim + FineAim + Steady));
        const Vector2 start = Vector2{Screen::Center.x, 900} - rough / 2;
        co_await bot.Press({Clamp(start.x, 60.0f, Screen::Width - 60), Clamp(start.y, 300.0f, 1600.0f)});
        co_await bot.MoveBy(rough, RoughAim);
        co_await bot.MoveBy(dragTowards(level, meetingPoint(level, *target, FineAim + Steady)), FineAim);
        bot.Phase("aimed");
        co_await bot.Wait(Steady);
        co_await bot.Release();
        co_await bot.Wait(Hand::ReactionTime);
    }
    bot.Phase("caught");
}

Task<> spearFish(Bot& bot, const SpearFishingGameController& level) {
    co_await bot.Wait(1);
    co_await whittle(bot, level);
    co_await throwSpears(bot, level);
}

const LevelBot SpearFishingBot(spearFish);

} // namespace
} // namespace Keldor::Playtest
