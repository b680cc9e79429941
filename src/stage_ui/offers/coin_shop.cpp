/*
 * Puts the shortage to the player as a message with OK and cancel. The callback moves into the
 * message's handler and runs on OK; another answer does nothing.
 */
#include "stage_ui/offers/coin_shop.h"

#include "data/text/game_text.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

void AskForCoinShop(Callback openShop) {
    UIManager::Instance().ShowSystemMessage(GameText("Text_Shop_Guide_Purchase"), E_MessageBoxType::OKCANCEL,
                                            [openShop = std::move(openShop)](E_MessageBox_ConfirmType answer) {
                                                if (answer == E_MessageBox_ConfirmType::OK) openShop();
                                            });
}

}  // namespace mivo
