// What a block is, how it looks, and what happens when it or an item acts.
#pragma once

#include "data/tables/record.h"

namespace mivo {

/// A kind of block. Two blocks pair when their MatchGroup and their Order are equal.
class msDataInfoBlockInfo : public TableRecord<E_DATAINFO_TYPE::BlockInfo> {
public:
    void Declare(Columns& columns) override;

    int MatchGroup = 0;
    int Order = 0;            ///< Numbered blocks go from the lowest up; 0 for any time.
    int AbilityInfo_key = 0;  ///< 0 for none.
    E_Block_Type BlockType = E_Block_Type::None;
    bool IsClearable = false;
};

/// The pictures of one kind of block in one set of block skins.
class msDataInfoBlockSkinInfo : public TableRecord<E_DATAINFO_TYPE::BlockSkinInfo> {
public:
    void Declare(Columns& columns) override;
    bool DoAfterLoad() override;

    int BlockInfoKey = 0;
    int SkinGroup = 0;
    int BlockGroup = 0;  ///< Stages draw their faces by this.
    std::string Icon_Sprite;
    std::string Disable_Icon_Sprite;
    std::string Icon_Skeletal;  ///< A template shown in place of the sprite.
    std::string Disable_Icon_Skeletal;
    std::string Background;
    std::string Disable_Background;
    std::string Background_Side;
    std::string Disable_Background_Side;

private:
    bool Accept(const msDataSheet& sheet) override;
};

class msDataInfoAbilityInfo : public TableRecord<E_DATAINFO_TYPE::AbilityInfo> {
public:
    void Declare(Columns& columns) override;

    E_Ability_Type Ability_Type = E_Ability_Type::Count;
    int AbilityDetailGroup = 0;  ///< 0 for none.
    int ItemKey = 0;             ///< The item that counts as used; 0 for none.
};

/// Two targets of an ability, each a kind of block and an amount.
class msDataInfoAbilityDetailInfo : public TableRecord<E_DATAINFO_TYPE::AbilityDetailInfo> {
public:
    MIVO_MEMBER_ENUM(E_Invoke_Type, All, Random, Count);

    void Declare(Columns& columns) override;

    /// Drawn anew on every call, between the row's bounds inclusive.
    int Value1() const;
    int Value2() const;

    int AbilityDetailGroup = 0;
    E_Invoke_Type InvokeType = E_Invoke_Type::All;
    int InvokeRate = 0;  ///< Out of 10000.
    int BlockInfoKey1 = 0;
    int BlockInfoKey2 = 0;

private:
    bool Accept(const msDataSheet& sheet) override;

    int _minValue1 = 0;
    int _maxValue1 = 0;
    int _minValue2 = 0;
    int _maxValue2 = 0;
};

/// One drawn target of an ability.
struct InGameAbilityDetailInfo {
    int targetBlockKey = 0;  ///< 0 for any clearable block.
    int value = 0;

    bool operator==(const InGameAbilityDetailInfo&) const = default;
};

}  // namespace mivo
