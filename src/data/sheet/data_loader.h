// Reads the small lists that stand outside the game data, such as the sound list and the effect list.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/data_sheet.h"
#include "engine/scene/routine.h"

namespace mivo {

/// Holds the sheets of the last file that it read. A malformed file leaves it with none.
class msDataLoader {
public:
    using SheetCallback = std::function<bool(msDataSheet&)>;

    void Clear() { _DataList.clear(); }
    /// Null when there is none.
    msDataSheet* FindSheet(std::string_view name);
    /// False when a sheet of that name is held already.
    bool AddDataSheet(msDataSheet sheet);
    void DeleteDataSheet(std::string_view name);

    /// Reads a resource into a sheet named after it: as a flat JSON list when its name contains "json", else as a
    /// tab-separated sheet. False only when the resource is missing or empty.
    bool LoadText(const std::string& fileName);
    /// An array of flat objects whose first member is "Key"; every other member is a text column.
    void LoadTextToJson(const std::string& fileName, std::string_view text);
    /// A line of names, a line of types, then the rows; a tab and a comma stand between cells.
    void LoadText_String(const std::string& fileName, std::string_view text);
    /// Lines of key, tab, value, stored by the key's KeyHash.
    bool LoadText_String(std::string_view text, std::map<int, std::string>& values, const std::string& fileName,
                         std::string& error);
    bool LoadTextList_String(std::string_view text, std::vector<std::string>& lines, const std::string& fileName);

    bool LoadBinary(const std::string& fileName);
    /// Hands over one sheet a frame and keeps none. The loader must outlive the routine.
    Routine LoadBinaryForDataManager(std::string fileName, SheetCallback callback);
    int p_iDataVersion() const { return _iDataVersion; }
    const std::string& p_LoadBin_err() const { return _loadBin_err; }
    bool p_Loadbinary2_complete() const { return loadbinary2_complete; }

    static E_DATA_TYPE GetDataType(std::string_view word);
    static int KeyHash(std::string_view key);

private:
    int _iDataVersion = 0;
    std::map<std::string, msDataSheet, std::less<>> _DataList;
    std::string _loadBin_err;
    bool loadbinary2_complete = false;
};

}  // namespace mivo
