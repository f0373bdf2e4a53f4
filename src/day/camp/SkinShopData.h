#pragma once

#include "services/SkinId.h"

#include <vector>

namespace Keldor {

class DataNode;

enum class SkinProductType {
    Cotton, ///< Bought with cotton.
    Reward, ///< Unlocked by a rewarded advertisement.
};

struct SkinProductData {
    SkinProductData() = default;
    explicit SkinProductData(const DataNode& node);

    Skin::SkinId skinId = Skin::SkinId::ManDefault;
    /// The first day on which it can be had.
    int unlockDay = 1;
    SkinProductType type = SkinProductType::Cotton;
    /// Cotton.
    int cost = 0;
};

/// The wardrobe's catalogue.
struct SkinShopData {
    explicit SkinShopData(const DataNode& node);

    /// In the order of the wardrobe's cells; no skin is there twice.
    std::vector<SkinProductData> skinProducts;
};

} // namespace Keldor
