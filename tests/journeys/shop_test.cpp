/*
 * Buys with coins, with a sandbox payment and by watching an ad, all by touch, and checks what the
 * player owns afterwards. Each test first sets the amounts it counts from, then confirms its
 * purchases through Buy. Dismiss closes the message that follows and hands back its words.
 */
#include "journeys/menu_journey.h"

namespace mivo {
namespace {

using pilot::IsShown;

class ShopJourney : public MenuJourney {
protected:
    // Says yes as well, so a purchase that is to be declined needs Press alone. After a cash
    // purchase the sandbox window is still to be answered.
    void Buy(std::string_view button) {
        Press(button);
        Press("Button_Yes");
    }
    std::string Dismiss() {
        Do("until UI_CommonPopup_SystemMessageBox 20");
        std::string message = Reads("UI_CommonPopup_SystemMessageBox/Card");
        Press("Button_OK");
        return message;
    }
};

TEST_F(ShopJourney, CoinsAreBoughtInTheStoreAndSpentOnItems) {
    StartOn("Shop");
    // One coin short of the item's price of 150, which shows below when 649 turns into 499.
    Own(FreeCoins, 149);
    const int hints = Player().ItemsLeft(Hints);

    Press("Button_MoveCoin");
    Buy("UI_MainPopup_ShopItem_2/Button_CoinBuy");
    EXPECT_THAT(Dismiss(), testing::HasSubstr("more coins"));
    EXPECT_EQ(Player().Coin(), 149);
    EXPECT_TRUE(IsShown("Button_CashBuy") && !IsShown("Button_CoinBuy")) << "it turns to the coin packs";

    Buy("UI_MainPopup_ShopItem_3/Button_CashBuy");
    Press("Sandbox_Purchase/Button_Close");
    EXPECT_EQ(Player().Coin(), 149) << "a purchase that is called off gives nothing";
    Buy("UI_MainPopup_ShopItem_3/Button_CashBuy");
    Press("Sandbox_Purchase/Button_Buy");
    EXPECT_THAT(Dismiss(), testing::HasSubstr("yours"));
    EXPECT_EQ(Reads("UI_MainPanel_ShopTab/Coin/Amount"), "649");

    Press("Button_MoveCoin");
    // Declined once and then bought once: 649 - 150 = 499, where a charge for the declined one too
    // would leave 349.
    Press("UI_MainPopup_ShopItem_2/Button_CoinBuy");
    Press("Button_No");
    Buy("UI_MainPopup_ShopItem_2/Button_CoinBuy");
    Dismiss();

    StartOn("Shop");
    EXPECT_EQ(Reads("UI_MainPanel_ShopTab/Coin/Amount"), "499");
    GoTo("Option");
    EXPECT_EQ(Reads("Hint/Amount"), std::to_string(hints + 3));
}

TEST_F(ShopJourney, AHeartComesFromAnAdAndThePopupSellsAPack) {
    StartOn("Home");
    Own(FreeCoins, 0);
    Own(Hearts, 0);
    Press("UI_MainPanel_HomeTab/Stamina");
    Press("Button_AD");
    Press("Button_Collect");
    Do("gone UI_CommonPopup_RefillStamina 10");
    EXPECT_EQ(Player().Stamina, 1);

    Press("UI_MainPanel_HomeTab/Stamina");
    Buy("Button_Recharge");
    // After Buy's own yes comes a second question, and this answer leads to the shop.
    Press("Button_Yes");
    Buy("UI_MainPopup_InGameShopItem_1/Button_CashBuy");
    Press("Sandbox_Purchase/Button_Buy");
    Dismiss();
    EXPECT_EQ(Reads("UI_MainPopup_Shop/Coin/Amount"), "600");
    // Asking for the stats starts the list of sounds afresh, so the lobby music found below began
    // after this point.
    Do("stats");
    Press("UI_MainPopup_Shop/Button_Close");
    EXPECT_THAT(Do("stats")["sounds"], testing::Contains("BGM_Lobby"));

    // The pack holds an hour of endless hearts.
    GoTo("Shop");
    EXPECT_THAT(Reads("UI_MainPanel_ShopTab/RefillTime"), testing::StartsWith("59m"));
    // Once the hour is over, the tab shows the number of hearts again.
    Do("skip 3600\nwait 2");
    EXPECT_EQ(Reads("UI_MainPanel_ShopTab/Stamina/Amount"), std::to_string(Player().Stamina));
}

}  // namespace
}  // namespace mivo
