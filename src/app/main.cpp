// mivo: the game, in a window.
#include "app/application.h"

int main(int argc, char** argv) {
    return mivo::RunProgram(mivo::Program::Game, argc, argv, [](const mivo::AppOptions& options) {
        mivo::Application(options, mivo::Program::Game).GetEngine().Run();
    });
}
