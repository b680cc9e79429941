/*
 * Runs a program with its three standard streams tied to files in memory. RunProgram puts the
 * input in the first, Spawn starts the child on all of them, and once the child has ended its
 * output or its complaint is read back.
 */
#include "pack/process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "base/strings.h"

namespace mivo::pack {
namespace {

/// Stands in for a pipe: it never fills up, so nobody has to read while the program runs.
class MemoryFile {
public:
    // Writing at a fixed offset leaves the file position at 0, so the child reads the input from
    // its start. A failed creation shows up here too, as the write then fails.
    explicit MemoryFile(BytesView content = {}) : _descriptor(memfd_create("mivo-pack", MFD_CLOEXEC)) {
        if (pwrite(_descriptor, content.data(), content.size(), 0) != std::ssize(content)) Fail();
    }
    ~MemoryFile() { close(_descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Descriptor() const { return _descriptor; }

    Bytes Content() const {
        // Seeking to the end gives the size, but also moves the position that the child's copy of
        // the descriptor shares. Call this only when the child has ended.
        Bytes content(lseek(_descriptor, 0, SEEK_END), 0);
        if (pread(_descriptor, content.data(), content.size(), 0) != std::ssize(content)) Fail();
        return content;
    }

private:
    [[noreturn]] static void Fail() { throw std::system_error(errno, std::generic_category(), "memory file"); }

    int _descriptor;
};

pid_t Spawn(const std::vector<std::string>& arguments, const std::array<MemoryFile, 3>& streams) {
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    // The words point into the arguments, which must outlive the spawn call.
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int number = 0; number < std::ssize(streams); ++number) {
        // The copies made as 0, 1 and 2 lose the close-on-exec flag, while the originals keep it
        // and vanish when the program starts.
        posix_spawn_file_actions_adddup2(&actions, streams[number].Descriptor(), number);
    }
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and does not report it through errno.
    if (error) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    return child;
}

}  // namespace

Bytes RunProgram(const std::vector<std::string>& arguments, BytesView input) {
    const std::array<MemoryFile, 3> streams{MemoryFile(input), MemoryFile(), MemoryFile()};
    const pid_t child = Spawn(arguments, streams);
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal counts as failed, like one with an exit code other than 0.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return streams[STDOUT_FILENO].Content();
    const Bytes complaint = streams[STDERR_FILENO].Content();
    throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], Trim(complaint)));
}

}  // namespace mivo::pack
