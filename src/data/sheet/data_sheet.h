// A sheet in memory: named, typed columns whose cells are found by row key, and a cursor over the rows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/enum_names.h"

namespace mivo {

/// STRINGTRANS is a text that is a key into the game text. The numbers are part of the file formats.
MIVO_ENUM(E_DATA_TYPE, INT, STRING, FLOAT, BOOL, NONE, STRINGTRANS);

struct msDataElement {
    using Value = std::variant<std::monostate, int, float, bool, std::string>;

    int m_Key = 0;  ///< The row; 0 stands for no element.
    Value m_Data;
};

class msDataColum {
public:
    msDataColum(std::string name, E_DATA_TYPE type) : m_DataType(type), m_strName(std::move(name)) {}

    /// The row's element, or one of key 0.
    const msDataElement& GetData(int key) const;
    /// The first value of a row wins: false for a later one.
    bool AddData(msDataElement element);
    /// In the order in which they were added.
    const std::vector<int>& RowKeys() const { return _rowKeys; }

    E_DATA_TYPE m_DataType;
    std::string m_strName;

private:
    std::unordered_map<int, msDataElement> m_DataList;
    std::vector<int> _rowKeys;
};

struct msDataType {
    /// The member of exactly that name; otherwise false, and Count.
    template <NamedEnum E>
    static bool GetGameDataTypeConver(std::string_view text, E& value) {
        const std::optional<E> member = ParseEnum<E>(text);
        value = member.value_or(E::Count);
        if (!member) ReportNoMember(EnumDeclaration(value), text);
        return member.has_value();
    }

    static void ReportNoMember(std::string_view enumeration, std::string_view text);
};

///     for (sheet.Begin(); sheet.Next();) sheet.GetData("Name", name);
class msDataSheet {
public:
    explicit msDataSheet(std::string name = {}) : m_strName(std::move(name)) {}

    /// Answers the sheet's column of that name, which is an older one if there is one.
    msDataColum& AddColum(msDataColum column);
    /// Null when there is none.
    const msDataColum* GetColum(std::string_view name) const;

    /// Puts the cursor before the first row. The rows are those of the first column.
    void Begin();
    bool Next();
    int p_iDataKey() const { return _iDataKey; }
    void p_iDataKey(int key) { _iDataKey = key; }

    /// Reads the current row's cell; false when it is missing or of another form. `bTrans` must be set for a
    /// STRINGTRANS column and for no other; a missing cell of such a column reads as the empty text.
    bool GetData(std::string_view column, std::string& value, bool bTrans = false) const;
    bool GetData(std::string_view column, int& value, bool bTrans = false) const;
    bool GetData(std::string_view column, float& value, bool bTrans = false) const;
    bool GetData(std::string_view column, bool& value, bool bTrans = false) const;

    template <NamedEnum E>
    bool GetDataByEnum(std::string_view column, E& value) const {
        std::string text;
        return GetData(column, text) && msDataType::GetGameDataTypeConver(text, value);
    }

    void Dispose();

    std::string m_strName;

private:
    template <class T>
    bool Read(std::string_view column, T& value, bool bTrans) const;

    std::map<std::string, msDataColum, std::less<>> m_ColumList;
    std::string _firstColumn;
    std::vector<int> _key_list;
    size_t _iDataIndex = 0;
    int _iDataKey = 0;
};

}  // namespace mivo
