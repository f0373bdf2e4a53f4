#pragma once

namespace Keldor::Skin {

/// Saved by number, so never reorder. Each name is also that of the skin's template and thumbnail.
enum class SkinId {
    ManDefault,
    ManAnima,
    ManArmy,
    ManBearFur,
    ManCastaway,
    ManExpedition,
    ManFlower,
    ManGrass,
    ManLinen,
    ManPirate,
    ManPolynesian,
    ManRambo,
    ManSailor,
    ManShirtshorts,
    ManSkeleton,
    ManSumo,
    ManSwimsuit,
    ManTattoo,
    ManTribal,
    ManVinyl,
    ManLeaves,
    WomanDefault,
    ManViking,
    ManPilot,
    ManYeti,
    ManSkull,
};

} // namespace Keldor::Skin
