/*
 * Binds the reward, shop, item, skin and profile photo tables to their sheet columns. Declare
 * names the columns, and the Accept methods hand the filled record to DataManager without refusing
 * any row. Shop offers and items also pass their Name through translation in Load_Trans. A reward
 * is linked to its parts by an equal RewardGroup.
 */
#include "data/tables/goods_tables.h"

#include "data/data_manager.h"
#include "data/text/game_text.h"

namespace mivo {

void msDataInfoRewardInfo::Declare(Columns& columns) {
    columns.Add("RewardGroup", RewardGroup);
    columns.Add("Log_RSN", Log_RSN);
}

void msDataInfoRewardGroupInfo::Declare(Columns& columns) {
    columns.Add("RewardGroup", RewardGroup);
    columns.Add("E_RewardGiveType", RewardGiveType);
    columns.Add("E_RewardType", RewardType);
    columns.Add("Reward_Rate", Reward_Rate);
    // Names the thing given, unlike the RewardKey of the level-up and shop tables, which is the
    // Key of a RewardInfo row.
    columns.Add("RewardKey", RewardKey);
    columns.Add("Icon", Icon);
    columns.Add("Value", Value);
}

bool msDataInfoRewardGroupInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddRewardGroup(*this);
    return true;
}

void msDataInfoLevelUpRewardInfo::Declare(Columns& columns) {
    columns.Add("Level", Level);
    columns.Add("RewardKey", RewardKey);
    columns.Add("AdRewardKey", AdRewardKey);
}

bool msDataInfoLevelUpRewardInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddLevelUpRewardInfo(*this);
    return true;
}

void msDataInfoShopInfo::Declare(Columns& columns) {
    // AddTextKey marks the column as STRINGTRANS. A sheet refuses to read such a column as plain
    // text and the reverse, so changing this to Add also changes the type the sheet must have.
    columns.AddTextKey("Name", Name);
    columns.Add("E_Shop_Type", ShopType);
    columns.Add("SortingOrder", SortingOrder);
    columns.Add("Icon", Icon);
    columns.Add("E_Product_Type", ProductType);
    columns.Add("AbleSellCount", AbleSellCount);
    columns.Add("ResellTime", ResellTime);
    columns.Add("DiscountValue", DiscountValue);
    columns.Add("E_Cash_Type", CashType);
    columns.Add("SalesValue", SalesValue);
    columns.Add("PurchaseId", PurchaseId);
    columns.Add("RewardKey", RewardKey);
    columns.Add("Ad_key", AdKey);
}

bool msDataInfoShopInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddShopInfo(*this);
    return true;
}

bool msDataInfoShopInfo::Load_Trans(const msDataSheet*, bool load_text) {
    // The sheet is not needed here, since Name was already filled from its column.
    return TranslateName(load_text);
}

std::string msDataInfoShopInfo::GetConvertSalesValue() const {
    return msGameText::GetNumberComma(SalesValue);
}

void msDataInfoItemInfo::Declare(Columns& columns) {
    columns.AddTextKey("Name", Name);
    // Declared as a text key like Name, but Load_Trans leaves it alone, so whoever shows the
    // description must look the text up.
    columns.AddTextKey("Desc", Desc);
    columns.Add("Icon", Icon);
    columns.Add("E_Item_Type", ItemType);
    columns.Add("AbilityInfo_Key", AbilityInfo_Key);
}

bool msDataInfoItemInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddItemInfo(*this);
    return true;
}

bool msDataInfoItemInfo::Load_Trans(const msDataSheet*, bool load_text) {
    return TranslateName(load_text);
}

void msDataInfoSkinInfo::Declare(Columns& columns) {
    columns.Add("Stage_Key", Stage_Key);
    columns.Add("Skin_Background", Skin_Background);
    columns.Add("Skin_Top", Skin_Top);
    // These column names are also what DeclaredColumns reports to whoever writes the sheet, so
    // renaming one changes the expected sheet.
    columns.Add("Skin_Bottom", Skin_Bottom);
}

bool msDataInfoSkinInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddSkinInfo(*this);
    return true;
}

void msDataInfoProfilePhotoInfo::Declare(Columns& columns) {
    columns.Add("ProfilePhoto", ProfilePhoto);
}

bool msDataInfoProfilePhotoInfo::Accept(const msDataSheet&) {
    DataManager::Instance().AddProfilePhotoInfo(*this);
    return true;
}

}  // namespace mivo
