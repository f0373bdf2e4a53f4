/*
 * Turns a Kind into its shared Species and puts models of it into a scene. Each species is made
 * when first asked for and then kept, so further animals of the kind reuse its mesh and
 * controller. Add() makes a child and passes it to Embody(), which builds the bones and then the
 * animator.
 */
#include "content/creatures/Creatures.h"

#include "content/creatures/Anatomy.h"
#include "engine/core/Enum.h"

#include <stdexcept>

namespace Keldor::Creatures {
namespace {

// The maker is a template argument, so each one has a static of its own. It lives until the
// program ends, which keeps the references handed out valid.
template <Species (*Make)()>
const Species& shared() {
    static const Species species = Make();
    return species;
}

} // namespace

const Species& SpeciesOf(Kind kind) {
    switch (kind) {
    case Kind::Bear: return shared<MakeBear>();
    case Kind::Gorilla: return shared<MakeGorilla>();
    case Kind::StandingShark: return shared<MakeStandingShark>();
    case Kind::StandingCrocodile: return shared<MakeStandingCrocodile>();
    case Kind::Crocodile: return shared<MakeCrocodile>();
    case Kind::Dog: return shared<MakeDog>();
    case Kind::Rabbit: return shared<MakeRabbit>();
    case Kind::Crab: return shared<MakeCrab>();
    case Kind::Cock: return shared<MakeCock>();
    case Kind::RedBird: return shared<MakeRedBird>();
    case Kind::BlueBird: return shared<MakeBlueBird>();
    case Kind::Shark: return shared<MakeShark>();
    case Kind::Trout: return shared<MakeTrout>();
    case Kind::Perch: return shared<MakePerch>();
    case Kind::Catfish: return shared<MakeCatfish>();
    case Kind::Mosquito: return shared<MakeMosquito>();
    case Kind::Wasp: return shared<MakeWasp>();
    case Kind::Bat: return shared<MakeBat>();
    }
    // Reached only by a value outside the enum, such as a number cast to Kind.
    throw std::out_of_range("There is no such kind of creature.");
}

ClipPtr ClipOf(Kind kind, std::string_view state) {
    for (const AnimatorState& candidate : SpeciesOf(kind).controller->states)
        if (candidate.name == state)
            return candidate.clip;
    throw std::invalid_argument(std::string(EnumName(kind)) + " has no state named " + std::string(state));
}

Animator& Embody(SceneObject& model, Kind kind) {
    const Species& species = SpeciesOf(kind);
    species.rig.Build(model, {.mesh = species.mesh,
                              .materials = {{.gloss = species.gloss}},
                              .farMesh = species.farMesh,
                              .farDistance = species.farDistance});
    // The head can be looked up only after Build has made the bones, so the order of these two
    // statements matters.
    return model.AddComponent<Animator>({.controller = species.controller, .head = model.GetTransform().Find("Head")});
}

Animator& Add(SceneObject& parent, Kind kind, const Placement& placement) {
    return Embody(parent.AddChild(std::string(EnumName(kind)), placement), kind);
}

} // namespace Keldor::Creatures
