// Small named values that outlast a run.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mivo {

/// Lives in memory alone until it is opened on a file.
class Preferences {
public:
    /// Replaces the values by the file's. A damaged file is set aside as "<name>.damaged", and the store starts empty.
    void Open(std::filesystem::path file);

    bool Has(std::string_view name) const { return _values.contains(name); }
    std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);
    void Remove(std::string_view name);
    void Clear();

    /// Writes the file if anything changed. The engine does so after every frame. False when it cannot be written.
    bool Save();

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::filesystem::path _file;
    bool _changed = false;
};

}  // namespace mivo
