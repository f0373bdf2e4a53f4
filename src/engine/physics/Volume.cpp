/*
 * Builds Bullet shapes from collider shapes with the scale worked in, and answers raycasts, sweeps
 * and overlap tests on them without a physics world. Raycasts and sweeps move into the volume's
 * own space, clip the path to a grown box with pass, and then, for most shapes, close in on the
 * surface with advance. Terrain is searched through a tree of its triangles, which volumes of the
 * same mesh share through a locked cache. A negative distance marks an overlap at the start, and
 * outOfSpaceOf drops such hits.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <mutex>

namespace Keldor {
namespace {

/// Below this an object counts as scaled to zero.
constexpr float LeastScale = 1e-4f;
/// Metres. Flatter shapes are thickened to it.
constexpr float LeastHalfSize = 0.001f;
/// Metres by which Bullet rounds the edges of boxes and hulls.
constexpr float EdgeRounding = 0.003f;
/// Metres. Nearer than this, two surfaces touch.
constexpr float TouchingGap = 1e-4f;

Vector3 absolute(Vector3 v) {
    return MaxEach(v, -v);
}
float largest(Vector3 v) {
    return Max(v.x, Max(v.y, v.z));
}

/// The stretch of a ray that lies in a box.
struct Passage {
    // Distances along the ray.
    float enter = 0, leave = 0;
    /// Of the face it enters by; zero when it starts inside.
    Vector3 normal;
};

// Clips the ray by each pair of faces in turn, keeping the latest entry and the earliest exit; it
// misses when the entry comes after the exit. From x = -3 along +x, a box from -1 to 1 is entered
// at 2 and left at 4, with the normal along -x.
std::optional<Passage> pass(const Ray& ray, float maxDistance, const Bounds& box) {
    Passage passage{0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], speed = ray.direction[axis];
        // Parallel to these two faces, the ray is between them all along or not at all, and there
        // is nothing to divide by.
        if (speed == 0) {
            if (origin < box.min[axis] || origin > box.max[axis])
                return {};
            continue;
        }
        const float toMin = (box.min[axis] - origin) / speed, toMax = (box.max[axis] - origin) / speed;
        // Equality counts, so a ray that starts right on a face still gets its normal. From
        // inside, the entries are negative and the normal stays zero.
        if (const float enter = Min(toMin, toMax); enter >= passage.enter) {
            passage.enter = enter;
            passage.normal = {};
            passage.normal[axis] = -Sign(speed);
        }
        passage.leave = Min(passage.leave, Max(toMin, toMax));
    }
    return passage.enter <= passage.leave ? std::optional(passage) : std::nullopt;
}

// Callers must have ruled out terrain, whose shape is not convex.
const btConvexShape& asConvex(const btCollisionShape& shape) {
    return static_cast<const btConvexShape&>(shape);
}

/// The point of `fixed`, which stands at the origin, nearest to `mover`. The distance is negative in an overlap.
SurfaceHit nearest(const btConvexShape& fixed, const btConvexShape& mover, const RigidPose& moverPose) {
    btVoronoiSimplexSolver simplex;
    // Takes over in an overlap, where the simplex search alone cannot measure a depth.
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    // The mover goes in as A and `fixed` as B, because Bullet gives the point and the normal on B,
    // with the normal pointing towards A.
    input.m_transformA = ToBullet(moverPose);
    input.m_transformB.setIdentity();
    btPointCollector result;
    btGjkPairDetector(&mover, &fixed, &simplex, &depth).getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) // Only an overlap too even to have a way out gives none.
        return {-1};
    return {result.m_distance, FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld)};
}

/// Steps `mover` along the path, each time as far as the plane between the two allows. A hit at a negative distance
/// tells that they overlap at the start.
std::optional<SurfaceHit> advance(const btConvexShape& fixed, const btConvexShape& mover, Quaternion rotation,
                                  const Ray& path, const Passage& passage) {
    // A path that is not settled after this many steps counts as a miss.
    constexpr int MaxSteps = 32;
    float distance = passage.enter;
    Vector3 normal = passage.normal;
    for (int step = 0; step < MaxSteps && distance <= passage.leave; ++step) {
        const SurfaceHit gap = nearest(fixed, mover, {path.PointAt(distance), rotation});
        // Contact at the very start is reported as -1, like an overlap. When a step ends in an
        // overlap the normal from before it is kept, at first that of the box face, since the
        // shortest way out of an overlap need not face the path.
        if (gap.distance <= TouchingGap)
            return SurfaceHit{distance > 0 ? distance : -1, gap.point, gap.distance < 0 ? normal : gap.normal};
        normal = gap.normal;
        // The part of each metre travelled that closes the gap. At zero or less the mover never
        // crosses the plane between the two, and as both are convex it cannot hit further on.
        const float closingSpeed = -Dot(path.direction, normal);
        if (closingSpeed <= 0)
            return {};
        // Aims for half of TouchingGap before the plane, so that the next test finds a touch
        // rather than an overlap. For a gap of 1 metre and a closing speed of 0.5 this goes almost
        // 2 metres.
        distance += (gap.distance - TouchingGap / 2) / closingSpeed;
    }
    return {};
}

// Hands each triangle that Bullet finds near the region to `visit`, as a convex shape with its
// box. Both last only for that call. The region is in the volume's own space, with the scale
// applied.
template <class Visit>
void visitTriangles(const btCollisionShape& terrain, const Bounds& region, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle beyond the surface of the mesh.
            triangle.setMargin(0);
            Bounds box;
            for (int i = 0; i < 3; ++i)
                box.Include(FromBullet(corners[i]));
            visit(triangle, box);
        }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(terrain).processAllTriangles(&callback, ToBullet(region.min),
                                                                    ToBullet(region.max));
}

struct NearestFrontFace : btTriangleRaycastCallback {
    NearestFrontFace(Vector3 from, Vector3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}
    // Bullet takes the returned fraction as the new end of the ray, so later calls are for nearer
    // faces and the last normal stored is that of the nearest.
    btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
        normal = FromBullet(faceNormal);
        return fraction;
    }
    std::optional<Vector3> normal;
};

// A pose has no scale, so distances along the ray stay as they are.
Ray intoSpaceOf(const RigidPose& pose, const Ray& ray) {
    const Quaternion back = pose.rotation.Inverse();
    return {back * (ray.origin - pose.position), back * ray.direction};
}

// Hits with a negative distance end here: what overlaps at the start gives no hit.
std::optional<SurfaceHit> outOfSpaceOf(const RigidPose& pose, const std::optional<SurfaceHit>& hit) {
    if (!hit || hit->distance < 0)
        return {};
    return SurfaceHit{hit->distance, pose.position + pose.rotation * hit->point, pose.rotation * hit->normal};
}

} // namespace

Bounds Grown(const Bounds& box, Vector3 margin) {
    return {box.min - margin, box.max + margin};
}

// Boxes that merely share a face overlap as well.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

/// The search tree over a terrain's mesh.
struct Volume::Triangles {
    explicit Triangles(const MeshPtr& mesh) : source(mesh) {
        for (const auto& indices : mesh->submeshes) {
            // An index beyond the positions throws instead of reading past them.
            const auto corner = [&](std::size_t i) { return ToBullet(mesh->positions.at(indices[i])); };
            // Indices left over after the last whole triangle are ignored.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                list.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
        // Made after the list is full, since the tree is built from the triangles present at this
        // moment and keeps pointing at the list.
        tree.emplace(&list, true);
    }

    // Weak, so that the cache does not keep a mesh alive.
    std::weak_ptr<const Mesh> source;
    btTriangleMesh list;
    std::optional<btBvhTriangleMeshShape> tree;
};

/// A tree takes milliseconds to build, so it lasts as long as its mesh. A mesh never changes, so one tree serves the
/// whole program, and a worker may build it ahead.
struct Volume::TriangleCache {
    static std::shared_ptr<Triangles> Of(const MeshPtr& mesh) {
        static TriangleCache cache;
        // Held while a tree is being built too, so a second thread asking for the same mesh waits
        // for that tree and does not build its own.
        const std::scoped_lock lock(cache.guard);
        // Only the cache's share is given up here; a volume that took the tree holds its own.
        std::erase_if(cache.entries, [](const auto& entry) { return entry->source.expired(); });
        for (const auto& entry : cache.entries)
            if (entry->source.lock() == mesh)
                return entry;
        return cache.entries.emplace_back(std::make_shared<Triangles>(mesh));
    }

    std::mutex guard;
    std::vector<std::shared_ptr<Triangles>> entries;
};

// The result is dropped on purpose: the cache keeps the tree for the volume that asks later.
void Volume::PrepareTerrain(const MeshPtr& mesh) {
    if (mesh && mesh->TriangleCount() > 0)
        TriangleCache::Of(mesh);
}

void ColliderShape::Terrain::Prepare(const MeshPtr& mesh) {
    Volume::PrepareTerrain(mesh);
}

// Gives null for a scale that is not finite or is near zero on all axes, and for a shape without a
// usable mesh.
std::shared_ptr<const Volume> Volume::Make(const ColliderShape::Any& shape, Vector3 scale) {
    if (!IsFinite(scale) || largest(absolute(scale)) < LeastScale)
        return nullptr;
    // One or two flat axes are allowed and raised to LeastScale, keeping the sign of a mirrored
    // one: (2, 0.00001, -3) becomes (2, 0.0001, -3).
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = Sign(scale[axis]) * Max(Abs(scale[axis]), LeastScale);
    auto volume = std::make_shared<Volume>();
    std::visit([&](const auto& kind) { volume->build(kind, scale); }, shape);
    // Building leaves the shape empty when a mesh is missing or has nothing in it.
    if (!volume->_shape)
        return nullptr;
    btVector3 min, max;
    volume->_shape->getAabb(btTransform::getIdentity(), min, max);
    // Measured on the finished shape, so rounding and least sizes are included. The centre matters
    // for terrain, which is not shifted to the middle of its mesh.
    volume->_halfSize = FromBullet(max - min) / 2;
    volume->_boxCenter = FromBullet(max + min) / 2;
    return volume;
}

Volume::~Volume() = default;

void Volume::build(const ColliderShape::Box& box, Vector3 scale) {
    _offset = Scale(box.center, scale);
    const Vector3 half = MaxEach(absolute(Scale(box.size, scale)) / 2, Vector3::All(LeastHalfSize));
    _shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin of a Bullet box lies inside its size, so a smaller one sharpens the edges and
    // leaves the size alone.
    _shape->setMargin(Min(_shape->getMargin(), EdgeRounding));
}

void Volume::build(const ColliderShape::Sphere& sphere, Vector3 scale) {
    _offset = Scale(sphere.center, scale);
    // A sphere stays round, and the largest axis decides: a radius of 0.5 at a scale of (1, 3, 2)
    // becomes 1.5.
    _shape = std::make_unique<btSphereShape>(Max(sphere.radius * largest(absolute(scale)), LeastHalfSize));
}

void Volume::build(const ColliderShape::Capsule& capsule, Vector3 scale) {
    _offset = Scale(capsule.center, scale);
    const int axis = Clamp(capsule.axis, 0, 2);
    Vector3 across = absolute(scale);
    // Takes the long axis out, so that the radius follows the larger of the other two.
    across[axis] = 0;
    const float radius = Max(capsule.radius * largest(across), LeastHalfSize);
    // Bullet wants the length between the centres of the caps. Radius 0.5 and height 2 along y, at
    // a scale of (1, 3, 2), give a radius of 1 and a shaft of 6 - 2 = 4. A capsule lower than it
    // is wide becomes a sphere.
    const float shaft = Max(capsule.height * Abs(scale[axis]) - 2 * radius, 0);
    if (axis == 0)
        _shape = std::make_unique<btCapsuleShapeX>(radius, shaft);
    else if (axis == 1)
        _shape = std::make_unique<btCapsuleShape>(radius, shaft);
    else
        _shape = std::make_unique<btCapsuleShapeZ>(radius, shaft);
}

void Volume::build(const ColliderShape::Convex& convex, Vector3 scale) {
    if (!convex.mesh || convex.mesh->positions.empty())
        return;
    const std::vector<Vector3>& points = convex.mesh->positions;
    btConvexHullComputer corners;
    // Keeps just the corners of the hull, as Bullet would otherwise go through every vertex of the
    // mesh in each query. The zeros mean that the hull is not shrunk.
    corners.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);

    // Puts the origin of the shape in the middle of its box, which Sweep relies on when it takes
    // one corner as the reach to both sides.
    _offset = Scale(convex.mesh->ComputeBounds().Center(), scale);
    auto hull = std::make_unique<btConvexHullShape>();
    // The offset is scaled already, so the corner is scaled before it is taken off: 3 at a scale
    // of 2 with the centre at 2 gives 6 - 4 = 2.
    for (int i = 0; i < corners.vertices.size(); ++i)
        hull->addPoint(corners.vertices[i] * ToBullet(scale) - ToBullet(_offset), false);
    hull->setMargin(EdgeRounding);
    // The points were added without updating the box, so it is worked out once here, after the
    // margin it includes.
    hull->recalcLocalAabb();
    _shape = std::move(hull);
}

void Volume::build(const ColliderShape::Terrain& terrain, Vector3 scale) {
    if (!terrain.mesh || terrain.mesh->TriangleCount() == 0)
        return;
    _triangles = TriangleCache::Of(terrain.mesh);
    // The scale lies in this wrapper, so volumes of different scales can use the same tree, which
    // _triangles keeps alive.
    _shape = std::make_unique<btScaledBvhTriangleMeshShape>(&*_triangles->tree, ToBullet(scale));
}

// The offset already contains the scale, so only the position and rotation of the transform are
// applied.
RigidPose Volume::PoseOn(const Transform& transform) const {
    return RigidPose{transform.Position(), transform.Rotation()} * RigidPose{_offset};
}

Bounds Volume::BoundsAt(const RigidPose& pose) const {
    btVector3 min, max;
    _shape->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<SurfaceHit> Volume::Raycast(const RigidPose& pose, const Ray& ray, float maxDistance) const {
    return outOfSpaceOf(pose, raycastLocally(intoSpaceOf(pose, ray), maxDistance));
}

std::optional<SurfaceHit> Volume::raycastLocally(const Ray& ray, float maxDistance) const {
    const bool isBox = _shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
    // A box is its own bounds and must be exact. Other shapes get some slack, so that a path along
    // their surface is not clipped away.
    const Bounds box = Grown({_boxCenter, _boxCenter}, _halfSize + Vector3::All(isBox ? 0 : EdgeRounding));
    const std::optional<Passage> passage = pass(ray, maxDistance, box);
    if (!passage)
        return {};
    // The passage through the box is already the answer. A start inside is marked with -1, which
    // outOfSpaceOf drops.
    if (isBox) {
        const bool startsInside = passage->normal == Vector3::Zero;
        return SurfaceHit{startsInside ? -1 : passage->enter, ray.PointAt(passage->enter), passage->normal};
    }
    // A sphere of radius zero is a point, so the ray becomes the sweep of a point.
    if (!IsTerrain())
        return advance(asConvex(*_shape), btSphereShape(0), {}, ray, *passage);

    // The tree is of the unscaled mesh.
    const Vector3 unscale = FromBullet(btVector3(1, 1, 1) / _shape->getLocalScaling());
    // Casts only the stretch within the box, brought into the space of the unscaled mesh.
    NearestFrontFace face(Scale(ray.PointAt(passage->enter), unscale), Scale(ray.PointAt(passage->leave), unscale));
    _triangles->tree->performRaycast(&face, face.m_from, face.m_to);
    if (!face.normal)
        return {};
    // Scaling keeps the ratios along a line, so the fraction found in the mesh holds here too:
    // 0.25 between 2 and 6 is 3.
    const float distance = Lerp(passage->enter, passage->leave, face.m_hitFraction);
    // Normals go by the inverse of the scale, or they would tilt off the surface when the axes are
    // scaled differently.
    return SurfaceHit{distance, ray.PointAt(distance), Scale(*face.normal, unscale).Normalized()};
}

std::optional<SurfaceHit> Volume::Sweep(const RigidPose& pose, const Volume& mover, Quaternion moverRotation,
                                        const Ray& path, float maxDistance) const {
    // Terrain can be swept against, but cannot be the mover.
    if (mover.IsTerrain())
        return {};
    const Ray local = intoSpaceOf(pose, path);
    const Quaternion rotation = pose.rotation.Inverse() * moverRotation;
    // Growing a box by the mover's half size lets the mover be treated as a point in pass. A ball
    // of radius 0.5 adds 0.503 on each side.
    const Vector3 reach = mover.BoundsAt({{}, rotation}).max + Vector3::All(EdgeRounding);
    const std::optional<Passage> whole = pass(local, maxDistance, Grown({_boxCenter, _boxCenter}, _halfSize + reach));
    if (!whole)
        return {};
    if (!IsTerrain())
        return outOfSpaceOf(pose, advance(asConvex(*_shape), asConvex(*mover._shape), rotation, local, *whole));

    // Spans the clipped path from end to end, so that the tree hands out only triangles near it.
    Bounds region;
    region.Include(local.PointAt(whole->enter));
    region.Include(local.PointAt(whole->leave));
    std::optional<SurfaceHit> first;
    visitTriangles(*_shape, Grown(region, reach), [&](const btConvexShape& triangle, const Bounds& box) {
        // Each further triangle is searched no further than the hit so far, so a later hit is
        // never farther away. An overlap at the start sets this limit to -1, after which pass
        // refuses the rest and the sweep gives no hit.
        if (const auto passage = pass(local, first ? first->distance : maxDistance, Grown(box, reach)))
            if (const auto hit = advance(triangle, asConvex(*mover._shape), rotation, local, *passage))
                first = hit;
    });
    return outOfSpaceOf(pose, first);
}

bool Volume::Overlaps(const RigidPose& pose, const Volume& other, const RigidPose& otherPose) const {
    // Terrain has to be the side whose triangles are visited, so the two change places. Two
    // terrains never overlap.
    if (other.IsTerrain())
        return !IsTerrain() && other.Overlaps(otherPose, *this, pose);
    const RigidPose local = pose.Inverse() * otherPose;
    const auto touches = [&](const btConvexShape& shape) {
        // Surfaces that just touch count as overlapping.
        return nearest(shape, asConvex(*other._shape), local).distance <= TouchingGap;
    };
    if (!IsTerrain())
        return touches(asConvex(*_shape));

    bool isTouching = false;
    // Bullet's walk through the triangles cannot be stopped, so after the first touch the others
    // are passed over without a test.
    visitTriangles(*_shape, other.BoundsAt(local),
                   [&](const btConvexShape& triangle, const Bounds&) { isTouching = isTouching || touches(triangle); });
    return isTouching;
}

} // namespace Keldor
