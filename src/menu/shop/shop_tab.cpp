/*
 * Shows the hearts above a ShopList on the same object and counts down to the next refill. A
 * single routine writes the time each frame and asks for a stamina update once it is due. Opening
 * the page or a UI_UpdateGoods message starts that routine afresh.
 */
#include "menu/shop/shop_tab.h"

#include "data/player/player_data_stream.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/shop/shop_list.h"
#include "ui/stamina/stamina_countdown.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_ShopTab);

void UI_MainPanel_ShopTab::Describe(Fields& fields) {
    fields.Child(_txtStamina, "Amount", "Stamina");
    fields.Child(_imgStamina, "Icon", "Stamina");
    fields.Child(_txtStaminaRefillTime, "RefillTime", "Stamina");
}

void UI_MainPanel_ShopTab::_Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_ShopTab::OnGoodsChanged);
}

void UI_MainPanel_ShopTab::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_ShopTab::OnGoodsChanged);
}

void UI_MainPanel_ShopTab::OpenUI(const std::any&) {
    GetComponent<ShopList>()->Open();
    _UpdateStamina();
}

void UI_MainPanel_ShopTab::_UpdateStamina() {
    // The old routine is stopped first, or two of them would write the same texts and each send
    // its own request.
    _coUpdateStamina.Stop();
    _coUpdateStamina = StartRoutine(CountDown());
}

Routine UI_MainPanel_ShopTab::CountDown() {
    // One countdown serves the whole run, and the count and icon are set from it just once. A
    // change in the hearts therefore shows only when the routine is started again.
    const StaminaCountdown countdown;
    _txtStamina->SetText(countdown.IsUnlimited() ? "" : countdown.CountText());
    UIUtil::SetSprite(_imgStamina, countdown.IsUnlimited() ? "icon_heart_unlimited" : "icon_heart");
    do {
        _txtStaminaRefillTime->SetText(countdown.TimeText());
        // The test comes after the wait, so even a countdown that is due from the start gives up a
        // frame before the request goes out.
        co_await NextFrame();
    } while (!countdown.IsDue());
    // The loop ends before writing the time at which it fell due, so the text is brought up to
    // date once more.
    _txtStaminaRefillTime->SetText(countdown.TimeText());
    PlayerData().UpdateStamina({});
}

}  // namespace mivo
