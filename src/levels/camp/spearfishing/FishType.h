#pragma once

#include "engine/scene/SceneObject.h"
#include "levels/camp/grill/GrillTargetType.h"

namespace Keldor {

/// The kinds of fish that swim in the lagoon. The spear leaves the last one in the registry, under Fish.
enum class FishType { Catfish, Perch, Trout };

/// What a fish is, and what it becomes on the grill.
class FishTag : public Component {
public:
    struct Definition {
        FishType fishType = FishType::Catfish;
        Grill::GrillTargetType grillType = Grill::GrillTargetType::Catfish;
    };

    explicit FishTag(Definition definition) : _definition(definition) {}

    FishType GetFishType() const { return _definition.fishType; }
    Grill::GrillTargetType GetGrillTargetType() const { return _definition.grillType; }

private:
    Definition _definition;
};

} // namespace Keldor
