/*
 * Stores cells by row key in columns and columns by name in a sheet, and reads them back through a
 * row cursor. Begin copies the row keys of the first column, Next makes the following one current,
 * and the GetData overloads go through Read, which looks the current key up in the named column.
 * Adding never overwrites: an existing cell or column stays.
 */
#include "data/sheet/data_sheet.h"

#include "base/log.h"

namespace mivo {

const msDataElement& msDataColum::GetData(int key) const {
    static const msDataElement none;
    const auto found = m_DataList.find(key);
    return found == m_DataList.end() ? none : found->second;
}

bool msDataColum::AddData(msDataElement element) {
    const int key = element.m_Key;
    const bool added = m_DataList.try_emplace(key, std::move(element)).second;
    // A refused duplicate is not listed again, so the cursor visits each row key once.
    if (added) _rowKeys.push_back(key);
    return added;
}

void msDataType::ReportNoMember(std::string_view enumeration, std::string_view text) {
    LogWarning("{} is invalid - input value : {}", enumeration, text);
}

msDataColum& msDataSheet::AddColum(msDataColum column) {
    const std::string name = column.m_strName;
    // The map orders columns by name, so the one added first has to be remembered separately for
    // Begin.
    if (m_ColumList.empty()) _firstColumn = name;
    return m_ColumList.try_emplace(name, std::move(column)).first->second;
}

const msDataColum* msDataSheet::GetColum(std::string_view name) const {
    const auto found = m_ColumList.find(name);
    return found == m_ColumList.end() ? nullptr : &found->second;
}

void msDataSheet::Begin() {
    const msDataColum* first = GetColum(_firstColumn);
    _key_list = first ? first->RowKeys() : std::vector<int>();
    _iDataIndex = 0;
}

bool msDataSheet::Next() {
    if (_iDataIndex >= _key_list.size()) return false;
    // With keys 5 and 9, two calls yield 5 and 9; the third returns false and leaves the current
    // key at 9.
    _iDataKey = _key_list[_iDataIndex++];
    return true;
}

template <class T>
bool msDataSheet::Read(std::string_view name, T& value, bool bTrans) const {
    const msDataColum* column = GetColum(name);
    if (!column || (column->m_DataType == E_DATA_TYPE::STRINGTRANS) != bTrans) return false;

    const msDataElement& cell = column->GetData(_iDataKey);
    // A cell stored under row key 0 is also treated as missing.
    if (cell.m_Key == 0) {
        const bool readsAsEmpty = bTrans && std::is_same_v<T, std::string>;
        if (readsAsEmpty) value = T();
        return readsAsEmpty;
    }
    // The stored type must match exactly: an int cell does not read as a float, and value then
    // stays untouched.
    const T* stored = std::get_if<T>(&cell.m_Data);
    if (stored) value = *stored;
    return stored != nullptr;
}

bool msDataSheet::GetData(std::string_view column, std::string& value, bool bTrans) const {
    return Read(column, value, bTrans);
}

bool msDataSheet::GetData(std::string_view column, int& value, bool bTrans) const {
    return Read(column, value, bTrans);
}

bool msDataSheet::GetData(std::string_view column, float& value, bool bTrans) const {
    return Read(column, value, bTrans);
}

bool msDataSheet::GetData(std::string_view column, bool& value, bool bTrans) const {
    return Read(column, value, bTrans);
}

void msDataSheet::Dispose() {
    m_ColumList.clear();
    _key_list.clear();
}

}  // namespace mivo
