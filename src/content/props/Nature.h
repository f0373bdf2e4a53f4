#pragma once

#include "content/shapes/Shape.h"

/// What grows and lies about on the island, for the scenery and for levels. Each stands on the origin, and differs with
/// its seed. Keep what you make of one in a `static const`.
namespace Keldor::Props {

struct PalmStyle {
    float height = 4.5f;
    /// How far the crown stands from the foot, towards +x.
    float lean = 0.8f;
    int coconuts = 3;
    int seed = 0;
    /// Of the trunk; the fronds are finer with it. Below 5 it is plain, for the distance.
    int sides = 7;

    bool IsPlain() const { return sides < 5; }
    Vector3 Top() const { return {lean, height, 0}; }
};

Shape Palm(const PalmStyle& style = {});
/// A palm's two parts, for one that is felled or shaken. The crown is about the origin: move it to the style's top.
Shape PalmTrunk(const PalmStyle& style = {});
Shape PalmCrown(const PalmStyle& style = {});
/// A tree with a round crown, about 4 high. Detail 0 is for the distance.
Shape LeafyTree(int seed = 0, int detail = 1);
/// About 0.9 high and 1.5 across.
Shape Bush(int seed = 0);
/// A bush dotted with blossoms.
Shape FloweringBush(Color blossom, int seed = 0);
/// A rosette of broad leaves, about 0.7 high.
Shape Fern(int seed = 0);
/// About 0.3 high.
Shape Flower(Color petals);
/// About 0.25 high.
Shape GrassTuft(int seed = 0);

/// A big rock, partly sunk, with smaller ones at its foot; about 1 high.
Shape Boulders(int seed = 0);
/// About the origin.
Shape Stone(float radius, int seed = 0);
Shape Starfish();
Shape Seashell();

/// Upright, with rings on its cut ends. It is closed and convex, so that it can be sliced.
Shape Log(float radius = 0.16f, float length = 0.6f);
/// With spreading roots and a level top.
Shape Stump(float radius = 0.32f, float height = 0.4f);
/// Upright and a little crooked, with a twig.
Shape Stick(float length = 0.8f, float radius = 0.025f, int seed = 0);
/// About the origin.
Shape Coconut(float radius = 0.15f);

/// The shape as a mesh whose parts sway the more, the higher they are. Draw it with `WindMaterial`.
MeshPtr SwayingMesh(const Shape& plant);
/// How far the wind moves that point of a plant, as a part of the material's sway.
float SwayAt(Vector3 point);
Material WindMaterial();

} // namespace Keldor::Props
