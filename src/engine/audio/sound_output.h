// The machine's sound device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mivo {

class Mixer;

/// The game is heard for as long as this lives. Without one, or without a device, all else works as before, in silence.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// A line for the player when there is no sound; otherwise empty.
    const std::string& Problem() const { return _problem; }

private:
    std::shared_ptr<Mixer> _mixer;
    bool _driverStarted = false;
    std::uint32_t _device = 0;
    std::string _problem;
};

}  // namespace mivo
