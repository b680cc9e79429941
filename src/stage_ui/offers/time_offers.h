// Which of the shop's time extensions are offered at a time-out, and what each gives.
#pragma once

#include <array>
#include <optional>

#include "data/data_manager.h"

namespace mivo {

using TimeOfferPair = std::array<const msDataInfoShopInfo*, 2>;

/// The offers of the two slots at the game's time-out number `count`; nothing when `shop` has fewer than two for it.
/// Once the day's ads are spent, the cheapest offer steps in for the ad.
std::optional<TimeOfferPair> ChooseTimeOffers(const Rows<msDataInfoShopInfo>& shop, int count, bool areAdsSpent);

/// The key of the ability that the offer grants; 0 when it grants none.
int AbilityOfOffer(const msDataInfoShopInfo& offer);
std::optional<int> SecondsOfAbility(int abilityKey);

}  // namespace mivo
