/*
 * Starts a program by fork and exec with its output in a log file, then follows it through that
 * log and its process id. The id becomes 0 once the end has been collected, by AwaitLine or by
 * Wait. After that it is neither signalled nor waited for again, as the system may reuse the
 * number.
 */
#include "load/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace mivo::load {
namespace {

/// Runs between fork and exec, where only system calls are safe.
[[noreturn]] void Become(const ChildProcess::Launch& launch, int log, char* const* words) {
    // The copies stay open across exec, while `log` itself closes there.
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    const bool stepsDown = launch.neverAsRoot && geteuid() == 0;
    // The user goes last, since without root the groups could no longer be changed.
    if (stepsDown && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(126);
    // After the change of user, which would undo it.
    prctl(PR_SET_PDEATHSIG, launch.endingSignal);
    execv(words[0], words);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(Launch launch) : _launch(std::move(launch)) {
    // Built before the fork, because the child must not allocate. The pointers lead into
    // `_launch`, which outlives them.
    std::vector<char*> words;
    words.reserve(_launch.arguments.size() + 1);
    for (std::string& argument : _launch.arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    const int log = open(_launch.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    _id = log < 0 ? -1 : fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "cannot run " + _launch.arguments[0]);
    if (_id == 0) Become(_launch, log, words.data());
    close(log);
}

std::string ChildProcess::AwaitLine(std::string_view text) {
    // At 5 ms a wait, this gives up after about a minute.
    for (int waits = 0; waits < 12'000; ++waits) {
        // Looked at before the log is read, so that a line printed just before the end is still
        // found.
        if (_id != 0 && waitpid(_id, &_status, WNOHANG) == _id) _id = 0;
        const std::string log = Log();
        const std::size_t start = log.find(text);
        const std::size_t end = log.find('\n', start);
        // Only a finished line counts: for "port " in "port 80\n" this gives "80".
        if (end != std::string::npos) return log.substr(start + text.size(), end - start - text.size());
        if (_id == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw std::runtime_error(fmt::format("{} did not start: {}", _launch.arguments[0], Log()));
}

int ChildProcess::Wait() {
    while (_id != 0 && waitpid(_id, &_status, 0) < 0 && errno == EINTR) {
    }
    _id = 0;
    return _status;
}

int ChildProcess::Signal(int signal) {
    if (_id != 0) kill(_id, signal);
    return Wait();
}

std::int64_t ChildProcess::ResidentBytes() const {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", _id)) >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace mivo::load
