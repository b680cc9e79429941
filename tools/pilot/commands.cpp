/*
 * Turns one line of text into calls on the pilot and gathers the answer. Execute trims the line
 * and hands it to Run, which finds the first word in the table Commands, checks how many words
 * follow, and calls the entry's function with a Call. Those functions write results into the
 * answer that the Call refers to, and report trouble by throwing. Execute catches what they throw,
 * so a command that fails still yields an answer and the next one can run.
 */
#include "pilot/commands.h"

#include <algorithm>

#include "base/strings.h"
#include "data/player/player_info.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/world.h"
#include "pilot/bot.h"
#include "pilot/way_home.h"
#include "ui/screens/ui_base.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo::pilot {
namespace {

/// One command as it is carried out: the words after its name, and the answer so far.
struct Call {
    // The answer is a reference to the one in Execute, and the words are views into the command
    // line, so a Call must not outlive the line it was made from.
    Pilot& pilot;
    std::string_view rest;
    std::vector<std::string_view> words;
    Answer& answer;

    // NaN fails the comparison inside the negation and is refused along with what is out of range.
    // The index is not checked here; the word counts in Commands have to vouch for it.
    double Number(size_t index) const {
        constexpr double Largest = 1e10;
        const std::optional<double> number = ParseNumber<double>(words[index]);
        if (!number || !(*number >= 0 && *number <= Largest)) {
            throw Failure(fmt::format("\"{}\" is not a number from 0 to {}", words[index], Largest));
        }
        return *number;
    }
    // An optional last argument: "until NAME" has one word, so index 1 gives Patience, 60 s, while
    // "until NAME 5" gives 5.
    double Limit(size_t index) const { return index < words.size() ? Number(index) : Pilot::Patience; }
    // Uses up two words, so drag reads its points at 0 and 2 and its seconds at 4.
    Vec2 Point(size_t index) const { return Vec2(Number(index), Number(index + 1)); }

    // Compares everything after the command's name, which is a single word because the table asks
    // for exactly one.
    bool Switch() const {
        if (rest != "on" && rest != "off") throw Failure(fmt::format("\"{}\" is neither on nor off", rest));
        return rest == "on";
    }
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    // Both bounds are inclusive. The functions index into the words without looking, so a function
    // that reads word 4 needs a fewestWords of 5, or must test the count itself.
    size_t fewestWords, mostWords;
    void (*run)(const Call&);
};

// No count exceeds this, so the upper check in Run cannot fail.
constexpr size_t Many = SIZE_MAX;

// The table lets through one or two words: "tap 100 200" touches a point, while "tap 100" looks
// for an object named 100.
void Tap(const Call& call) {
    call.words.size() == 1 ? call.pilot.Tap(call.rest) : call.pilot.Tap(call.Point(0));
}

void Tree(const Call& call) {
    call.answer["tree"] = DescribeTree(call.rest.empty() ? nullptr : call.pilot.Require(call.rest).object);
}

void Screens(const Call& call) {
    Answer& screens = call.answer["screens"] = Answer::array();
    for (const UIBase* screen : UIManager::ShownScreens()) screens.push_back(screen->Object().Name());
}

// Throws before login, so no answer is given from a player who is not loaded.
void Player(const Call& call) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    if (!player.CompleteLogin) throw Failure("no player is logged in");
    call.answer["uid"] = player.Uid;
    call.answer["nickname"] = player.UserNickName;
    call.answer["stage"] = player.Last_ClearStageKey;
    call.answer["coins"] = player.Coin();
    call.answer["stamina"] = player.Stamina;
    call.answer["streak"] = player.VirorHelp_Step;
    Answer& items = call.answer["items"] = Answer::object();
    for (const ItemInfo& item : player.ListItemInfo) items[std::to_string(item.key)] = player.ItemsLeft(item.key);
}

void Stats(const Call& call) {
    call.answer["draw_calls"] = call.pilot.DrawCalls();
    call.answer["objects"] = World::Current().ObjectCount();
    call.answer["missing"] = AssetLibrary::Current().Missing();
    Answer& sounds = call.answer["sounds"] = Answer::array();
    for (const SOUND_LIST sound : SoundManager::Instance().TakePlayedSounds()) sounds.push_back(EnumName(sound));
}

void Play(const Call& call) {
    const Tally tally =
        PlayStages(call.pilot, call.words.empty() ? 1 : static_cast<int>(std::min(call.Number(0), 1e6)));
    call.answer["cleared"] = tally.cleared;
    call.answer["failed"] = tally.failed;
}

// The arguments column is only shown, in usage and help, and never parsed, so it must be kept in
// step with the counts by hand. Entries that take free text use rest instead of words, which keeps
// the spaces inside it.
constexpr Command Commands[] = {
    {"wait", "S", 1, 1, [](const Call& c) { c.pilot.Wait(c.Number(0)); }},
    {"until", "NAME [S]", 1, 2, [](const Call& c) { c.pilot.Until(c.words[0], c.Limit(1)); }},
    {"gone", "NAME [S]", 1, 2, [](const Call& c) { c.pilot.Gone(c.words[0], c.Limit(1)); }},
    {"skip", "S", 1, 1, [](const Call& c) { c.pilot.Skip(c.Number(0)); }},
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"drag", "X1 Y1 X2 Y2 S", 5, 5, [](const Call& c) { c.pilot.Drag(c.Point(0), c.Point(2), c.Number(4)); }},
    {"back", "", 0, 0, [](const Call& c) { c.pilot.Press(Key::Back); }},
    {"type", "TEXT", 1, Many, [](const Call& c) { c.pilot.Type(c.rest); }},
    {"erase", "", 0, 0, [](const Call& c) { c.pilot.Press(Key::Backspace); }},
    {"focus", "on|off", 1, 1, [](const Call& c) { c.pilot.SetFocus(c.Switch()); }},
    {"network", "on|off", 1, 1, [](const Call& c) { c.pilot.SetNetwork(c.Switch()); }},
    {"shot", "FILE", 1, Many, [](const Call& c) { c.pilot.SaveScreenshot(c.rest); }},
    {"text", "NAME", 1, 1, [](const Call& c) { c.answer["text"] = c.pilot.TextOf(c.rest); }},
    {"tree", "[NAME]", 0, 1, Tree},
    {"screens", "", 0, 0, Screens},
    {"player", "", 0, 0, Player},
    {"home", "", 0, 0, [](const Call& c) { GoHome(c.pilot); }},
    {"board", "", 0, 0, [](const Call& c) { DescribeBoard(c.answer); }},
    {"play", "[N]", 0, 1, Play},
    {"stats", "", 0, 0, Stats},
    {"finish", "", 0, 0, [](const Call& c) { c.answer["won"] = PlayStage(c.pilot); }},
};

void Run(Pilot& pilot, std::string_view line, Answer& answer) {
    // Without a blank in the line the search gives npos, and substr then takes the whole line as
    // the name.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw Failure(fmt::format("unknown command \"{}\"", name));

    const std::string_view rest = Trim(line.substr(name.size()));
    const Call call{pilot, rest, Words(rest), answer};
    if (call.words.size() < command->fewestWords || call.words.size() > command->mostWords) {
        throw Failure(fmt::format("usage: {} {}", name, command->arguments));
    }
    command->run(call);
}

}  // namespace

Answer Execute(Pilot& pilot, std::string_view line) {
    Answer answer{{"ok", true}};
    try {
        Run(pilot, Trim(line), answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so results that a command had set before it failed are
        // dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Comes after the catch so that a failed command reports logged errors too. Taking them
    // empties the list, and the next command starts afresh.
    if (const std::vector<std::string> errors = pilot.TakeErrors(); !errors.empty()) answer["errors"] = errors;
    return answer;
}

std::string CommandHelp() {
    std::string help = "Commands:";
    for (const Command& command : Commands) help += fmt::format("\n  {} {}", command.name, command.arguments);
    return help;
}

}  // namespace mivo::pilot
