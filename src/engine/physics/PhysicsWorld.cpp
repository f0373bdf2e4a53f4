/*
 * Keeps a list of placed colliders, sorted by serial, and brings it up to date whenever it is
 * asked for. In the physics stage it runs the simulation, which fills in touches, and adds the
 * trigger overlaps that it finds itself. It then compares them with the touches of the last step
 * to tell components what began, went on or ended. What has changed since the last step gathers in
 * the placements, and is wiped only once the overlaps are found.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Keldor {
namespace {

/// Metres. A longer jump between two fixed steps passes nothing on its way.
constexpr float TeleportDistance = 2.5f;

enum class Phase { Enter, Stay, Exit };

/// Turning an object makes its world scale tremble in the last digits, which is no reason to rebuild its shape.
bool isSameScale(Vector3 a, Vector3 b) {
    // Relative to the size of the scale, so large and small objects are treated alike. A zero
    // scale matches only another zero.
    constexpr float Tolerance = 1e-4f;
    return Distance(a, b) <= Tolerance * a.Length();
}

bool comesBefore(const Touch& a, const Touch& b) {
    return std::tie(a.first, a.second, a.isTrigger) < std::tie(b.first, b.second, b.isTrigger);
}

// The list must be sorted by comesBefore. Only the serials and the trigger flag count, so a touch
// is found whatever its time or point.
const Touch* findIn(const std::vector<Touch>& sorted, const Touch& touch) {
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), touch, comesBefore);
    return found == sorted.end() || comesBefore(touch, *found) ? nullptr : &*found;
}

// Covers where the collider is and where it was at the last step. A box from 4 to 5 on x that
// travelled 3 gives 1 to 5.
Bounds sweptBounds(const PlacedCollider& placed) {
    Bounds box = placed.bounds;
    box.Include(Bounds{box.min - placed.travel, box.max - placed.travel});
    return box;
}

// Pairs of two solids are left out here, and so are the parts of one body. Two colliders without a
// body may still overlap.
bool canOverlap(const PlacedCollider& a, const PlacedCollider& b) {
    return (a.isTrigger || b.isTrigger) && a.volume && b.volume && !(a.body && a.body == b.body);
}

/// When in the last step two colliders that were apart first met, from 0 to 1.
std::optional<float> meetingTime(const PlacedCollider& fixed, const PlacedCollider& mover) {
    // A terrain can only be the one swept against, so the two trade places. This happens once at
    // most, as two terrains give up at once.
    if (mover.volume->IsTerrain())
        return fixed.volume->IsTerrain() ? std::nullopt : meetingTime(mover, fixed);
    // The whole relative motion is given to the mover, while the other stands at its present pose.
    // If one moved 2 and the other came 1 towards it, the path is 3 long, and a hit after 1.5
    // gives 0.5.
    const Vector3 travel = mover.travel - fixed.travel;
    const float length = travel.Length();
    if (length == 0 || !fixed.positionAtLastStep || !mover.positionAtLastStep)
        return {};
    const Ray path{mover.pose.position - travel, travel / length};
    const auto hit = fixed.volume->Sweep(fixed.pose, *mover.volume, mover.pose.rotation, path, length);
    return hit ? std::optional(hit->distance / length) : std::nullopt;
}

struct Listener {
    Ref<Component> component;
    bool isOfFirst = false;
};

/// The running components beside a collider, and those beside its body.
void addListeners(const Collider& collider, bool isFirst, std::vector<Listener>& listeners) {
    // The listeners are gathered before any of them is told, so a callback that switches things
    // off doesn't change who hears of this touch.
    const auto addThoseOf = [&](const SceneObject& object) {
        for (Component* component : object.Components())
            if (component->IsActiveAndEnabled())
                listeners.push_back({component, isFirst});
    };
    addThoseOf(collider.GetObject());
    // A body on the collider's own object is skipped, or its components would hear of the touch
    // twice.
    if (const RigidBody* body = collider.Body(); body && &body->GetObject() != &collider.GetObject())
        addThoseOf(body->GetObject());
}

void tell(Component& component, Phase phase, bool isTrigger, const Collision& other) {
    switch (phase) {
    case Phase::Enter: return isTrigger ? component.OnTriggerEnter(other.collider) : component.OnCollisionEnter(other);
    case Phase::Stay: return isTrigger ? component.OnTriggerStay(other.collider) : component.OnCollisionStay(other);
    case Phase::Exit: return isTrigger ? component.OnTriggerExit(other.collider) : component.OnCollisionExit(other);
    }
}

/// Both sides hear of it, even if the first to hear switches one of them off.
void announce(const Touch& touch, Phase phase) {
    if (!touch.firstCollider || !touch.secondCollider)
        return;
    std::vector<Listener> listeners;
    addListeners(*touch.firstCollider, true, listeners);
    addListeners(*touch.secondCollider, false, listeners);
    for (const Listener& listener : listeners) {
        Guarded([&] {
            // The stored normal points from the second to the first, so it is turned round for
            // listeners of the second. Each side thus gets a normal that points away from the
            // other.
            tell(*listener.component, phase, touch.isTrigger,
                 listener.isOfFirst ? Collision{*touch.secondCollider, touch.point, touch.normal}
                                    : Collision{*touch.firstCollider, touch.point, -touch.normal});
        });
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
    Runtime::Current().AddSystem(Stage::Physics, [this] { step(); });
}

// Defined here because the unique_ptr needs the full Simulation type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // Serials only grow, so adding at the end keeps the list sorted for the binary search in find.
    // A collider enabled again gets a new serial, and counts as a new one in touches.
    _colliders.push_back({.collider = &collider, .serial = ++_lastSerial});
}

void PhysicsWorld::Remove(const Collider& collider) {
    // Sends no exit by itself. Its touches stay in _touches, and the next report finds them gone
    // and announces the end.
    std::erase_if(_colliders, [&](const PlacedCollider& placed) { return placed.collider == &collider; });
}

void PhysicsWorld::Add(RigidBody& body) {
    _simulation->Add(body);
    _haveBodiesChanged = true;
}

void PhysicsWorld::Remove(const RigidBody& body) {
    _simulation->Remove(body);
    _haveBodiesChanged = true;
}

const std::vector<PlacedCollider>& PhysicsWorld::Colliders() {
    // A body that comes or goes can change the owner of colliders that never moved, so all of them
    // look theirs up again, once.
    const bool haveBodiesChanged = std::exchange(_haveBodiesChanged, false);
    for (PlacedCollider& placed : _colliders) {
        const bool hasMoved = placed.transformVersion != placed.collider->GetTransform().Version();
        if (hasMoved)
            place(placed);
        if (hasMoved || haveBodiesChanged) {
            const Ref<RigidBody> body = placed.collider->Body();
            // Changes are only added here, never cleared, so a query between two steps doesn't
            // hide them from the next step.
            placed.isChanged |= body != std::exchange(placed.body, body);
        }
        const bool isTrigger = placed.collider->IsTrigger();
        placed.isChanged |= isTrigger != std::exchange(placed.isTrigger, isTrigger);
    }
    return _colliders;
}

void PhysicsWorld::place(PlacedCollider& placed) {
    const Transform& transform = placed.collider->GetTransform();
    placed.transformVersion = transform.Version();
    placed.isChanged = true;
    // A position that is not finite counts as a zero scale, which leaves the collider without a
    // volume and so out of queries and overlaps.
    const Vector3 scale = IsFinite(transform.Position()) ? transform.WorldScale() : Vector3::Zero;
    if (!placed.volume || !isSameScale(scale, placed.scale)) {
        placed.volume = Volume::Make(placed.collider->Shape(), scale);
        placed.scale = scale;
    }
    if (!placed.volume)
        return;
    placed.pose = placed.volume->PoseOn(transform);
    placed.bounds = placed.volume->BoundsAt(placed.pose);
    // Measured from the last step, not the last call, so several moves in between add up. A
    // collider with no earlier position has travelled nothing.
    const Vector3 travel = placed.pose.position - placed.positionAtLastStep.value_or(placed.pose.position);
    // A move of 2 is kept as travel, while one of 3 counts as a teleport.
    placed.travel = travel.Length() < TeleportDistance ? travel : Vector3::Zero;
}

const PlacedCollider* PhysicsWorld::find(std::uint64_t serial) const {
    const auto found = std::lower_bound(_colliders.begin(), _colliders.end(), serial,
                                        [](const PlacedCollider& placed, auto key) { return placed.serial < key; });
    return found != _colliders.end() && found->serial == serial ? &*found : nullptr;
}

void PhysicsWorld::step() {
    std::vector<Touch> touches;
    // The first call takes in what moved since the last step, and the second what the simulation
    // moved.
    if (_simulation->Step(Colliders(), touches))
        Colliders();
    findOverlaps(touches);
    for (PlacedCollider& placed : _colliders) {
        if (!std::exchange(placed.isChanged, false))
            continue;
        // Without a volume the old position is dropped, so a collider that is scaled up again
        // doesn't sweep in from where it vanished.
        placed.positionAtLastStep = placed.volume ? std::optional(placed.pose.position) : std::nullopt;
        placed.travel = {};
    }
    // Comes last, as its callbacks may add or remove colliders, which would upset the loops above.
    report(std::move(touches));
}

void PhysicsWorld::findOverlaps(std::vector<Touch>& touches) const {
    // What stood still on both sides overlaps as it did.
    for (const Touch& touch : _touches) {
        const PlacedCollider *first = find(touch.first), *second = find(touch.second);
        if (touch.isTrigger && !touch.isPassing && first && second && !first->isChanged && !second->isChanged)
            touches.push_back(touch);
    }
    for (const PlacedCollider& mover : _colliders) {
        if (!mover.isChanged)
            continue;
        const Bounds region = sweptBounds(mover);
        for (const PlacedCollider& other : _colliders) {
            // When both have moved, the pair is handled from the lower serial only: 3 meets 5, and
            // 5 then skips 3. This also keeps a collider from meeting itself.
            const bool isDone = other.isChanged && other.serial <= mover.serial;
            if (isDone || !canOverlap(mover, other) || !Overlap(region, sweptBounds(other)))
                continue;
            Touch touch{Min(mover.serial, other.serial), Max(mover.serial, other.serial), true};
            // A pair already in touch has no new meeting to time. With no time found, the touch
            // counts as met at the end of the step.
            const std::optional<float> time = findIn(_touches, touch) ? std::nullopt : meetingTime(other, mover);
            touch.time = time.value_or(1);
            touch.isPassing = !other.volume->Overlaps(other.pose, *mover.volume, mover.pose);
            // A pair that met and parted within the step is still recorded, so it gets its enter
            // now, and its exit in the next step unless they overlap by then.
            if (time || !touch.isPassing)
                touches.push_back(touch);
        }
    }
}

void PhysicsWorld::report(std::vector<Touch> touches) {
    // A pair may have touched at several points and times: the first counts.
    std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) {
        // Puts the earliest touch of each pair first, which is the one that unique keeps.
        return comesBefore(a, b) || (!comesBefore(b, a) && a.time < b.time);
    });
    // Enough for sorted neighbours, where the second can't come before the first.
    const auto isSamePair = [](const Touch& a, const Touch& b) { return !comesBefore(a, b); };
    touches.erase(std::unique(touches.begin(), touches.end(), isSamePair), touches.end());
    const auto isPresent = [this](const Touch& touch) { return find(touch.first) && find(touch.second); };
    std::erase_if(touches, [&](const Touch& touch) { return !isPresent(touch); });

    std::vector<Touch> begun, kept;
    for (Touch& touch : touches) {
        // Stored in the touch, so that an exit can still reach both sides after a serial has left
        // the list.
        touch.firstCollider = find(touch.first)->collider;
        touch.secondCollider = find(touch.second)->collider;
        (findIn(_touches, touch) ? kept : begun).push_back(touch);
    }
    // Runs while _touches still holds the last step, before the new list replaces it.
    for (const Touch& touch : _touches)
        if (!findIn(touches, touch))
            announce(touch, Phase::Exit);

    // A callback may switch a collider off: what it would have met later in the step then never happened.
    _touches = kept;
    // Enters are told in the order they happened: a meeting at 0.2 goes before one at 0.7,
    // whatever the serials.
    std::sort(begun.begin(), begun.end(),
              [](const Touch& a, const Touch& b) { return a.time != b.time ? a.time < b.time : comesBefore(a, b); });
    for (const Touch& touch : begun) {
        // A touch dropped here is never remembered, so it gets no exit either. One that was
        // entered is stored in its sorted place before its callbacks run.
        if (isPresent(touch)) {
            _touches.insert(std::lower_bound(_touches.begin(), _touches.end(), touch, comesBefore), touch);
            announce(touch, Phase::Enter);
        }
    }
    for (const Touch& touch : kept)
        if (isPresent(touch))
            announce(touch, Phase::Stay);
}

} // namespace Keldor
