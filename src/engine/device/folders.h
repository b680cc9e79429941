// Where the game's files are on this machine.
#pragma once

#include <filesystem>
#include <string>

namespace mivo {

/// The packed content, with builtin/ and host/ in it: "content" beside the folder of the running program.
std::filesystem::path ContentFolder();

/// The player's data folder, for when none is asked for.
std::filesystem::path DefaultHomeFolder();

/// A home folder, held against every other process for as long as this lives.
class HomeFolder {
public:
    /// Makes the folder if need be. Throws std::runtime_error, with a line for the player, when it cannot be had.
    explicit HomeFolder(const std::filesystem::path& path);
    ~HomeFolder();
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// The identifier kept in the folder; the first call makes it.
    std::string DeviceId() const;

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace mivo
