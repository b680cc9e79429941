/*
 * Finds out a table's columns by letting a fresh record declare itself to a Columns that notes
 * names and types instead of filling fields. The list therefore follows each record's Declare
 * without a second copy to maintain.
 */
#include "data/tables/declared_columns.h"

#include "data/data_manager.h"

namespace mivo {
namespace {

class ColumnLister final : public Columns {
public:
    void Add(std::string_view column, int&) override { List(column, E_DATA_TYPE::INT); }
    void Add(std::string_view column, float&) override { List(column, E_DATA_TYPE::FLOAT); }
    void Add(std::string_view column, bool&) override { List(column, E_DATA_TYPE::BOOL); }
    void Add(std::string_view column, std::string&) override { List(column, E_DATA_TYPE::STRING); }
    void AddTextKey(std::string_view column, std::string&) override { List(column, E_DATA_TYPE::STRINGTRANS); }

    std::vector<ColumnSpec> columns;

private:
    // An enum column is listed as STRING because its cells hold member names; the span refers to
    // the member table without copying it.
    void AddMember(std::string_view column, std::span<const EnumMember> members, int&) override {
        columns.push_back({std::string(column), E_DATA_TYPE::STRING, members});
    }
    void List(std::string_view column, E_DATA_TYPE type) { columns.push_back({std::string(column), type}); }
};

}  // namespace

std::vector<ColumnSpec> DeclaredColumns(E_DATAINFO_TYPE table) {
    ColumnLister lister;
    DataManager::_CreateDataInfo(table)->Declare(lister);
    return lister.columns;
}

}  // namespace mivo
