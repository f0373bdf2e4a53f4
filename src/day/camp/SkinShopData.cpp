/*
 * Reads the skin catalogue from a data node, keeping its order and rejecting a repeated skin.
 */
#include "day/camp/SkinShopData.h"

#include "engine/data/DataNode.h"

namespace Keldor {

// The cost tests type, so type must stay declared before it. A Reward product gets 0 and its Cost
// is not read.
SkinProductData::SkinProductData(const DataNode& node)
    : skinId(node["SkinId"].Enum<Skin::SkinId>()),
      unlockDay(node["UnlockDay"].Int({.min = 0})),
      type(node["Type"].Enum<SkinProductType>()),
      cost(type == SkinProductType::Cotton ? node["Cost"].Int({.min = 0}) : 0) {}

SkinShopData::SkinShopData(const DataNode& node) {
    for (const DataNode& item : node["SkinProducts"].Items(1)) {
        const SkinProductData product(item);
        for (const SkinProductData& earlier : skinProducts)
            item["SkinId"].Require(earlier.skinId != product.skinId, "a skin that is not listed yet");
        skinProducts.push_back(product);
    }
}

} // namespace Keldor
