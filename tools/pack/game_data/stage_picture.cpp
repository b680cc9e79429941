/*
 * Reads a stage that is drawn in text: "name: value" settings, and rows of signs between | signs.
 * StageReader goes through the file once, and each "faces" line opens a phase that takes the rows
 * and phase settings after it. Signs become block keys as they are read, through the legend or the
 * stage's first group. Mistakes are reported with their place and the reading goes on, so one run
 * can show several. The phases' shapes are checked at the end, and a stage with any mistake is not
 * returned.
 */
#include "pack/game_data/stage_picture.h"

#include <algorithm>

#include "base/strings.h"
#include "data/fixed_keys.h"

namespace mivo::pack {
namespace {

/// Each of the signs stands for the key after the one before.
struct Signs {
    std::string_view signs;
    int firstKey;
};

// A sign's position in its string is added to the first key: "Z" is FirstKey + 2 and "7" is
// FirstNumber + 6. The order within a string therefore matters.
constexpr Signs Legend[] = {
    {".", block_keys::Blank},
    {"o", block_keys::DealtFace},
    {"?", block_keys::Question},
    {"*", block_keys::Blink},
    {"XYZ", block_keys::FirstKey},
    {"xyz", block_keys::FirstLock},
    {"T", 5201},  // time
    {"H", 5202},  // hint
    {"123456789", block_keys::FirstNumber},
    {"F", 5401},  // fate
    {"I", 6501},  // totem
    {"ABCD", block_keys::VirorBase + 1},
    {"~", block_keys::Passable},
    {"^", 6701},  // balloon
    {"$", 6801},  // coin
    {"#", 9001},  // rock
    {"_", block_keys::Invisible},
    {"%", 9003},  // stump
};

/// These name the faces of the stage's first group, whose keys follow a hundred times its number.
constexpr std::string_view FaceSigns = "abcdefghijk";
constexpr int KeysPerGroup = 100;

constexpr int SlideLeft = 1;
constexpr int SlideRight = 2;

// _here is the place that Fail reports, so it must be moved before each check. _ok turns false at
// the first mistake and stays so.
class StageReader {
public:
    StageReader(const SourceFile& file, Report& report) : _file(file), _report(report), _here(file.At()) {}

    std::optional<StagePicture> Read() {
        _stage.where = _file.At();
        // The number is the part of the file name before the first underscore: "12_river" gives
        // 12.
        _stage.number = PositiveNumber(Split(_file.path.stem().native(), '_').front());
        for (const std::string_view line : Split(_file.text, '\n')) {
            ++_here.line;
            // Two slashes start a comment anywhere in the line, even within a row.
            ReadLine(Trim(line.substr(0, line.find("//"))));
        }
        _here = _file.At();
        // Zero or empty means that the setting never came. PositiveNumber returns at least 1 even
        // for a bad value, so such a value is not reported again as missing.
        if (_stage.seconds == 0 || _stage.openPairs == 0 || _stage.groups.empty() || _stage.phases.empty()) {
            Fail("a stage needs time, open, groups, and a phase");
        }
        for (const PhasePicture& picture : _stage.phases) {
            // Shapes are checked only while there is no mistake, so the first phase with a bad
            // shape is the last one looked at.
            if (_ok) CheckShape(picture);
        }
        return _ok ? std::optional(_stage) : std::nullopt;
    }

private:
    // Only notes the failure. Callers that cannot go on must return by themselves.
    void Fail(std::string message) {
        _report.Error(_here, std::move(message));
        _ok = false;
    }

    void ReadLine(std::string_view line) {
        if (line.empty()) return;
        if (line.starts_with('|')) return ReadRow(line);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) return Fail("expected \"name: value\" or a row between two | signs");
        ReadSetting(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }

    void ReadSetting(std::string_view name, std::string_view value) {
        if (name == "time") {
            _stage.seconds = PositiveNumber(value);
        } else if (name == "open") {
            _stage.openPairs = PositiveNumber(value);
        } else if (name == "mode") {
            _stage.mode = Member<E_Mode_Type>(value);
        } else if (name == "goal") {
            _stage.goal = Member<E_Clear_Type>(value);
        } else if (name == "groups") {
            // The groups add up over several lines. The first one has to be known before a row is
            // read, because KeyOf builds the keys of faces from it.
            for (const std::string_view group : Words(value)) _stage.groups.push_back(PositiveNumber(group));
        } else if (name == "faces") {
            // Opens a new phase. From here on Phase() means this one, so settings for an earlier
            // phase can no longer be given.
            _stage.phases.push_back({_here, {}, {}});
            Phase().Pairs = PositiveNumber(value);
        } else if (name == "bushes" && !_stage.phases.empty()) {
            for (const std::string_view side : Words(value)) AddBush(side);
        } else if (name == "rows" && value == "cycle" && !_stage.phases.empty()) {
            Phase().IsMoveBlockRow = true;
        } else {
            Fail(fmt::format("unknown setting \"{}: {}\", or one of a phase before its \"faces\"", name, value));
        }
    }

    void AddBush(std::string_view side) {
        // The pointers lead into the current phase and are used only within this call, while the
        // list of phases does not grow.
        const std::map<std::string_view, bool*> sides = {{"top", &Phase().IsTopBushed},
                                                         {"bottom", &Phase().IsBottomBushed},
                                                         {"left", &Phase().IsLeftBushed},
                                                         {"right", &Phase().IsRightBushed}};
        if (!sides.contains(side)) return Fail(fmt::format("there is no side \"{}\"", side));
        *sides.at(side) = true;
    }

    void ReadRow(std::string_view line) {
        if (_stage.phases.empty() || _stage.groups.empty())
            return Fail("\"groups\" and \"faces\" come before a picture");
        // "|ab|<" splits into an empty part, "ab" and "<". A missing or extra | changes the count
        // of three.
        const std::vector<std::string_view> parts = Split(line, '|');
        const std::string_view slide = Trim(parts.back());
        if (parts.size() != 3 || !(slide.empty() || slide == "<" || slide == ">")) {
            return Fail("a row stands between two | signs, with at most a < or a > after it");
        }
        std::vector<int>& row = Phase().ListMapInfo.emplace_back();
        for (const char sign : parts[1]) {
            // Blanks only space out the drawing; an empty cell is written as ".".
            if (sign != ' ') row.push_back(KeyOf(sign));
        }
        // Rows that stay put add nothing, so CheckShape can tell by the list's length whether all
        // rows slide.
        if (!slide.empty()) Phase().ListJustifyBlock.push_back(slide == "<" ? SlideLeft : SlideRight);
        // Must stay in step with ListMapInfo: later errors look up a row's line by its index.
        _stage.phases.back().rowPlaces.push_back(_here);
    }

    int KeyOf(char sign) {
        for (const auto& [signs, firstKey] : Legend) {
            if (const size_t at = signs.find(sign); at != signs.npos) return firstKey + static_cast<int>(at);
        }
        const size_t face = FaceSigns.find(sign);
        // The result is useless after this failure, but the row keeps its length and the stage is
        // dropped anyway.
        if (face == FaceSigns.npos) Fail(fmt::format("the legend has no \"{}\"", sign));
        // Only the last two digits of the group count: for group 203 they give 3, so "a" is 301
        // and "c" is 303.
        return _stage.groups.front() % KeysPerGroup * KeysPerGroup + 1 + static_cast<int>(face);
    }

    void CheckShape(const PhasePicture& picture) {
        const MapInfo_Phase& phase = picture.phase;
        _here = picture.where;
        // Returns at once, since without a first row there is nothing to measure.
        if (phase.ListMapInfo.empty() || phase.ListMapInfo[0].empty()) return Fail("the phase has no picture");
        if (std::ssize(phase.ListMapInfo) != _stage.Height()) return Fail("every phase must be as tall as the first");
        // A pair that spans a sliding row and a still one would slide both.
        if (!phase.ListJustifyBlock.empty() && std::ssize(phase.ListJustifyBlock) != _stage.Height()) {
            Fail("either every row slides or none does");
        }
        if (!phase.ListJustifyBlock.empty() && phase.IsMoveBlockRow) Fail("rows either cycle or slide");
        const int width = phase.BoardWidth(_stage.Width());
        const int height = phase.BoardHeight(_stage.Height());
        if (width > msDataInfoMapInfo::MaxBoardWidth || height > msDataInfoMapInfo::MaxBoardHeight) {
            Fail(fmt::format("with its open sides the board is {} x {}, above the limit of {} x {}", width, height,
                             msDataInfoMapInfo::MaxBoardWidth, msDataInfoMapInfo::MaxBoardHeight));
        }
        for (size_t y = 0; y < phase.ListMapInfo.size(); ++y) {
            // Lets a wrong width be reported at its own row and not at the start of the phase.
            _here = picture.rowPlaces[y];
            if (std::ssize(phase.ListMapInfo[y]) != _stage.Width()) Fail("every row must be as wide as the first");
        }
    }

    int PositiveNumber(std::string_view text) {
        const int number = ParseNumber<int>(text).value_or(0);
        if (number < 1) Fail(fmt::format("\"{}\" is no number above 0", text));
        return std::max(number, 1);
    }

    template <class E>
    E Member(std::string_view name) {
        // An unknown name and the literal "Count" both end up as E::Count, so one test refuses
        // them both.
        const E member = ParseEnum<E>(name).value_or(E::Count);
        if (member == E::Count) Fail(fmt::format("there is no mode or goal \"{}\"", name));
        return member;
    }

    // There must be a phase already; ReadSetting and ReadRow make sure of it before they call
    // this.
    MapInfo_Phase& Phase() { return _stage.phases.back().phase; }

    const SourceFile& _file;
    Report& _report;
    Where _here;
    StagePicture _stage;
    bool _ok = true;
};

}  // namespace

std::optional<StagePicture> ReadStage(const SourceFile& file, Report& report) {
    return StageReader(file, report).Read();
}

}  // namespace mivo::pack
