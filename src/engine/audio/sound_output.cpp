#include "engine/audio/sound_output.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/audio/mixer.h"

namespace mivo {
namespace {

/// About 12 ms: a tap and its sound seem one event.
constexpr Uint16 BlockFrames = 512;

void FillBlock(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// Silences the error stream while it lives: the sound libraries print a line for each device they fail to find.
class Hush {
public:
    Hush() : _errors(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (_errors >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(_errors, STDERR_FILENO);
        close(_errors);
    }

private:
    int _errors;
};

}  // namespace

SoundOutput::SoundOutput() : _mixer(std::make_shared<Mixer>()) {
    const Hush hush;
    _driverStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec format{.freq = MixRate,
                               .format = AUDIO_F32SYS,
                               .channels = MixChannels,
                               .samples = BlockFrames,
                               .callback = FillBlock,
                               .userdata = _mixer.get()};
    if (_driverStarted) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        _problem = fmt::format("There is no sound device ({}); the game goes on without sound.", SDL_GetError());
        return;
    }
    Mixer::SetCurrent(_mixer);
    SDL_PauseAudioDevice(_device, 0);
}

SoundOutput::~SoundOutput() {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace mivo
