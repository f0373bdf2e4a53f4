/*
 * Builds each region as a function that holds copies of its operands' functions, so temporaries
 * can be combined freely.
 */
#include "content/shapes/Region.h"

namespace Keldor {

Region Region::Beyond(Vector3 point, Vector3 direction) {
    // Above(1) gives -2 at height 3, as the inside is negative.
    return {[point, unit = direction.Normalized()](Vector3 p) { return Dot(point - p, unit); }};
}

// Zero on the surface, but elsewhere not always the true distance: with radii {2, 1, 1}, a point 4
// along x gives 1, not 2. No radius may be zero.
Region Region::Oval(Vector3 center, Vector3 radii) {
    const Vector3 shrink{1 / radii.x, 1 / radii.y, 1 / radii.z};
    const float least = Min(radii.x, Min(radii.y, radii.z));
    return {[=](Vector3 p) { return (Scale(p - center, shrink).Length() - 1) * least; }};
}

Region Region::operator&(const Region& other) const {
    return {[a = measure, b = other.measure](Vector3 p) { return Max(a(p), b(p)); }};
}

Region Region::operator|(const Region& other) const {
    return {[a = measure, b = other.measure](Vector3 p) { return Min(a(p), b(p)); }};
}

Region Region::operator!() const {
    return {[a = measure](Vector3 p) { return -a(p); }};
}

} // namespace Keldor
