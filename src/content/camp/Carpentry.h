#pragma once

#include "content/shapes/Shape.h"

/// The pieces that the camp's buildings are made of. Each stands on the origin and faces -z, unless it says otherwise.
namespace Keldor::Carpentry {

/// A model with parts that shine by themselves: panes and lanterns.
struct Model {
    Shape solid, glowing;

    Model(Shape solid = {}, Shape glowing = {}) : solid(std::move(solid)), glowing(std::move(glowing)) {}
    Model& operator+=(const Model& other);
    Model operator+(const Model& other) const { return Model(*this) += other; }
    Model At(Vector3 position, float yaw = 0) const;
    Model Paired() const { return {solid.Paired(), glowing.Paired()}; }
};

/// A finished model, faceted, to be kept in a `static const`.
class SharedModel {
public:
    SharedModel(const Model& model);
    void AddTo(SceneObject& object) const;

private:
    MeshPtr _solid, _glowing;
};

/// What a roof is covered with.
struct Covering {
    Color dark, light;
    /// Of one bundle or tile.
    float width, length;
    /// How far the middle of its lower edge hangs down, as a share of its length.
    float point;
};
inline constexpr Covering Thatch{Palette::DarkStraw, Palette::Straw, 0.3f, 0.55f, 0.3f};
inline constexpr Covering Fronds{Palette::Leaf, Palette::LightLeaf, 0.42f, 0.62f, 0.45f};
inline constexpr Covering RedTiles{Palette::Red, Palette::Coral, 0.36f, 0.42f, 0.14f};
inline constexpr Covering TealTiles{Palette::Teal, Palette::Lagoon, 0.36f, 0.42f, 0.14f};

/// A bevelled block about `middle`.
Shape Block(Vector3 size, Vector3 middle, Color color);
Shape Pole(Vector3 from, Vector3 to, float radius, Color color = Palette::Bark);

// Sizes are {width, height, depth}.

Shape PlankWalls(Vector3 size, Color color, Color cornerColor);
Shape LogWalls(Vector3 size);
Shape BambooRing(float radius, float height);
/// A floor of boards on stilts.
Shape Deck(Vector3 size, Color color = Palette::Plank);
/// They rise towards +z, and arrive at z = 0.
Shape Steps(float width, float height, Color color = Palette::Plank);
/// Through the points, which are on the floor.
Shape Railing(const std::vector<Vector3>& points, Color color);

/// With its ridge along z, and its gables closed in that colour.
Shape GableRoof(Vector3 size, const Covering& covering, Color gableColor);
/// Slopes to all four sides from a ridge along x.
Shape HipRoof(Vector3 size, float ridgeLength, const Covering& covering);
Shape RoundRoof(float radius, float height, const Covering& covering);
/// Striped cloth that hangs from the origin and reaches towards -z, dropping by the height.
Shape Awning(Vector3 size, Color stripe);

/// About the origin.
Model Window(Color frame, Color shutters);
Model Porthole(float radius, Color frame);
Shape Arch(float width, float height, float depth, Color color);
Shape Door(Color color, Color frame);
/// Hangs from the origin.
Model Lantern(Color color = Palette::FlameCore);
Shape Flag(float height, Color color);

} // namespace Keldor::Carpentry
