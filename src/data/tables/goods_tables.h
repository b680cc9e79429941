// What the player can own, buy and receive.
#pragma once

#include "data/tables/record.h"

namespace mivo {

/// A reward. Every other table names one by this record's Key.
class msDataInfoRewardInfo : public TableRecord<E_DATAINFO_TYPE::RewardInfo> {
public:
    void Declare(Columns& columns) override;

    int RewardGroup = 0;
    E_Log_RSN Log_RSN = E_Log_RSN::GET_ADVERTISEMENT;
};

/// One of the things that a reward is made of.
class msDataInfoRewardGroupInfo : public TableRecord<E_DATAINFO_TYPE::RewardGroupInfo> {
public:
    void Declare(Columns& columns) override;

    int RewardGroup = 0;
    int Reward_Rate = 0;  ///< Out of 10000.
    E_RewardGiveType RewardGiveType = E_RewardGiveType::None;
    E_RewardType RewardType = E_RewardType::None;
    int RewardKey = 0;  ///< The item, skin or ability given.
    std::string Icon;
    int Value = 0;  ///< The amount; seconds for unlimited stamina.

private:
    bool Accept(const msDataSheet& sheet) override;
};

using RewardRows = std::vector<const msDataInfoRewardGroupInfo*>;

class msDataInfoLevelUpRewardInfo : public TableRecord<E_DATAINFO_TYPE::LevelUpRewardInfo> {
public:
    void Declare(Columns& columns) override;

    int Level = 0;  ///< The box is due once this stage is cleared.
    int RewardKey = 0;
    int AdRewardKey = 0;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// An offer. Its Name is the text shown.
class msDataInfoShopInfo : public TableRecord<E_DATAINFO_TYPE::ShopInfo> {
public:
    void Declare(Columns& columns) override;
    bool Load_Trans(const msDataSheet* sheet, bool load_text) override;

    /// The price with thousands separators.
    std::string GetConvertSalesValue() const;

    E_Shop_Type ShopType = E_Shop_Type::Cash;
    int SortingOrder = 0;  ///< For a time extension: at which time-out of a game it is offered, from 1.
    std::string Icon;
    E_Product_Type ProductType = E_Product_Type::Item;
    int AbleSellCount = 0;
    int ResellTime = 0;
    int DiscountValue = 0;
    E_Cash_Type CashType = E_Cash_Type::Coin;
    int SalesValue = 0;  ///< Coins.
    int PurchaseId = 0;  ///< A PurchaseInfo key.
    int RewardKey = 0;
    int AdKey = 0;  ///< Not 0 for an offer paid by an ad.

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A kind of item. Its Name is the text shown.
class msDataInfoItemInfo : public TableRecord<E_DATAINFO_TYPE::ItemInfo> {
public:
    void Declare(Columns& columns) override;
    bool Load_Trans(const msDataSheet* sheet, bool load_text) override;

    std::string Desc;  ///< Stays a text key.
    std::string Icon;
    E_Item_Type ItemType = E_Item_Type::None;
    int AbilityInfo_Key = 0;

private:
    bool Accept(const msDataSheet& sheet) override;
};

/// A background skin.
class msDataInfoSkinInfo : public TableRecord<E_DATAINFO_TYPE::SkinInfo> {
public:
    void Declare(Columns& columns) override;

    int Stage_Key = 0;  ///< Clearing it unlocks the skin.
    std::string Skin_Background;
    std::string Skin_Top;
    std::string Skin_Bottom;

private:
    bool Accept(const msDataSheet& sheet) override;
};

class msDataInfoProfilePhotoInfo : public TableRecord<E_DATAINFO_TYPE::ProfilePhotoInfo> {
public:
    void Declare(Columns& columns) override;

    std::string ProfilePhoto;  ///< A sprite.

private:
    bool Accept(const msDataSheet& sheet) override;
};

}  // namespace mivo
