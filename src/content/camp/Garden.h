#pragma once

#include "content/camp/Shelters.h"

namespace Keldor::Day {
class GardenController;
}

/// The garden plot and its cotton. Everything is measured from Sites::Garden.
namespace Keldor::Camp {

/// Of the soil within the frame, in x and z; the frame adds about 0.2 all round.
inline constexpr Vector2 SoilSize{2, 2};
inline constexpr float SoilHeight = 0.08f;
/// Tints for the soil's mesh: while something grows, and while it waits for seeds.
inline constexpr Color SoilDirtColor = Palette::Soil, SoilGrassColor = Palette::Grass;
/// Of a plant in its three stages.
inline constexpr float SmallPlantScale = 0.35f, MediumPlantScale = 0.65f, LargePlantScale = 1;

/// "BackLog", "LeftLog", "RightLog" and "FrontLog", and then "Fence", which stands behind the plot.
const std::vector<BuiltPart>& GardenFrameParts();
void AddGardenFrame(SceneObject& plot);
/// Nearly white, to be tinted.
MeshPtr SoilMesh();

/// Where the nine plants stand on the soil, and how each is turned.
const std::vector<Placement>& PlantSpots();
/// A ripe plant, about 0.7 high: the bush, with a boll at each of the places.
MeshPtr CottonPlantMesh();
MeshPtr CottonBushMesh();
MeshPtr CottonBollMesh();
const std::vector<Vector3>& CottonBollPlaces();

/// The camp's own plot, at its site.
Day::GardenController& AddGarden(SceneObject& camp);

} // namespace Keldor::Camp
