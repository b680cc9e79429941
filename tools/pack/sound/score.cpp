/*
 * Makes an MP3 clip from a score in ABC notation. RenderScore reads the settings from the text,
 * Synthesize has abc2midi and fluidsynth turn the score into samples, the mastering shapes them,
 * and Encode hands them to lame. The programs pass their results along as files in one scratch
 * folder. Mistakes in the score are thrown as ScoreError with their line.
 */
#include "pack/sound/score.h"

#include <fmt/format.h>

#include <cmath>

#include "base/scratch_folder.h"
#include "base/strings.h"
#include "engine/audio/sound_clip.h"
#include "pack/process.h"
#include "pack/sound/mastering.h"

namespace mivo::pack {
namespace {

constexpr char SoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// A percent sign starts a comment in ABC, so other tools pass over these lines. The space belongs
// to the mark.
constexpr std::string_view SettingsMark = "%mivo ";

/// The tools want files, and the encoder must go back in its output to note the exact length.
class Workbench : public ScratchFolder {
public:
    Bytes Read(std::string_view name) const {
        std::optional<Bytes> content = ReadFile(*this / name);
        // Catches a tool that reports success but leaves no file behind.
        if (!content) throw std::runtime_error(fmt::format("no {} came of the score", name));
        return std::move(*content);
    }
};

/// The converter plays on through a mistake, such as a bar of the wrong length, and only says
/// "Warning in line-char 12-4 : ...".
void RefuseComplaints(std::string_view output) {
    constexpr std::string_view Place = " in line-char ";
    for (const std::string_view line : Split(output, '\n')) {
        const std::size_t place = line.find(Place);
        if (place == line.npos) continue;
        const std::string_view rest = line.substr(place + Place.size());
        throw ScoreError(ParseNumber<int>(rest.substr(0, rest.find('-'))).value_or(0),
                         std::string(Trim(rest.substr(rest.find(':') + 1))));
    }
}

Samples Synthesize(const Workbench& bench, std::string_view score) {
    RefuseComplaints(RunProgram({"abc2midi", bench.Write("score.abc", score), "-o", bench / "notes.mid"}));
    // An empty command file keeps a person's own settings for the synthesizer out of the result.
    RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-C0", "-r", std::to_string(MixRate), "-O", "float", "-T",
                "raw", "-F", bench / "rendering.raw", SoundFont, bench / "notes.mid"});
    const Bytes raw = bench.Read("rendering.raw");
    // The rendering is bare floats without a header, so its size alone gives the count.
    Samples samples(raw.size() / sizeof(float));
    raw.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return samples;
}

Bytes Encode(const Workbench& bench, const Samples& samples) {
    ByteWriter pcm;
    // Mastering keeps the peak at -3 decibels, about 0.71, so the product fits in 16 bits.
    for (const float sample : samples) pcm.Write(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    // lame takes its rates in kilohertz: 44100 would become 44.1. The output rate is given as
    // well, so that lame does not choose a lower one itself.
    const std::string kilohertz = fmt::to_string(MixRate / 1000.0);
    RunProgram({"lame", "--quiet", "-r", "-s", kilohertz, "--resample", kilohertz, "--noreplaygain", "-V", "4",
                bench.Write("master.raw", pcm.Data()), bench / "clip.mp3"});
    return bench.Read("clip.mp3");
}

// Takes one NAME=VALUE word. A value that is not a number matches no branch and ends in the error
// at the bottom, as does a length or loop that is not above zero; a level may be negative.
void ReadSetting(ScoreSettings& settings, std::string_view word, std::optional<double> beatsPerMinute, int line) {
    const std::string_view name = word.substr(0, word.find('='));
    const auto value = ParseNumber<double>(word.substr(word.find('=') + 1));
    if (name == "level" && value) {
        settings.level = static_cast<float>(*value);
    } else if (name == "length" && value > 0.0) {
        settings.length = value;
    } else if (name == "loop" && value > 0.0) {
        // An empty optional compares as false, so this refuses a missing tempo as well as one of
        // zero or less.
        if (!(beatsPerMinute > 0.0)) throw ScoreError(line, "a loop needs a tempo above it, such as Q:1/4=120");
        // At 120 beats per minute, loop=16 gives 16 * 60 / 120 = 8 seconds.
        settings.loopSeconds = *value * 60 / *beatsPerMinute;
    } else {
        throw ScoreError(line, fmt::format("\"{}\" is none of loop=BEATS, length=SECONDS and level=DECIBELS", word));
    }
}

}  // namespace

ScoreSettings ReadScoreSettings(std::string_view score) {
    ScoreSettings settings;
    std::optional<double> beatsPerMinute;
    int number = 0;
    for (const std::string_view line : Split(score, '\n')) {
        ++number;
        // Each tempo line replaces the one before, and a loop uses the latest above it; a tempo
        // further down does not change it.
        if (line.starts_with("Q:")) beatsPerMinute = ParseNumber<double>(Trim(line.substr(line.find('=') + 1)));
        if (!line.starts_with(SettingsMark)) continue;
        for (const std::string_view word : Words(line.substr(SettingsMark.size()))) {
            ReadSetting(settings, word, beatsPerMinute, number);
        }
    }
    return settings;
}

Bytes RenderScore(std::string_view score) {
    // Read before any program runs, so a wrong setting fails at once.
    const ScoreSettings settings = ReadScoreSettings(score);
    const Workbench bench;
    Samples samples = Synthesize(bench, score);
    // A loop takes precedence: when both are set, the length is ignored.
    return Encode(bench, settings.loopSeconds ? MasterLoop(std::move(samples), settings.level, *settings.loopSeconds)
                                              : MasterEffect(std::move(samples), settings.level, settings.length));
}

}  // namespace mivo::pack
