#pragma once

namespace Keldor::FReward {

/// The kinds of free reward offered at the end of a day. Saved by number, so never reorder.
enum class FRewardType { None, Fish, House, Sword, Seed, Banana, Rabbit, Bird };

} // namespace Keldor::FReward
