/*
 * Turns the shop's rows into the two offers of a time-out, and an offer into seconds. The last two
 * functions chain: AbilityOfOffer finds the ability's key among the offer's reward rows, and
 * SecondsOfAbility reads the seconds from that ability's first detail row.
 */
#include "stage_ui/offers/time_offers.h"

#include <algorithm>

namespace mivo {
namespace {

void RemoveFirst(Rows<msDataInfoShopInfo>& offers, bool isAd) {
    const auto found =
        std::ranges::find_if(offers, [=](const auto* offer) { return (offer->CashType == E_Cash_Type::Ad) == isAd; });
    if (found != offers.end()) offers.erase(found);
}

}  // namespace

std::optional<TimeOfferPair> ChooseTimeOffers(const Rows<msDataInfoShopInfo>& shop, int count, bool areAdsSpent) {
    Rows<msDataInfoShopInfo> offers = shop;
    std::erase_if(offers, [=](const auto* offer) { return offer->SortingOrder != count; });
    if (offers.size() < 2) return std::nullopt;
    // Key order decides which offer goes. Say 11 and 12 cost coins and 13 is an ad: with ads left,
    // 11 goes and the pair is 12 and 13; once they are spent, 13 goes and the pair is 11 and 12.
    std::ranges::sort(offers, {}, &msDataInfoShopInfo::Key);
    if (areAdsSpent) RemoveFirst(offers, true);
    if (offers.size() > 2) RemoveFirst(offers, false);
    return TimeOfferPair{offers.front(), offers.back()};
}

int AbilityOfOffer(const msDataInfoShopInfo& offer) {
    const RewardRows rows = DataManager::Instance().GetReceiveRewardByRewardKey(offer.RewardKey);
    const auto row = std::ranges::find(rows, E_RewardType::Ability, &msDataInfoRewardGroupInfo::RewardType);
    return row == rows.end() ? 0 : (*row)->RewardKey;
}

std::optional<int> SecondsOfAbility(int abilityKey) {
    const DataManager& data = DataManager::Instance();
    const auto* ability = data.GetDataInfo<msDataInfoAbilityInfo>(abilityKey);
    if (!ability) return std::nullopt;
    const auto& details = RowsOf(data.Dic_AbilityDetailByGroup, ability->AbilityDetailGroup);
    return details.empty() ? std::nullopt : std::optional(details.front()->Value1());
}

}  // namespace mivo
