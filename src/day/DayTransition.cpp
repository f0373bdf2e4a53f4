#include "day/DayTransition.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/math/Path.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "services/AdManager.h"

#include <algorithm>
#include <tuple>

namespace Keldor::Day {
namespace {

constexpr float MetresPerSecond = 3, MinSeconds = 1, MaxSeconds = 3;
constexpr float Clearance = 0.5f, Lift = 1;
/// Shares of its room that a flight keeps from a prop, the next only while that prop leaves it no way; never less
/// than `Clearance`.
constexpr float ReachShares[] = {1, 0.5f, 0};
/// A way that still meets something is raised further in these steps, up to the most, or moved aside.
constexpr float LiftStep = 0.5f, MostLift = 12, SideStep = 1, MostSide = 6;
/// Pieces of the curve that are tried for room.
constexpr int PiecesTried = 40;

/// Whether the straight piece between the two points passes through the box.
bool crosses(Vector3 from, Vector3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - start;
        if (step == 0) {
            if (start < box.min[axis] || start > box.max[axis])
                return false;
            continue;
        }
        const float first = (box.min[axis] - start) / step, second = (box.max[axis] - start) / step;
        enter = Max(enter, Min(first, second));
        leave = Min(leave, Max(first, second));
        if (enter > leave)
            return false;
    }
    return true;
}

/// A palm, a bush, a rock or a level's tree that a flight could meet, and how far it has given up its room so far.
struct Prop {
    Bounds box;
    float room = 0;
    std::size_t given = 0;

    Bounds Kept() const { return box.Grown(Max(Clearance, ReachShares[given] * room)); }
};

/// The scenery that a flight between the two could come near with all its room kept.
std::vector<Prop> propsNear(Vector3 from, Vector3 to) {
    // Where the way may go: between the two, and as far up and aside as it may move.
    Bounds span;
    span.Include(from);
    span.Include(to);
    span = span.Grown(MostSide);
    span.max.y += MostLift;
    std::vector<Prop> near;
    for (const Bounds& obstacle : Service<Airspace>().All()) {
        const Prop prop{obstacle, Airspace::RoomFrom(obstacle, from, to)};
        const Bounds room = prop.Kept();
        const Vector3 low = MaxEach(room.min, span.min), high = MinEach(room.max, span.max);
        if (MinEach(low, high) == low)
            near.push_back(prop);
    }
    return near;
}

bool isOpen(Vector3 from, Vector3 to, const std::vector<Bounds>& obstacles) {
    const float distance = Distance(from, to);
    if (distance > 0 && Physics::SphereCast({from, (to - from) / distance}, Clearance, distance, Layer::Terrain))
        return false;
    for (const Bounds& obstacle : obstacles)
        if (crosses(from, to, obstacle))
            return false;
    return true;
}

/// The pieces of the curve through these points, as many as are tried.
std::vector<Vector3> piecesOf(const std::vector<Vector3>& points) {
    const Path path = Path::CatmullRom(points);
    std::vector<Vector3> ends{points.front()};
    for (int piece = 1; piece <= PiecesTried; ++piece)
        ends.push_back(path.PointAt(static_cast<float>(piece) / PiecesTried));
    return ends;
}

/// How many pieces of the curve through these points meet the ground or the scenery.
int blockedPiecesOf(const std::vector<Vector3>& points, const std::vector<Bounds>& obstacles) {
    const std::vector<Vector3> ends = piecesOf(points);
    int blocked = 0;
    for (std::size_t piece = 1; piece < ends.size(); ++piece)
        blocked += !isOpen(ends[piece - 1], ends[piece], obstacles);
    return blocked;
}

/// Where the middle of the way may move to, from the midpoint: up, and to either side, the smallest moves first.
const std::vector<Vector2>& detours() {
    static const std::vector<Vector2> moves = [] {
        std::vector<Vector2> all;
        for (float lift = Lift; lift <= MostLift; lift += LiftStep)
            for (float side = -MostSide; side <= MostSide; side += SideStep)
                all.push_back({side, lift});
        std::ranges::sort(all, {}, [](Vector2 move) { return std::tuple(move.Length(), Abs(move.x), move.x); });
        return all;
    }();
    return moves;
}

/// The points after the start. The way rises by a metre at its middle over terrain that lies between the two; where
/// it would still meet a hill or the scenery its middle moves further, up or to a side, or the way climbs early and
/// comes down late by as much. It keeps less room only from the props that leave it no way, and when no move clears
/// them all, it takes the one that meets least.
std::vector<Vector3> wayBetween(Vector3 from, Vector3 to) {
    constexpr Vector2 Climbs[] = {{0.25f, 0.75f}, {0.1f, 0.9f}, {0.4f, 0.6f}, {0.25f, 0.9f}, {0.1f, 0.75f}};
    const float distance = Distance(from, to);
    const bool isOverTerrain =
        distance > 0 && Physics::SphereCast({from, (to - from) / distance}, Clearance, distance, Layer::Terrain);
    const Vector3 across = Cross(Vector3::Up, to - from).Flat().Normalized();
    std::vector<Prop> props = propsNear(from, to);
    std::vector<Vector3> best{from, to};
    for (;;) {
        std::vector<Bounds> obstacles;
        for (const Prop& prop : props)
            obstacles.push_back(prop.Kept());
        best = {from, to};
        int leastBlocked = isOverTerrain ? PiecesTried + 1 : blockedPiecesOf(best, obstacles);
        const auto tryWay = [&](std::vector<Vector3> way) {
            if (const int blocked = blockedPiecesOf(way, obstacles); blocked < leastBlocked) {
                best = std::move(way);
                leastBlocked = blocked;
            }
        };
        for (const Vector2 move : detours()) {
            if (leastBlocked == 0)
                break;
            const Vector3 offset = across * move.x + Vector3::Up * move.y;
            tryWay({from, (from + to) / 2 + offset, to});
            for (const Vector2 climb : Climbs)
                if (leastBlocked > 0)
                    tryWay({from, Lerp(from, to, climb.x) + offset, Lerp(from, to, climb.y) + offset, to});
        }
        if (leastBlocked == 0)
            break;
        // The props that the best way meets give up some of their room, the others keep it all; when it meets only
        // the ground, they all do, since less room may open a way around the hill.
        const std::vector<Vector3> ends = piecesOf(best);
        std::vector<Prop*> met;
        for (Prop& prop : props)
            for (std::size_t piece = 1; piece < ends.size(); ++piece)
                if (crosses(ends[piece - 1], ends[piece], prop.Kept())) {
                    met.push_back(&prop);
                    break;
                }
        if (met.empty())
            for (Prop& prop : props)
                met.push_back(&prop);
        bool hasGiven = false;
        for (Prop* prop : met)
            if (prop->given + 1 < std::size(ReachShares)) {
                ++prop->given;
                hasGiven = true;
            }
        if (!hasGiven)
            break;
    }
    best.erase(best.begin());
    return best;
}

} // namespace

float Airspace::ReachOf(const Bounds& obstacle) {
    constexpr float LeastReach = 2.5f;
    return Max(LeastReach, Max(obstacle.Size().x, obstacle.Size().z));
}

float Airspace::RoomFrom(const Bounds& obstacle, Vector3 from, Vector3 to) {
    return Min(ReachOf(obstacle), Min(obstacle.DistanceTo(from), obstacle.DistanceTo(to)) / 2);
}

std::vector<Bounds> Airspace::All() const {
    std::vector<Bounds> all = obstacles;
    for (const Obstruction* obstruction : FindAll<Obstruction>())
        std::ranges::copy(obstruction->WorldBoxes(), std::back_inserter(all));
    return all;
}

std::vector<Bounds> Obstruction::WorldBoxes() const {
    std::vector<Bounds> boxes;
    for (const Bounds& box : _definition.boxes)
        boxes.push_back(box.Transformed(GetTransform().LocalToWorld()));
    return boxes;
}

Task<> DayTransition::Transit(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isImmediately, bool isWithAds) {
    return isImmediately ? switchTask(prevCamera, nextCamera, isWithAds) : flyTask(prevCamera, nextCamera, isWithAds);
}

Task<> DayTransition::switchTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds) {
    prevCamera->SetEnabled(false);
    nextCamera->SetEnabled(true);
    report(*nextCamera);
    _transitionCamera->SetEnabled(false);
    if (isWithAds)
        co_await AdManager::Instance().ShowInterstitialAsync();
}

Task<> DayTransition::flyTask(Ref<Camera> prevCamera, Ref<Camera> nextCamera, bool isWithAds) {
    const Vector3 from = prevCamera->GetTransform().Position(), to = nextCamera->GetTransform().Position();
    _transitionCamera->GetTransform().SetPose(from, prevCamera->GetTransform().Rotation());
    _transitionCamera->SetFieldOfView(prevCamera->FieldOfView());
    prevCamera->SetEnabled(false);
    nextCamera->SetEnabled(false);
    _transitionCamera->SetEnabled(true);
    report(*_transitionCamera);
    co_await NextFrame();

    const float duration = Clamp(Distance(from, to) / MetresPerSecond, MinSeconds, MaxSeconds);
    Transform& flier = _transitionCamera->GetTransform();
    const Lifetime thisFlight;
    const Sequence flight =
        Sequence(thisFlight)
            .Then(
                Tween::MoveAlong(flier, wayBetween(from, to), duration, PathKind::CatmullRom).SetEase(Ease::InOutSine))
            .With(Tween::Rotate(flier, nextCamera->GetTransform().EulerAngles(), duration).SetEase(Ease::InOutSine))
            .With(Tween::FieldOfView(*_transitionCamera, nextCamera->FieldOfView(), duration).SetEase(Ease::InOutSine));
    co_await Delay(duration / 2);
    if (isWithAds) {
        flight.Pause();
        co_await AdManager::Instance().ShowInterstitialAsync();
        flight.Resume();
    }
    co_await Delay(duration / 2);

    nextCamera->SetEnabled(true);
    _transitionCamera->SetEnabled(false);
    report(*nextCamera);
}

void DayTransition::report(Camera& camera) const {
    if (OnCameraChanged)
        OnCameraChanged(camera);
}

} // namespace Keldor::Day
