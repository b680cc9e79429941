/*
 * Works out how a reward row is shown and builds the animated cell that shows it. ItemTypeOf is
 * the base of the rest: it decides whether an amount reads as a time or a count, and which rows
 * are coins. Spawn creates a cell and fills it, and whoever gets it ends it with Remove.
 */
#include "menu/rewards/reward_cell.h"

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_motion.h"

namespace mivo {

E_Item_Type ItemTypeOf(const msDataInfoRewardGroupInfo& row) {
    const msDataInfoItemInfo* item = DataManager::Instance().GetItemInfo(row.RewardKey);
    // The key names an item only in rows of type Item, so a match in the item table is not enough.
    // Without both the type is None.
    return item && row.RewardType == E_RewardType::Item ? item->ItemType : E_Item_Type::None;
}

std::string AmountText(const msDataInfoRewardGroupInfo& row) {
    return ItemTypeOf(row) == E_Item_Type::Stamina_Unlimited ? GlobalObject::GetConvertTime(row.Value)
                                                             : fmt::format("x{}", row.Value);
}

int CoinsAmong(const RewardRows& rows) {
    int coins = 0;
    for (const msDataInfoRewardGroupInfo* row : rows) {
        const E_Item_Type type = ItemTypeOf(*row);
        // Both kinds of coin count: 100 Coin, 50 Free_Coin and 3 of something else make 150.
        if (type == E_Item_Type::Coin || type == E_Item_Type::Free_Coin) coins += row->Value;
    }
    return coins;
}

void ShowRewardSummary(const RewardRows& rows, Image& icon, Text& amount) {
    // A list of several rows, or of none, shows as one box with "x1"; front() is read only when
    // there is exactly one.
    const bool isSingle = rows.size() == 1;
    UIUtil::SetSprite(&icon, isSingle ? rows.front()->Icon : "icon_Item_box");
    amount.SetText(isSingle ? AmountText(*rows.front()) : "x1");
}

MIVO_COMPONENT(UI_MainPopup_RemainTimeEventItem);

UI_MainPopup_RemainTimeEventItem* UI_MainPopup_RemainTimeEventItem::Spawn(const msDataInfoRewardGroupInfo& row,
                                                                          SceneObject& parent, float scale) {
    SceneObject* object = UIUtil::ElasticInstantiate("UI_MainPopup_RemainTimeEventItem", parent, 0.5f, scale, 0.5f);
    // The result is null if the object could not be made or lacks this component, so callers must
    // test it.
    auto* cell = object ? object->GetComponent<UI_MainPopup_RemainTimeEventItem>() : nullptr;
    if (cell) cell->SetData(row);
    return cell;
}

void UI_MainPopup_RemainTimeEventItem::Describe(Fields& fields) {
    fields.Child(_imgIcon, "Image_RewardIcon");
    fields.Child(_txtAmount, "Text_Amount");
    fields.Child(_prop, "Image_Prop");
}

void UI_MainPopup_RemainTimeEventItem::SetData(const msDataInfoRewardGroupInfo& row) {
    UIUtil::SetSprite(_imgIcon, row.Icon);
    _txtAmount->SetText(AmountText(row));
    UIUtil::SetActive(_txtAmount, true);
    _prop->SetActive(true);
}

// Leaves the bare icon, until SetData shows the amount and the prop again.
void UI_MainPopup_RemainTimeEventItem::HideTrimmings() {
    UIUtil::SetActive(_txtAmount, false);
    _prop->SetActive(false);
}

void UI_MainPopup_RemainTimeEventItem::Remove() {
    // The cell may still be growing in, and a tween must not go on with a transform that is
    // destroyed.
    KillTweensOf(GetTransform());
    UIUtil::DestroyGameObject(this);
}

}  // namespace mivo
