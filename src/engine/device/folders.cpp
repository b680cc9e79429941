/*
 * Finds the content and home folders, and holds a home folder through a lock on a file in it. The
 * lock is taken in the constructor and lasts until the destructor closes the descriptor, so a
 * HomeFolder that exists is one that is held.
 */
#include "engine/device/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/codecs.h"
#include "base/files.h"
#include "base/random.h"
#include "base/strings.h"

namespace mivo {

Path ContentFolder() {
    return ProgramFolder().parent_path() / "content";
}

Path DefaultHomeFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is
    // /home/u/.local/share/mivo-journey.
    return (data && *data ? Path(data) : Path(home ? home : ".") / ".local/share") / "mivo-journey";
}

HomeFolder::HomeFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and with it the
    // lock.
    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0) {
        // A failure to make the folder is the earlier cause, so it is reported before that of
        // open.
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("Cannot keep the game's files in {}: {}", _path.string(), reason));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        throw std::runtime_error(fmt::format("The game is already running on {}", _path.string()));
    }
}

HomeFolder::~HomeFolder() {
    close(_lock);
}

std::string HomeFolder::DeviceId() const {
    constexpr size_t IdBytes = 16;
    const std::filesystem::path file = _path / "device-id";
    std::string id(Trim(ReadFile(file).value_or("")));
    // 16 bytes make 32 hex digits. Missing or malformed content is replaced by a new identifier.
    if (id.size() == 2 * IdBytes && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    id = ToHex(SecureRandomBytes(IdBytes));
    if (!WriteFileAtomically(file, id)) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    return id;
}

}  // namespace mivo
