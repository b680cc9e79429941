/*
 * Runs ChooseTimeOffers over a table of small shops and compares the keys at both ends of its
 * result.
 */
#include "stage_ui/offers/time_offers.h"

#include <gtest/gtest.h>

#include <deque>

namespace mivo {
namespace {

TEST(TimeOffers, TheTwoSlotsShowTheFirstAndTheLastOfWhatRemains) {
    struct Case {
        std::vector<int> coinKeys;
        std::vector<int> adKeys;
        bool areAdsSpent;
        std::vector<int> shown;
    };
    // One offer drops out in each case: the ad when ads are spent, otherwise the lowest key. So 10
    // to 13 leaves 11, 12 and 13, shown as 11 and 13.
    const std::vector<Case> cases{
        {{11, 10}, {12}, false, {11, 12}},     {{10, 11}, {12}, true, {10, 11}},
        {{10, 11, 12}, {13}, false, {11, 13}}, {{10, 11, 12, 13}, {}, false, {11, 13}},
        {{10}, {11}, true, {10, 10}},          {{10}, {}, false, {}},
    };
    for (const Case& test : cases) {
        // A deque keeps its elements in place as it grows, so the pointers in shop stay valid.
        std::deque<msDataInfoShopInfo> records;
        Rows<msDataInfoShopInfo> shop;
        const auto add = [&](int key, E_Cash_Type price, int timeOut) {
            msDataInfoShopInfo& offer = records.emplace_back();
            offer.Key = key;
            offer.CashType = price;
            offer.SortingOrder = timeOut;
            shop.push_back(&offer);
        };
        // Its sorting order is 2 while the call asks for 1, so 99 must not be shown.
        add(99, E_Cash_Type::Coin, 2);
        for (const int key : test.adKeys) add(key, E_Cash_Type::Ad, 1);
        for (const int key : test.coinKeys) add(key, E_Cash_Type::Coin, 1);

        const auto offers = ChooseTimeOffers(shop, 1, test.areAdsSpent);
        const auto shown = offers ? std::vector{offers->front()->Key, offers->back()->Key} : std::vector<int>();
        EXPECT_EQ(shown, test.shown) << "case " << &test - cases.data();
    }
}

}  // namespace
}  // namespace mivo
