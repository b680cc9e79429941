// mivo-pilot: offers the pilot to scripts.
#include <iostream>

#include "base/strings.h"
#include "pilot/commands.h"

namespace {

// One pilot serves all the lines, so each command finds the game as the last one left it.
void Serve(const mivo::AppOptions& options) {
    using mivo::pilot::Answer;
    mivo::pilot::Pilot pilot(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (mivo::Trim(line).empty()) continue;
        const Answer answer = mivo::pilot::Execute(pilot, line);
        // Each answer stays on one line and is flushed at once for a waiting script. Invalid UTF-8
        // is replaced, where dump would otherwise throw.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return mivo::RunProgram(mivo::Program::Pilot, argc, argv, Serve, mivo::pilot::CommandHelp());
}
