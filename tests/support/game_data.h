// Game data for tests: the game's own, or small sheets written in the test.
#pragma once

#include <nlohmann/json.hpp>

#include "base/compression.h"
#include "base/files.h"
#include "data/data_manager.h"
#include "data/tables/declared_columns.h"
#include "data/text/game_text.h"
#include "engine/device/folders.h"

namespace mivo {

inline Bytes ShippedFile(const std::string& name) {
    return ReadFile(ContentFolder() / "host/Android/Live" / MIVO_VERSION / name).value();
}

inline nlohmann::json ShippedSheets() {
    return nlohmann::json::parse(LzmaDecode(LzmaDecode(ShippedFile("GameData_Client.compress")).value()).value());
}

/// The game's own texts and tables, at once and with no host. Sheets in `more` add their rows to the tables.
inline void LoadShippedGameData(const std::vector<nlohmann::json>& more = {}) {
    msGameText::Instance().LoadStartText(ShippedFile("GameStartText.json"));
    msGameText::Instance().LoadGameText(ShippedFile("GameText.json"));
    msGameText::Instance().LoadGameText(ShippedFile("GameSpriteText.json"));
    nlohmann::json sheets = ShippedSheets();
    for (const nlohmann::json& sheet : more) sheets.push_back(sheet);
    DataManager& data = DataManager::Instance();
    if (!data.LoadAtOnce(sheets)) throw std::runtime_error(data.Load_Bin_errStr);
    data.LoadGameDataText();
}

inline nlohmann::json TestCell(const std::string& column, E_DATA_TYPE type, const nlohmann::json& data) {
    return {{"columnName", column}, {"datatype", type}, {"data", data}};
}

/// A row with every declared column: those not given hold 0, nothing, false or their enum's first member.
inline nlohmann::json TestRow(E_DATAINFO_TYPE table, nlohmann::json given) {
    using enum E_DATA_TYPE;
    nlohmann::json row = {{"key", given.at("key")}, {"servicetype", given.value("servicetype", 1)}};
    for (const ColumnSpec& column : DeclaredColumns(table)) {
        std::string_view blank = column.type == BOOL ? "false" : column.type == INT || column.type == FLOAT ? "0" : "";
        if (!column.members.empty()) blank = column.members.front().name;
        row["element"].push_back(TestCell(column.name, column.type, given.value(column.name, nlohmann::json(blank))));
        given.erase(column.name);
    }
    for (const auto& [name, value] : given.items()) {
        if (name == "key" || name == "servicetype") continue;
        row["element"].push_back(TestCell(name, value.is_boolean() ? BOOL : value.is_number() ? INT : STRING, value));
    }
    return row;
}

///     TestSheet("ItemInfo", R"([{"key": 1, "E_Item_Type": "Coin"}])")
inline nlohmann::json TestSheet(const std::string& name, std::string_view rows) {
    nlohmann::json sheet = {{"name", name}, {"field", nlohmann::json::array()}};
    for (const nlohmann::json& row : nlohmann::json::parse(rows)) {
        sheet["field"].push_back(TestRow(ParseEnum<E_DATAINFO_TYPE>(name).value(), row));
    }
    return sheet;
}

}  // namespace mivo
