#pragma once

#include "content/shapes/Shape.h"

/// The shelter at each of its levels. It stands on Sites::Shelter, open towards -z.
namespace Keldor::Camp {

inline constexpr int ShelterLevels = 10;

/// A piece of something that the castaway builds.
struct BuiltPart {
    const char* name;
    /// About its own middle, turned as it stands.
    MeshPtr mesh;
    /// Of that middle, from the site.
    Vector3 position;

    static BuiltPart From(const char* name, const Shape& inPlace);
};

/// The first shelter in the order of building: "LeftPost", "RightPost", "Ridge", "Rafters", "Roof" and "Bed". It is 2.8
/// wide, 2 high at its front (z = -0.9), and slopes to the ground at z = 1.3.
const std::vector<BuiltPart>& LeanToParts();

/// Builds the shelters' meshes on a worker, ahead of the first camp.
void PrepareShelters();
/// Adds a child that shows the shelter of that level, from 1.
SceneObject& AddShelter(SceneObject& parent, int level, const Placement& placement = {});

} // namespace Keldor::Camp
