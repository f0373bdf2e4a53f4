#pragma once

#include "content/shapes/Shape.h"

/// What the screens show off. Each stands on the origin, is about a metre across, and has its front towards -z.
namespace Keldor::Props {

Shape PrizeWood();
Shape PrizeCotton();
Shape PrizeSeedlings();
Shape PrizeSeeds();
Shape PrizeHut();
Shape PrizeSword();
Shape PrizeBananas();
/// With the splash of something that has just leapt from it.
Shape PrizePond();
/// A round islet whose top is at height 0.
Shape PrizeStand();

} // namespace Keldor::Props
