// mivo: the game, in a window.
#include "app/application.h"
#include "base/log.h"
#include "engine/audio/sound_output.h"

int main(int argc, char** argv) {
    return mivo::RunProgram(mivo::Program::Game, argc, argv, [](const mivo::AppOptions& options) {
        mivo::Application application(options, mivo::Program::Game);
        const mivo::SoundOutput sound;
        if (!sound.Problem().empty()) mivo::LogWarning("{}", sound.Problem());
        application.GetEngine().Run();
    });
}
