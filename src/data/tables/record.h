// The base of every table's record, and the way a record declares its columns.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_enums.h"

namespace mivo {

class msDataSheet;

/// The tables. A member's name is its sheet's.
MIVO_ENUM(E_DATAINFO_TYPE, MapInfo, BlockInfo, BlockSkinInfo, AbilityInfo, AbilityDetailInfo, RewardInfo,
          RewardGroupInfo, LevelUpRewardInfo, ShopInfo, ItemInfo, SkinInfo, ProfilePhotoInfo, BannedWordsInfo,
          RemainTimeEventInfo, OtherDataInfo, OtherDataListInfo, PushInfo, PushInfo_StringGroup, AdInfo, PurchaseInfo,
          CumulativeLoginInfo, ComboRewardInfo, Count);

MIVO_ENUM(E_DATA_LOAD_RESULT, OK, FAIL, SKIP);

/// Is shown a record's columns, each with the field that it fills. The loader reads a row through one; the packer
/// learns through another what a sheet must hold.
class Columns {
public:
    virtual ~Columns() = default;

    virtual void Add(std::string_view column, int& field) = 0;
    virtual void Add(std::string_view column, float& field) = 0;
    virtual void Add(std::string_view column, bool& field) = 0;
    virtual void Add(std::string_view column, std::string& field) = 0;
    /// A key into the game text.
    virtual void AddTextKey(std::string_view column, std::string& field) = 0;

    template <NamedEnum E>
    void Add(std::string_view column, E& field) {
        int value = static_cast<int>(field);
        AddMember(column, EnumMembers<E>(), value);
        field = static_cast<E>(value);
    }

protected:
    virtual void AddMember(std::string_view column, std::span<const EnumMember> members, int& value) = 0;
};

/// One row of a table. Records are handed out as const and do not change once the data is loaded.
class msDataInfoBase {
public:
    virtual ~msDataInfoBase() = default;

    virtual void Dispose() {}
    /// Reads the sheet's current row: key and service type, then the declared columns, then Accept.
    virtual E_DATA_LOAD_RESULT Load(const msDataSheet& sheet);
    virtual E_DATA_LOAD_RESULT _IsServiceTypeSkip(const msDataSheet& sheet);
    /// Turns text keys into the texts shown.
    virtual bool Load_Trans(const msDataSheet* sheet, bool load_text);
    /// Takes `key` from the sheet when there is one and, with `load_text`, puts the key's text into `text`.
    virtual bool Load_Trans_String(const msDataSheet* sheet, std::string_view column, std::string& key,
                                   std::string& text, bool load_text);
    virtual bool CheckData() { return true; }
    /// Runs on every record once all sheets are read.
    virtual bool DoAfterLoad() { return true; }
    /// Runs on every record after every DoAfterLoad.
    virtual bool DoSubAfterLoad() { return true; }
    /// Answers false, for the caller to pass on.
    virtual bool PrintError(std::string_view /*error*/, bool /*print_name*/) { return false; }

    /// Appends the positive numbers of a comma-separated cell.
    bool LoadGroupIndex(const msDataSheet& sheet, std::string_view column, std::vector<int>& list, bool check_empty);

    /// The one statement of the record's columns, in reading order.
    virtual void Declare(Columns& /*columns*/) {}

    int Key = 0;
    std::string Name;
    E_SERVICE_TYPE CurrentServiceType = E_SERVICE_TYPE::DEV;

protected:
    /// Runs once the columns are read: checks the row and joins the store's indexes. False fails the row.
    virtual bool Accept(const msDataSheet& /*sheet*/) { return true; }
    /// Load_Trans for a record whose Name is loaded as a text key. The key is kept, for a change of language.
    bool TranslateName(bool load_text);

private:
    std::string _name_key;
};

/// The base of the records of one table.
template <E_DATAINFO_TYPE table>
class TableRecord : public msDataInfoBase {
public:
    static constexpr E_DATAINFO_TYPE Table = table;
};

}  // namespace mivo
