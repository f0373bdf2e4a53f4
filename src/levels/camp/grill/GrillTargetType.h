#pragma once

namespace Keldor::Grill {

/// What goes on the skewer. The level that catches it leaves one in the registry, under GrillTarget.
enum class GrillTargetType { Catfish, Perch, Trout, Chicken, Crab };

} // namespace Keldor::Grill
