/*
 * Turns a folder of stage files into checked, numbered records, and writes a new clock into a
 * file. Each file is read line by line: rows that start with a bar are counted for pairs, and
 * "key: value" lines fill in the clock, mode and goal. Problems are thrown with the path in the
 * message, so a caller gets either the whole campaign or nothing. Setting a clock reads the file
 * again and leaves the record passed in as it was.
 */
#include "campaign/stage_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/strings.h"

namespace mivo::campaign {
namespace {

/// Signs that are matched in pairs: faces, covered faces, keys and the special pairs. Obstacles, goals and mist are
/// not.
constexpr std::string_view PairedSigns = "o?*THF123456789XYZ$abcdefghijk";

// The match is exact, so "hard" is refused. A file with no mode line never gets here and stays
// Normal.
Mode ParseMode(std::string_view text, const Path& file) {
    if (text == "Normal") return Mode::Normal;
    if (text == "Hard") return Mode::Hard;
    if (text == "Bonus") return Mode::Bonus;
    throw std::runtime_error(fmt::format("{}: there is no mode \"{}\"", file.string(), text));
}

StageFile ReadStageFile(const Path& path) {
    const std::string fileName = path.stem().string();
    StageFile stage{.path = path};
    // "006_little_fish" gives "006". Without an underscore the whole name is the number, and the
    // stage's name stays empty.
    const std::string_view number = std::string_view(fileName).substr(0, fileName.find('_'));
    stage.number = ParseNumber<int>(number).value_or(0);
    if (stage.number <= 0) throw std::runtime_error(path.string() + ": the name does not begin with its number");
    if (number.size() < fileName.size()) {
        stage.name = fileName.substr(number.size() + 1);
        std::ranges::replace(stage.name, '_', ' ');
    }

    const std::optional<Bytes> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    for (const std::string_view rawLine : Split(*text, '\n')) {
        const std::string_view line = Trim(rawLine);
        if (line.starts_with('|')) {
            stage.pairs += static_cast<int>(std::ranges::count_if(
                line, [](char sign) { return PairedSigns.find(sign) != std::string_view::npos; }));
            continue;
        }
        // Only the first colon splits the line, so a value may hold more of them.
        const std::size_t colon = line.find(':');
        if (line.starts_with("//") || colon == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key == "time") stage.seconds = ParseNumber<int>(value).value_or(0);
        if (key == "mode") stage.mode = ParseMode(value, path);
        if (key == "goal") stage.goal = value;
    }
    // Halved once for the whole file, as a pair may lie across rows: rows of 3 and 5 signs make 4
    // pairs, where halving each row would give 3.
    stage.pairs /= 2;
    if (stage.seconds <= 0) throw std::runtime_error(path.string() + ": there is no \"time:\" in seconds");
    return stage;
}

}  // namespace

std::vector<StageFile> ReadStageFiles(const Path& folder) {
    std::vector<StageFile> stages;
    std::error_code error;
    // A folder that cannot be opened sets the error and yields no entries; the check after the
    // loop then reports that, rather than an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".stage") stages.push_back(ReadStageFile(entry.path()));
    }
    if (error) throw std::runtime_error(fmt::format("cannot list {}: {}", folder.string(), error.message()));
    std::ranges::sort(stages, {}, &StageFile::number);
    // Numbers must run from 1 without gaps or repeats: 1, 2, 4 stops at index 2, where 3 is due.
    // TuneClocks relies on the order when it takes the last element's number as the last stage.
    for (std::size_t index = 0; index < stages.size(); ++index) {
        if (stages[index].number != static_cast<int>(index) + 1)
            throw std::runtime_error(fmt::format("{}: stage {} is missing", folder.string(), index + 1));
    }
    if (stages.empty()) throw std::runtime_error(folder.string() + " holds no stage");
    return stages;
}

void SetClock(const StageFile& stage, int seconds) {
    const std::optional<Bytes> text = ReadFile(stage.path);
    if (!text) throw std::runtime_error("cannot read " + stage.path.string());
    std::string result;
    bool isSet = false;
    for (const std::string_view line : Split(*text, '\n')) {
        if (!isSet && Trim(line).starts_with("time:")) {
            result += fmt::format("time: {}", seconds);
            isSet = true;
        } else {
            result += line;
        }
        result += '\n';
    }
    result.pop_back();
    // Checked before writing, so a file without the line is left untouched.
    if (!isSet) throw std::runtime_error(stage.path.string() + " has no \"time:\" line");
    if (!WriteFileAtomically(stage.path, result)) throw std::runtime_error("cannot write " + stage.path.string());
}

std::string_view ModeName(Mode mode) {
    // Indexed by the enum's value, so the order must follow that of Mode.
    constexpr std::string_view Names[] = {"Normal", "Hard", "Bonus"};
    return Names[static_cast<int>(mode)];
}

}  // namespace mivo::campaign
