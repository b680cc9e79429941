/*
 * Turns the current row of a sheet into a record. Load takes the key, filters by service type,
 * lets the record's own Declare fill its fields through a RowReader, and calls Accept last, so
 * Accept runs only on a row whose declared columns were all read. Texts are resolved apart from
 * this, through Load_Trans and its helpers.
 */
#include "data/tables/record.h"

#include <algorithm>

#include "core/util/string_expension.h"
#include "data/service_type.h"
#include "data/sheet/data_sheet.h"
#include "data/text/game_text.h"

namespace mivo {
namespace {

/// Fills the fields from the sheet's current row, up to the first read that fails.
class RowReader final : public Columns {
public:
    explicit RowReader(const msDataSheet& sheet) : _sheet(sheet) {}

    void Add(std::string_view column, int& field) override { Read(column, field); }
    void Add(std::string_view column, float& field) override { Read(column, field); }
    void Add(std::string_view column, bool& field) override { Read(column, field); }
    void Add(std::string_view column, std::string& field) override { Read(column, field); }
    void AddTextKey(std::string_view column, std::string& field) override { Read(column, field, true); }

    bool Ok() const { return _ok; }

private:
    // Finds the member by the name in the cell. The value is set only on a match, so after a
    // failure Columns::Add writes the field's old value back.
    void AddMember(std::string_view column, std::span<const EnumMember> members, int& value) override {
        std::string name;
        Read(column, name);
        if (!_ok) return;
        const auto member = std::ranges::find(members, name, &EnumMember::name);
        _ok = member != members.end();
        if (!_ok) return msDataType::ReportNoMember(column, name);
        value = member->value;
    }

    template <class T>
    void Read(std::string_view column, T& field, bool isTextKey = false) {
        // Once a read has failed, the later ones touch neither the sheet nor their fields.
        _ok = _ok && _sheet.GetData(column, field, isTextKey);
    }

    const msDataSheet& _sheet;
    bool _ok = true;
};

}  // namespace

E_DATA_LOAD_RESULT msDataInfoBase::Load(const msDataSheet& sheet) {
    if (Key == 0 && !sheet.GetData("key", Key)) return E_DATA_LOAD_RESULT::FAIL;
    // Stands before Declare, so a row of another service is skipped without its remaining cells
    // having to be valid.
    if (const E_DATA_LOAD_RESULT filter = _IsServiceTypeSkip(sheet); filter != E_DATA_LOAD_RESULT::OK) return filter;

    RowReader reader(sheet);
    Declare(reader);
    return reader.Ok() && Accept(sheet) ? E_DATA_LOAD_RESULT::OK : E_DATA_LOAD_RESULT::FAIL;
}

E_DATA_LOAD_RESULT msDataInfoBase::_IsServiceTypeSkip(const msDataSheet& sheet) {
    if (!sheet.GetDataByEnum("servicetype", CurrentServiceType)) {
        PrintError("Not Found serviceType", true);
        return E_DATA_LOAD_RESULT::FAIL;
    }
    // A DEV row loads under any SERVICE_TYPE, another row only under its own.
    const bool ours =
        CurrentServiceType == E_SERVICE_TYPE::DEV || CurrentServiceType == msGameServiceType::SERVICE_TYPE;
    return ours ? E_DATA_LOAD_RESULT::OK : E_DATA_LOAD_RESULT::SKIP;
}

bool msDataInfoBase::Load_Trans(const msDataSheet*, bool) {
    return true;
}

// Without a sheet the caller's key is used as it is. GetText answers an unknown key with the key
// itself, so the check at the end catches an entry whose text is empty.
bool msDataInfoBase::Load_Trans_String(const msDataSheet* sheet, std::string_view column, std::string& key,
                                       std::string& text, bool load_text) {
    if (sheet && !sheet->GetData(column, key, true)) return false;
    if (!load_text || key.empty()) return true;
    text = GameText(key);
    return !text.empty() || PrintError(fmt::format("Can not find key string : {} (field : {})", key, column), true);
}

bool msDataInfoBase::TranslateName(bool load_text) {
    // Name holds the key only until the first translation. Later calls start from the kept copy,
    // as Name is a text by then.
    if (_name_key.empty()) _name_key = Name;
    Load_Trans_String(nullptr, "Name", _name_key, Name, load_text);
    return load_text;
}

bool msDataInfoBase::LoadGroupIndex(const msDataSheet& sheet, std::string_view column, std::vector<int>& list,
                                    bool check_empty) {
    std::string text;
    if (!sheet.GetData(column, text)) return false;
    // An empty cell passes and leaves the list as it was, unless check_empty sends it on to the
    // split.
    if (text.empty() && !check_empty) return true;
    return string_Expension::GetSplitList(text, ',', list) ||
           PrintError(fmt::format("[{}] value is error", column), true);
}

}  // namespace mivo
