#pragma once

#include "content/shapes/Shape.h"

/// Hair, hats and small things that several people share. All but Spike and Blossom are about the middle of the head.
namespace Keldor::Human::Gear {

/// A pointed tube that bows through `middle`: a lock of hair, a horn, a claw.
Shape Spike(Vector3 root, Vector3 middle, Vector3 tip, float radius, int steps = 2);
/// Facing +y.
Shape Blossom(float radius, Color petals, Color heart = Palette::Yellow);

/// The castaway's windswept hair.
Shape Quiff(Color hair);
/// Locks over the forehead, to show under a hat.
Shape Fringe(Color hair);
/// Hair that hangs that far below the middle of the head.
Shape Mane(Color hair, float length);

struct HatStyle {
    Color color, band;
    float brim = 0.36f;
    /// How far the brim's edge hangs.
    float droop = 0.02f;
    float height = 0.17f;
    /// The crown's radius at its top, as a share of that at its foot.
    float taper = 0.75f;
};
Shape Hat(const HatStyle& style);
/// Hugs the skull.
Shape Cap(Color color, float height = 0.18f);
Shape Headband(Color color, float thickness = 0.028f);
/// The tied ends of a headband or a kerchief.
Shape Tails(Color color);
/// A brim turned up on three sides, with a skull in front.
Shape Tricorn(Color color, Color trim);
Shape Horns(Color color, float size);
/// Round ears on top of the head.
Shape AnimalEars(Color fur, Color lining);
/// Two lenses on the eyes, or pushed up by `pitch` degrees.
Shape Goggles(Color frame, Color glass, float pitch = 0);
Shape Sunglasses(Color color);
/// Over the left eye.
Shape EyePatch();

} // namespace Keldor::Human::Gear
