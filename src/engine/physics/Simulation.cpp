/*
 * Moves the falling bodies with Bullet, one fixed step at a time, and reports which solid
 * colliders touch. A step first brings Bullet's objects in line with the engine: falling bodies
 * collect their colliders through Offer and take over changes in Prepare, while the other solid
 * colliders become obstacles kept by serial. The fastest body then decides how many substeps
 * Bullet runs, touches are gathered after each one, and poses and velocities go back to the owners
 * at the end. Each Bullet object points at its list of parts, through which a contact finds the
 * serial of its collider.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <map>
#include <stdexcept>
#include <utility>

namespace Keldor {
namespace {

/// Metres from the origin. A body that falls out of this comes to rest.
constexpr float WorldReach = 2000;
constexpr int MaxSolids = 8192;
// Caps the cost of one fixed step, however fast a body goes.
constexpr int MaxSubsteps = 64;
/// Metres. Bullet sees a contact coming from this far.
constexpr float ContactReach = 0.02f;
/// Metres. Nearer than this, two solids touch even if neither pushes.
constexpr float RestingGap = 0.004f;
// Radians a second, three full turns. applyDrag slows faster spins down to it.
constexpr float MaxTurnRate = Radians(1080);
/// A body that stays slower than these, in metres and radians a second, falls asleep.
constexpr float SleepSpeed = 0.05f, SleepTurnRate = 0.1f;
// Kilograms. Bullet takes a mass of zero to mean a static object, so takeState raises the mass to
// at least this.
constexpr float LeastMass = 1e-4f;

/// A solid collider within one of Bullet's objects.
struct Part {
    std::uint64_t serial;
    // Shared, so the Bullet shape inside lives as long as a part refers to it.
    std::shared_ptr<const Volume> volume;
    // In the world for an Obstacle, relative to the owner's object for a SimulatedBody.
    RigidPose pose;
};

// Tells whether a part can stay as it is in a body's shape. Relative poses are worked out anew for
// each step, and without a tolerance their rounding would rebuild the shape again and again. The
// dot product is taken without its sign because q and -q are the same rotation; the cosine is of
// half the angle, so about half a degree passes.
bool isNear(const Part& a, const Part& b) {
    constexpr float Metres = 1e-3f, LeastCosine = 1 - 1e-5f;
    return a.serial == b.serial && a.volume == b.volume && Distance(a.pose.position, b.pose.position) < Metres &&
           Abs(Dot(a.pose.rotation, b.pose.rotation)) > LeastCosine;
}

// Bullet multiplies movement by this for each axis: with y frozen it is (1, 0, 1).
btVector3 freedomOf(FrozenAxes frozen) {
    return ToBullet(Vector3(!frozen.x, !frozen.y, !frozen.z));
}

// Bullet keeps these for a whole object, so a body with several colliders has one surface.
void giveSurface(btCollisionObject& object, const Collider& collider) {
    object.setFriction(collider.Friction());
    object.setRestitution(collider.Bounce());
}

/// The serial of the collider that a contact names by its index within an object.
std::uint64_t serialAt(const btCollisionObject& object, int index) {
    // Obstacle and SimulatedBody both leave a vector of Part here, and the cast relies on it.
    const auto& parts = *static_cast<const std::vector<Part>*>(object.getUserPointer());
    // For a shape that is no compound, Bullet's index is -1 or the number of a triangle. Such an
    // object has a single part, and the clamp leads to it. The list is not empty here, since a
    // body without parts collides with nothing.
    return parts[Clamp(index, 0, static_cast<int>(parts.size()) - 1)].serial;
}

class BulletWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Has to be called before an object is added. The broad phase is made for the same number of
    // objects.
    void RequireRoom() const {
        if (getNumCollisionObjects() >= MaxSolids)
            throw std::length_error("There are too many solid colliders.");
    }

private:
    /// Obstacles are given their velocity for the whole step; Bullet would work it out anew for each substep.
    void saveKinematicState(btScalar) override {}
};

/// A solid collider that physics does not move.
class Obstacle {
public:
    Obstacle(BulletWorld& world, const PlacedCollider& placed)
        : _world(world),
          _parts{{placed.serial, placed.volume, placed.pose}},
          _object(0, nullptr, &placed.volume->BulletShape()) {
        world.RequireRoom();
        _object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        _object.setWorldTransform(ToBullet(placed.pose));
        _object.setUserPointer(&_parts);
        // An awake kinematic object would keep waking the bodies that rest on it. Waking them is
        // left to wakeAround, which runs when an obstacle really changes.
        _object.forceActivationState(ISLAND_SLEEPING);
        giveSurface(_object, *placed.collider);
        // With these filters an obstacle meets bodies, which are in the default group, but not
        // other obstacles.
        world.addCollisionObject(&_object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    }
    // Bullet holds the addresses of _object and _parts, so an obstacle must stay where it was
    // built.
    Obstacle(const Obstacle&) = delete;
    ~Obstacle() { _world.removeCollisionObject(&_object); }

    // Compares the volumes by address, so an equal shape in a new Volume counts as a different
    // one.
    bool HasShapeOf(const PlacedCollider& placed) const { return _parts[0].volume == placed.volume; }
    bool StandsAt(const PlacedCollider& placed) const { return _parts[0].pose == placed.pose; }
    Bounds WorldBounds() const { return _parts[0].volume->BoundsAt(_parts[0].pose); }

    void MoveTo(const RigidPose& pose) {
        _parts[0].pose = pose;
        _object.setWorldTransform(ToBullet(pose));
        // Bullet is told to skip the boxes of sleeping objects, and obstacles sleep, so the box
        // has to be refreshed by hand.
        _world.updateSingleAabb(&_object);
    }
    void SetVelocity(Vector3 velocity) { _object.setLinearVelocity(ToBullet(velocity)); }

    // Set by matchColliders for each obstacle it meets in a step, and taken back when it drops
    // those without the mark.
    bool isWanted = true;

private:
    BulletWorld& _world;
    // Holds one part, in a vector because serialAt expects the same type from every object.
    std::vector<Part> _parts;
    btRigidBody _object;
};

// Zero for an object without a parent.
int depthOf(const Transform& transform) {
    return transform.Parent() ? depthOf(*transform.Parent()) + 1 : 0;
}

} // namespace

/// Bullet's side of a body that is not kinematic. Bullet's origin for it is its centre of mass.
class SimulatedBody {
public:
    // Starts with an empty shape and outside the world; the first Prepare gives it its colliders
    // and adds it.
    SimulatedBody(BulletWorld& world, RigidBody& owner) : _world(world), _owner(owner), _object(1, nullptr, &_none) {
        _object.setUserPointer(&_parts);
        // Otherwise addRigidBody would replace the gravity that takeState has set just before with
        // that of the world.
        _object.setFlags(BT_DISABLE_WORLD_GRAVITY);
        _object.setSleepingThresholds(SleepSpeed, SleepTurnRate);
    }
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody() { leaveWorld(); }

    RigidBody& Owner() const { return _owner; }
    bool IsAwake() const { return _object.isActive(); }
    void Wake() { _object.activate(); }

    Bounds WorldBounds() const {
        btVector3 min, max;
        _object.getAabb(min, max);
        return {FromBullet(min), FromBullet(max)};
    }

    /// Names one of its colliders for the coming step.
    void Offer(const PlacedCollider& placed) {
        if (_offered.empty())
            giveSurface(_object, *placed.collider);
        // With the object at x = 5 and the collider at x = 7, neither of them turned, the part is
        // posed at x = 2.
        _offered.push_back({placed.serial, placed.volume, objectPose().Inverse() * placed.pose});
    }

    /// Takes over what code has changed since the last step. Gives whether it has been moved or reshaped.
    bool Prepare() {
        // Parts are compared in order, so the same colliders offered in another order also rebuild
        // the shape.
        const bool isReshaped =
            !_shape || !std::equal(_parts.begin(), _parts.end(), _offered.begin(), _offered.end(), isNear);
        // WriteBack notes the version after its own change, so a difference here means that
        // something else has moved the object.
        const bool isMoved = isReshaped || _transformVersion != _owner.GetTransform().Version();
        if (isReshaped)
            reshape();
        // Not before reshape, which copies the list. Offer takes an empty list to mean that the
        // first collider is coming.
        _offered.clear();
        // An unturned object at y = 2 with its centre of mass at 0.5 puts Bullet's origin at y =
        // 2.5; WriteBack takes the 0.5 off again.
        if (isMoved)
            _object.setCenterOfMassTransform(ToBullet(objectPose() * RigidPose{_centerOfMass}));
        // The exchange stands first so that the flag is cleared even when the body has moved too.
        if (std::exchange(_owner._isChanged, false) || isMoved) {
            // Before takePushes, since this overwrites the velocity that the impulses add to and
            // sets the mass that divides them.
            takeState();
            takePushes();
            Wake();
        }
        if (isReshaped) {
            _world.RequireRoom();
            // With a mask of zero a body without colliders still falls, but meets nothing.
            _world.addRigidBody(&_object, btBroadphaseProxy::DefaultFilter,
                                _parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
        }
        // Noted before the step, because a body that falls asleep during it has still moved and
        // must be written back.
        _isStepping = IsAwake();
        if (_isStepping)
            applyDrag();
        return isMoved;
    }

    /// Metres that its fastest point may cover in the coming step.
    float Stride() const {
        // A turn moves the farthest point at the turn rate times the radius, so the sum is the
        // most that any point can do. Gravity is counted in even for a body without it, which just
        // makes the estimate larger.
        const float speed = _object.getLinearVelocity().length() + _object.getAngularVelocity().length() * _radius;
        return (speed + Physics::Gravity * Time::FixedDelta) * Time::FixedDelta;
    }
    /// Sunk into a surface as far as its middle, it would be pushed out on the wrong side.
    float SafeStride() const { return Max(_leastHalfSize, ContactReach) / 2; }

    // A body woken after its own Prepare, by a neighbour or by a contact, is not marked as
    // stepping but is awake by now.
    bool HasMoved() const { return _isStepping || IsAwake(); }

    void WriteBack() {
        const RigidPose pose = FromBullet(_object.getWorldTransform()) * RigidPose{-_centerOfMass};
        _owner.GetTransform().SetPose(pose.position, pose.rotation);
        // Comes before the velocity is read, so that the owner is told it rests.
        if (pose.position.y < -WorldReach)
            _object.setActivationState(ISLAND_SLEEPING);
        const float liveliness = IsAwake() ? 1 : 0;
        // Written past _isChanged, or the next Prepare would take the body's own movement for a
        // change made by code.
        _owner._state.velocity = FromBullet(_object.getLinearVelocity()) * liveliness;
        // Degrees(1) is the factor from radians to degrees, so this converts the turn and clears
        // it for a sleeping body at once.
        _owner._state.angularVelocity = FromBullet(_object.getAngularVelocity()) * Degrees(liveliness);
        // Read after SetPose, or this very write would look like a teleport in the next step.
        _transformVersion = _owner.GetTransform().Version();
    }

private:
    RigidPose objectPose() const { return {_owner.GetTransform().Position(), _owner.GetTransform().Rotation()}; }

    void leaveWorld() {
        if (_object.isInWorld())
            _world.removeRigidBody(&_object);
    }

    // Rebuilds the shape around the centre of mass, where each part counts by the bulk of its box:
    // bulks of 1 at x = 0 and 3 at x = 4 balance at x = 3. The body is left outside the world, and
    // Prepare adds it again once its mass and velocity are set.
    void reshape() {
        leaveWorld();
        _parts = _offered;
        Vector3 moment;
        float total = 0;
        _leastHalfSize = Infinity;
        for (const Part& part : _parts) {
            const Vector3 half = part.volume->HalfSize();
            const float bulk = half.x * half.y * half.z;
            moment += part.pose.position * bulk;
            total += bulk;
            _leastHalfSize = Min(Min(_leastHalfSize, half.x), Min(half.y, half.z));
        }
        // The total is zero for a body without colliders, which then turns about the object's
        // origin.
        _centerOfMass = total > 0 ? moment / total : Vector3::Zero;

        // Destroys the old compound, so the body must have left the world by now. Passing false
        // leaves out Bullet's tree over the children.
        _shape = std::make_unique<btCompoundShape>(false);
        // The compound does not own its children; _parts keeps them alive.
        for (const Part& part : _parts)
            _shape->addChildShape(ToBullet(RigidPose{-_centerOfMass} * part.pose), &part.volume->BulletShape());
        _object.setCollisionShape(_shape.get());
        _radius = _shape->getAngularMotionDisc();
    }

    void takeState() {
        const RigidBody::Definition& state = _owner._state;
        const float mass = Max(state.mass, LeastMass);
        // Stands in for a body without colliders, which has no shape to work an inertia out from.
        btVector3 inertia(mass, mass, mass);
        if (!_parts.empty())
            _shape->calculateLocalInertia(mass, inertia);
        // The drag also resists the turn that contacts add during the step, so a very high one stops a ball on a slope.
        _object.setMassProps(mass, inertia * dragDivisor(state.angularDrag));
        // Turns the inertia into world axes by the current rotation, so the pose must be set
        // before takeState runs.
        _object.updateInertiaTensor();
        _object.setGravity({0, state.usesGravity ? -Physics::Gravity : 0, 0});
        _object.setLinearFactor(freedomOf(state.frozenPosition));
        _object.setAngularFactor(freedomOf(state.frozenRotation));
        // Bullet applies the factor to forces and impulses, not to a velocity set directly, so a
        // frozen axis is cleared here.
        _object.setLinearVelocity(ToBullet(state.velocity) * _object.getLinearFactor());
        _object.setAngularVelocity(ToBullet(state.angularVelocity) * Radians(1) * _object.getAngularFactor());
    }

    void takePushes() {
        // Empties the owner's list, so each push acts just once.
        const RigidBody::Pushes pushes = std::exchange(_owner._pushes, {});
        _object.applyCentralImpulse(ToBullet(pushes.impulse));
        // Bullet wants the point relative to the centre of mass; away from it the impulse also
        // turns the body.
        for (const auto& [impulse, position] : pushes.placed)
            _object.applyImpulse(ToBullet(impulse), ToBullet(position) - _object.getCenterOfMassPosition());
    }

    // Dividing never reverses a velocity, however large the drag, as multiplying by 1 - drag *
    // time could. A negative drag counts as none.
    static float dragDivisor(float drag) { return 1 + Max(drag, 0) * Time::FixedDelta; }

    // Runs once for the whole fixed step, however many substeps follow.
    void applyDrag() {
        _object.setLinearVelocity(_object.getLinearVelocity() / dragDivisor(_owner._state.drag));
        const btVector3 turn = _object.getAngularVelocity();
        // The larger divisor wins. With little drag, a spin at twice MaxTurnRate is divided by 2
        // and ends at the limit.
        _object.setAngularVelocity(turn / Max(dragDivisor(_owner._state.angularDrag), turn.length() / MaxTurnRate));
    }

    BulletWorld& _world;
    RigidBody& _owner;
    /// Posed from its object.
    std::vector<Part> _parts, _offered;
    btEmptyShape _none;
    std::unique_ptr<btCompoundShape> _shape;
    // Declared after the shapes it points at, so it is destroyed before them.
    btRigidBody _object;
    // From the object's origin, along the object's own axes.
    Vector3 _centerOfMass;
    float _leastHalfSize = 0, _radius = 0;
    unsigned _transformVersion = 0;
    bool _isStepping = false;
};

// Members are destroyed in reverse order, which matters here: bodies and obstacles take themselves
// out of the world, and the world needs the solver, broad phase and dispatcher it was made with.
struct Simulation::Scene {
    Scene() {
        dispatcher.setDispatcherFlags(0); // ContactReach holds for shapes of every size.
        world.setForceUpdateAllAabbs(false);
        // Both callbacks are globals of Bullet, and every Scene sets them alike. Frictions of 0.2
        // and 0.6 give 0.4; Bullet by itself would multiply them.
        gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return (a->getFriction() + b->getFriction()) / 2;
        };
        // The bouncier side decides: 0 against 0.8 gives 0.8, where a product would give no
        // bounce.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return Max(a->getRestitution(), b->getRestitution());
        };
    }

    /// The pools overflow to the heap, so they need not be of Bullet's several megabytes.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }

    // Null for a body that has no Bullet side, such as one added since the last step.
    SimulatedBody* Find(const RigidBody* owner) const {
        for (const auto& body : bodies)
            if (&body->Owner() == owner)
                return body.get();
        return nullptr;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    /// Bullet's tree of boxes is arranged by memory address, which would make two runs differ. This one is not.
    bt32BitAxisSweep3 broadPhase{ToBullet(Vector3::All(-WorldReach)), ToBullet(Vector3::All(WorldReach)), MaxSolids,
                                 nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    BulletWorld world{&dispatcher, &broadPhase, &solver, &configuration};
    /// By serial.
    std::map<std::uint64_t, Obstacle> obstacles;
    // Held by pointer, since Bullet keeps the addresses of their members while the vector grows
    // and shrinks.
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
};

Simulation::Simulation() = default;
Simulation::~Simulation() = default;

// Bullet gets to know the body in the next Step, through matchBodies.
void Simulation::Add(RigidBody& body) {
    _bodies.push_back(&body);
}

// Has to be called before the body is destroyed, since both lists refer to it directly.
void Simulation::Remove(const RigidBody& body) {
    std::erase(_bodies, &body);
    if (const SimulatedBody* simulated = _scene ? _scene->Find(&body) : nullptr) {
        // Done while the bounds can still be read, so that whatever rests on the body starts to
        // fall.
        wakeAround(simulated->WorldBounds());
        std::erase_if(_scene->bodies, [&](const auto& other) { return other.get() == simulated; });
    }
}

bool Simulation::Step(const std::vector<PlacedCollider>& colliders, std::vector<Touch>& touches) {
    matchBodies();
    if (!_scene)
        return false;
    matchColliders(colliders);
    // Needs the colliders that matchColliders has just offered. The bounds are taken before
    // Prepare moves the body, so that sleepers at its old place wake.
    for (const auto& body : _scene->bodies)
        if (const Bounds before = body->WorldBounds(); body->Prepare())
            wakeAround(before);

    // With every body asleep Bullet is not run, but the contacts it still holds are reported, so
    // resting objects go on touching.
    if (std::none_of(_scene->bodies.begin(), _scene->bodies.end(), [](const auto& body) { return body->IsAwake(); })) {
        collectTouches(0, touches);
        return false;
    }
    const int count = countSubsteps(colliders);
    for (int substep = 0; substep < count; ++substep) {
        // With a limit of zero Bullet advances by exactly the time given, without splitting it up
        // or saving a remainder.
        _scene->world.stepSimulation(Time::FixedDelta / count, 0);
        // The time is the share of the fixed step at which the substep began: 0, 0.25, 0.5 and
        // 0.75 for four. A pair that stays in contact is added once for each substep.
        collectTouches(static_cast<float>(substep) / count, touches);
    }
    writeBack();
    return true;
}

void Simulation::matchBodies() {
    const auto isKinematic = [](const RigidBody* body) { return body->IsKinematic(); };
    // Also true for an empty list, so the scene goes when the last body is removed.
    if (std::all_of(_bodies.begin(), _bodies.end(), isKinematic))
        return _scene.reset();
    if (!_scene)
        _scene = std::make_unique<Scene>();
    // Comes before matchColliders, which turns the colliders of a body that has become kinematic
    // into obstacles.
    std::erase_if(_scene->bodies, [](const auto& body) { return body->Owner().IsKinematic(); });
    for (RigidBody* body : _bodies)
        if (!body->IsKinematic() && !_scene->Find(body))
            _scene->bodies.push_back(std::make_unique<SimulatedBody>(_scene->world, *body));
}

void Simulation::matchColliders(const std::vector<PlacedCollider>& colliders) {
    auto& obstacles = _scene->obstacles;
    for (const PlacedCollider& placed : colliders) {
        if (!placed.volume || placed.isTrigger)
            continue;
        // A collider of a falling body is a part of it and no obstacle. Terrain is left out there,
        // since Bullet's triangle meshes are made for objects that do not fall.
        if (placed.body && !placed.body->IsKinematic()) {
            if (SimulatedBody* body = _scene->Find(placed.body.Get()); body && !placed.volume->IsTerrain())
                body->Offer(placed);
            continue;
        }
        // A changed shape takes a new object, which try_emplace makes below, so that no contacts
        // of the old shape remain.
        if (const auto old = obstacles.find(placed.serial); old != obstacles.end() && !old->second.HasShapeOf(placed)) {
            wakeAround(old->second.WorldBounds());
            obstacles.erase(old);
        }
        const auto [entry, isNew] = obstacles.try_emplace(placed.serial, _scene->world, placed);
        Obstacle& obstacle = entry->second;
        // Wakes sleepers at the old place before the move, and at the new place after it.
        if (isNew || !obstacle.StandsAt(placed)) {
            wakeAround(obstacle.WorldBounds());
            obstacle.MoveTo(placed.pose);
            wakeAround(placed.bounds);
        }
        // A kinematic body that travels 0.1 metres in a step of 0.02 seconds pushes at 5 metres a
        // second. A collider without a body is teleported and gives no push.
        obstacle.SetVelocity(placed.body ? placed.travel / Time::FixedDelta : Vector3::Zero);
        obstacle.isWanted = true;
    }
    for (auto entry = obstacles.begin(); entry != obstacles.end();) {
        if (std::exchange(entry->second.isWanted, false)) {
            ++entry;
        } else {
            wakeAround(entry->second.WorldBounds());
            entry = obstacles.erase(entry);
        }
    }
}

void Simulation::wakeAround(const Bounds& bounds) {
    // A resting body may stand a little off its support, so boxes that just miss each other count
    // too.
    const Bounds region = Grown(bounds, Vector3::All(ContactReach));
    for (const auto& body : _scene->bodies)
        if (!body->IsAwake() && Overlap(region, body->WorldBounds()))
            body->Wake();
}

/// Enough that no body goes further in one than it safely can. A body with nothing near it may go as far as it likes.
int Simulation::countSubsteps(const std::vector<PlacedCollider>& colliders) const {
    float count = 1;
    for (const auto& body : _scene->bodies) {
        const float needed = body->Stride() / body->SafeStride();
        // Searching the colliders is the costly part, so it is left to bodies that would raise the
        // count. The negated test also skips a NaN.
        if (!body->IsAwake() || !(needed > count))
            continue;
        const Bounds region = Grown(body->WorldBounds(), Vector3::All(body->Stride()));
        const auto isInTheWay = [&](const PlacedCollider& placed) {
            return placed.volume && !placed.isTrigger && placed.body.Get() != &body->Owner() &&
                   Overlap(region, placed.bounds);
        };
        // A ball of radius 0.5 with a stride of 0.6 needs 0.6 / 0.25 = 2.4, which becomes 3
        // substeps.
        if (std::any_of(colliders.begin(), colliders.end(), isInTheWay))
            count = Min(needed, MaxSubsteps);
    }
    return static_cast<int>(std::ceil(count));
}

void Simulation::collectTouches(float time, std::vector<Touch>& touches) const {
    for (int i = 0; i < _scene->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_scene->dispatcher.getManifoldByIndexInternal(i);
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& contact = manifold.getContactPoint(c);
            // Bullet also keeps points that are merely close. One counts when it lies within
            // RestingGap or has pushed in this substep.
            if (contact.getDistance() > RestingGap && contact.getAppliedImpulse() <= 0)
                continue;
            const std::uint64_t a = serialAt(*manifold.getBody0(), contact.m_index0);
            const std::uint64_t b = serialAt(*manifold.getBody1(), contact.m_index1);
            // The lower serial goes first, so a pair looks the same whichever way round Bullet
            // holds it. Bullet's normal points from its second object to its first and is flipped
            // along with the pair, so here it points towards `first`.
            touches.push_back({.first = Min(a, b),
                               .second = Max(a, b),
                               .point = FromBullet(contact.getPositionWorldOnB()),
                               .normal = FromBullet(contact.m_normalWorldOnB) * (a < b ? 1 : -1),
                               .time = time});
            // The first point that counts stands for the whole manifold.
            break;
        }
    }
}

void Simulation::writeBack() {
    // Parents first, since moving one moves its children.
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < _scene->bodies.size(); ++i)
        if (_scene->bodies[i]->HasMoved())
            order.emplace_back(depthOf(_scene->bodies[i]->Owner().GetTransform()), i);
    // Sorts by depth and then by index, so bodies of equal depth keep a fixed order.
    std::sort(order.begin(), order.end());
    for (const auto& [depth, index] : order)
        _scene->bodies[index]->WriteBack();
}

} // namespace Keldor
