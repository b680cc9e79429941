// A program of our starting, which never outlives the thread that started it, even when that is killed.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>
#include <vector>

#include "base/files.h"

namespace mivo::load {

/// Who stands in for root where a program refuses to run as root.
constexpr uid_t Nobody = 65534;

class ChildProcess {
public:
    struct Launch {
        /// The first is the program's path.
        std::vector<std::string> arguments;
        /// The file that gets all that it prints.
        Path log;
        int endingSignal = SIGKILL;
        bool neverAsRoot = false;
    };

    explicit ChildProcess(Launch launch);
    ~ChildProcess() { Signal(_launch.endingSignal); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits until the log holds the text, and gives the rest of that line. Throws when it ends without, or is too
    /// slow.
    std::string AwaitLine(std::string_view text);
    /// Both wait for its end, and give the status as waitpid does.
    int Wait();
    int Signal(int signal);

    std::string Log() const { return ReadFile(_launch.log).value_or(""); }
    std::int64_t ResidentBytes() const;

private:
    Launch _launch;
    pid_t _id = 0;
    int _status = 0;
};

}  // namespace mivo::load
