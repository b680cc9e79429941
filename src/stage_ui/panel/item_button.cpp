/*
 * Draws an item button from the player's count and the game data's slot for its type. The button
 * keeps no count or lock state, so its owner calls Refresh whenever either may have changed.
 */
#include "stage_ui/panel/item_button.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

void ItemButton::Describe(Fields& fields, std::string_view name) {
    // The button and its frame are two components of the same object.
    fields.Child(_button, name);
    fields.Child(_frame, name);
    fields.Child(_icon, "Icon", name);
    fields.Child(_badge, "Badge", name);
    fields.Child(_amount, "Text_Amount", name);
    fields.Child(_lock, "Lock", name);
}

// Points into the tuning list itself, so the result must not outlive that list.
const Other_InGameUseItemInfo* ItemButton::Slot() const {
    const auto& slots = Tuning().List_InGameUseItem;
    const auto slot = std::ranges::find(slots, _type, &Other_InGameUseItemInfo::type);
    return slot == slots.end() ? nullptr : &*slot;
}

void ItemButton::Refresh(int lastClearStageKey, E_Mode_Type mode) const {
    const Other_InGameUseItemInfo* slot = Slot();
    const int count = slot ? msPlayerInfo::Instance().ItemsLeft(slot->item_key) : 0;
    // With an opening stage of 5, a last cleared stage of 3 locks the button (4 < 5) and 4 unlocks
    // it. Without a slot it shows 0 and no lock.
    const bool isLocked = slot && lastClearStageKey + 1 < slot->item_open_stage;
    _amount->SetText(std::to_string(count));
    UIUtil::SetSprite(_frame,
                      isLocked ? "ingame_item_bg_lock" : fmt::format("ingame_item_bg_{}", static_cast<int>(mode)));
    _button->interactable(!isLocked);
    UIUtil::SetActive(_icon, !isLocked);
    UIUtil::SetActive(_badge, !isLocked);
    _lock->SetActive(isLocked);
}

}  // namespace mivo
