/*
 * Gathers the outcomes of trials into records for each stage and bot, and renders them as a
 * Markdown report and an SVG chart. Summarise comes first: it adds up the outcomes and turns the
 * sums into means, and the other functions read the Campaign it returns. A Record therefore holds
 * either sums or means, and nothing in it tells which. Add and Merge write to sums, Finish turns
 * them into means and must run once, and Merge expects a finished source. Markdown and Chart
 * return text and leave the writing to the caller.
 */
#include "campaign/report.h"

#include <fmt/format.h>

#include <algorithm>

#include "campaign/tuning.h"

namespace mivo::campaign {
namespace {

// Adds one game to a record that still holds sums; calling it after Finish would mix a sum into a
// mean.
void Add(Record& record, const Outcome& outcome) {
    ++record.played;
    record.won += outcome.won;
    // A win after 45 of 60 seconds adds 0.75. A loss adds the full 1, as does a game without a
    // clock, which also avoids a division by zero. The cap keeps a win that ran slightly past its
    // clock at 1.
    record.clockShare += outcome.won && outcome.clock > 0 ? std::min(outcome.used / outcome.clock, 1.0) : 1.0;
    record.secondsAMove += outcome.secondsAMove;
    record.coins += outcome.coins;
}

/// Turns the sums into means.
void Finish(Record& record) {
    // A record without games keeps its zeros, where 0 / 0 would give NaN and spread into the
    // report. `won` and `coins` are not divided: they stay totals.
    if (record.played == 0) return;
    record.clockShare /= record.played;
    record.secondsAMove /= record.played;
}

// Adds a finished record to one that holds sums, by multiplying its means by its number of games.
// Five games at 0.6 and ten at 0.9 give 3 + 9 = 12, and Finish makes that 12 / 15 = 0.8, where a
// plain mean of the two would be 0.75. `into` needs a Finish after the last Merge.
void Merge(Record& into, const Record& from) {
    into.played += from.played;
    into.won += from.won;
    into.clockShare += from.clockShare * from.played;
    into.secondsAMove += from.secondsAMove * from.played;
    into.coins += from.coins;
}

std::string Percent(double share) {
    return fmt::format("{:.0f} %", 100 * share);
}

std::string WinCell(const Record& record) {
    // A dash tells a bot that did not play from one that lost each game, which reads 0/5.
    return record.played == 0 ? "–" : fmt::format("{}/{}", record.won, record.played);
}

std::string RateCell(const Record& record) {
    return record.played == 0 ? "–" : fmt::format("{} ({}/{})", Percent(record.Rate()), record.won, record.played);
}

}  // namespace

// Sorts the stages into four groups and averages each by games, not by stages. The result is built
// anew on each call from the finished records of the stages.
std::vector<Band> Campaign::Bands() const {
    std::vector<Band> bands{{.name = fmt::format("Stages 1 to {}, but the bonus", LastFirstStage)},
                            {.name = fmt::format("Normal, from stage {}", LastFirstStage + 1)},
                            {.name = fmt::format("Hard, from stage {}", LastFirstStage + 1)},
                            {.name = "Bonus"}};
    for (const StageRecord& stage : stages) {
        // The order of the tests decides where a stage goes. A bonus stage is taken out first,
        // even when its number is low; then the first stages go together whatever their mode, so a
        // hard one among them counts in bands[0] and not under "Hard". The indices follow the
        // order of the list above.
        Band& band = stage.file.mode == Mode::Bonus        ? bands[3]
                     : stage.file.number <= LastFirstStage ? bands[0]
                     : stage.file.mode == Mode::Hard       ? bands[2]
                                                           : bands[1];
        ++band.stages;
        for (const Bot bot : Bots) Merge(band.bots[static_cast<int>(bot)], stage.Of(bot));
    }
    for (Band& band : bands) {
        for (Record& record : band.bots) Finish(record);
    }
    return bands;
}

// Sums the outcomes by stage and bot, then finishes the records. Outcomes may come in any order.
Campaign Summarise(const std::vector<StageFile>& files, const std::vector<Outcome>& outcomes,
                   std::vector<std::uint64_t> seeds) {
    Campaign campaign{.seeds = std::move(seeds)};
    // The map keeps the stages sorted by number, and campaign.stages takes over that order. Chart
    // relies on it when it takes the last entry for the highest stage.
    std::map<int, StageRecord> byNumber;
    for (const StageFile& file : files) byNumber[file.number].file = file;
    for (const Outcome& outcome : outcomes) {
        const Trial& trial = outcome.trial;
        // Errors are noted before the filter below, so a trial that broke before its first move is
        // still listed. One that broke later is listed and also counted as a game.
        if (!outcome.error.empty()) {
            campaign.errors.push_back(fmt::format("stage {}, seed {}, {} bot: {}", trial.stage, trial.seed,
                                                  BotName(trial.bot), outcome.error));
        }
        const auto stage = byNumber.find(trial.stage);
        // Left out of the figures are games of stages that were not asked for, untimed games,
        // whose share of a clock means nothing, and games without a single move.
        if (stage == byNumber.end() || trial.untimed || outcome.moves == 0) continue;
        Add(stage->second.bots[static_cast<int>(trial.bot)], outcome);
    }
    for (auto& [number, stage] : byNumber) {
        for (Record& record : stage.bots) Finish(record);
        // A stage that no bot played is dropped, so it takes no row in the table, no slot in the
        // chart and no place in the count of its band.
        if (std::ranges::any_of(stage.bots, [](const Record& record) { return record.played > 0; }))
            campaign.stages.push_back(std::move(stage));
    }
    return campaign;
}

std::string Markdown(const Campaign& campaign, std::string_view chartFile) {
    std::string text = "# The campaign's curve\n\n";
    // These totals weigh each game equally: the average pace is the mean over games of their
    // seconds a move, not all seconds divided by all moves.
    Record allQuick, allCasual;
    for (const StageRecord& stage : campaign.stages) {
        Merge(allQuick, stage.Of(Bot::Quick));
        Merge(allCasual, stage.Of(Bot::Casual));
    }
    Finish(allQuick);
    Finish(allCasual);
    text += fmt::format(
        "`./run campaign` plays every stage through the real game, each time on a new device in a process of its own, "
        "with two bots that see every face, never err and use no item. The quick one took {:.2f} s a move on average, "
        "the casual one {:.2f} s, longer when few pairs are open or faces are hidden. The figures below are from {} "
        "games on the seeds {}. A bonus stage cannot be lost: it pays what was gathered in time.\n\n",
        allQuick.secondsAMove, allCasual.secondsAMove, allQuick.played + allCasual.played,
        fmt::join(campaign.seeds, ", "));
    // The stage number, the chances and the shortest clock are filled in from constants, so this
    // text follows when one changes. The wording around them is fixed and has to be kept in step
    // with the tuning by hand.
    text += fmt::format(
        "`./run campaign --tune` sets the clocks anew from untimed games on other seeds, so that the casual bot "
        "clears nearly every one of the first {} stages, a normal stage after them {:.0f} to {:.0f} % of the time "
        "(harder towards the next hard stage, and a little harder towards the end), and a hard one about {:.0f} %; "
        "the quick bot always has room to spare. No clock is under {:.0f} s, and that room comes first, which makes "
        "some stages easier than aimed. `--stages`, `--seeds` and `--bots` play a part of the campaign, "
        "and `--shots DIR` saves each opening board.\n\n",
        LastFirstStage, 100 * HardestChance, 100 * EasiestChance, 100 * HardChance, ShortestClock);
    text += fmt::format("![The share of the clock that each bot used, and the casual bot's wins]({})\n\n", chartFile);

    text +=
        "| stages | count | quick bot won | casual bot won | clock used, quick / casual | seconds a move, quick / "
        "casual |\n|---|---|---|---|---|---|\n";
    for (const Band& band : campaign.Bands()) {
        // Index 0 is the quick bot and 1 the casual one, as the Bot enumerators are ordered; the
        // columns of the heading above depend on it.
        const Record& quick = band.bots[0];
        const Record& casual = band.bots[1];
        text += fmt::format("| {} | {} | {} | {} | {} / {} | {:.2f} / {:.2f} |\n", band.name, band.stages,
                            RateCell(quick), RateCell(casual), Percent(quick.clockShare), Percent(casual.clockShare),
                            quick.secondsAMove, casual.secondsAMove);
    }
    if (!campaign.errors.empty()) {
        text += fmt::format("\n{} trials went wrong:\n\n", campaign.errors.size());
        for (const std::string& error : campaign.errors) text += fmt::format("- {}\n", error);
    }

    text +=
        "\n## Every stage\n\nThe clock is in seconds. \"Used\" is the share of it that was gone when the bot "
        "finished, a loss counting as all of it.\n\n| stage | name | mode | goal | clock | pairs | quick won | quick "
        "used | casual won | casual used | casual s a move |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const StageRecord& stage : campaign.stages) {
        const Record& quick = stage.Of(Bot::Quick);
        const Record& casual = stage.Of(Bot::Casual);
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {:.1f} |\n", stage.file.number,
                            stage.file.name, ModeName(stage.file.mode), stage.file.goal, stage.file.seconds,
                            stage.file.pairs, WinCell(quick), Percent(quick.clockShare), WinCell(casual),
                            Percent(casual.clockShare), casual.secondsAMove);
    }
    return text;
}

// Draws two panels over a shared axis of stages: the shares of the clock above, the casual bot's
// wins below. SVG paints later elements over earlier ones, so the order of the loops is also the
// order of the layers, from the background up to the lines and texts.
std::string Chart(const Campaign& campaign) {
    constexpr double Width = 1200, Left = 56, Right = 16, Top = 36, PanelHeight = 180, Gap = 44;
    // With these sizes the lower panel starts at 36 + 180 + 44 = 260, and the picture is 260 + 180
    // + 40 = 480 high; the last 40 hold the stage numbers and the title of the axis.
    const double lowerTop = Top + PanelHeight + Gap;
    const double height = lowerTop + PanelHeight + 40;
    // At least one slot, so that a campaign without stages does not divide by zero.
    const auto count = static_cast<double>(std::max<std::size_t>(campaign.stages.size(), 1));
    const double step = (Width - Left - Right) / count;
    // Gives the middle of a stage's slot. With 100 stages a slot is 11.28 wide, so the first is
    // centred on 56 + 5.64 = 61.64. Slots go by position in the list, not by stage number, so a
    // part of the campaign fills the whole width.
    const auto x = [&](std::size_t index) { return Left + step * (index + 0.5); };
    // SVG counts y downwards, hence 1 - share: in the upper panel a share of 0.75 lies at 36 + 180
    // * 0.25 = 81.
    const auto y = [&](double top, double share) { return top + PanelHeight * (1 - std::clamp(share, 0.0, 1.0)); };

    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                    R"(font-family="sans-serif" font-size="12">)"
                    "\n<rect width=\"{0}\" height=\"{1}\" fill=\"#fffdf8\"/>\n",
                    Width, height);
    for (const double top : {Top, lowerTop}) {
        for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            // The label's baseline is set 4 below its line, so that the digits stand level with
            // it.
            svg += fmt::format(
                R"(<line x1="{0}" x2="{1}" y1="{2:.1f}" y2="{2:.1f}" stroke="#ddd"/><text x="{3}" y="{4:.1f}" )"
                R"(text-anchor="end">{5}</text>)"
                "\n",
                Left, Width - Right, y(top, share), Left - 6, y(top, share) + 4, Percent(share));
        }
    }
    // The hard and bonus stages stand out behind the upper panel.
    for (std::size_t index = 0; index < campaign.stages.size(); ++index) {
        const Mode mode = campaign.stages[index].file.mode;
        if (mode == Mode::Normal) continue;
        svg += fmt::format(R"(<rect x="{:.1f}" y="{}" width="{:.1f}" height="{}" fill="{}"/>)"
                           "\n",
                           x(index) - step / 2, Top, step, PanelHeight, mode == Mode::Hard ? "#f6d5d0" : "#f7ecc2");
    }
    for (const Bot bot : Bots) {
        std::string points;
        for (std::size_t index = 0; index < campaign.stages.size(); ++index)
            points += fmt::format("{:.1f},{:.1f} ", x(index), y(Top, campaign.stages[index].Of(bot).clockShare));
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.5" points="{}"/>)"
                           "\n",
                           bot == Bot::Quick ? "#2f6fb0" : "#e07b1f", points);
    }
    for (std::size_t index = 0; index < campaign.stages.size(); ++index) {
        const StageRecord& stage = campaign.stages[index];
        const double rate = stage.Of(Bot::Casual).Rate();
        const char* colour = stage.file.mode == Mode::Hard    ? "#c8443a"
                             : stage.file.mode == Mode::Bonus ? "#d9a400"
                                                              : "#4a9a5b";
        // The bar's top and height add up to the foot of the panel for any rate from 0 to 1. A
        // rate of 0.6 starts at 260 + 72 = 332 and is 108 high, which ends at 440. A width of 0.8
        // of the slot leaves a gap between neighbours.
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)"
                           "\n",
                           x(index) - step * 0.4, y(lowerTop, rate), step * 0.8, PanelHeight * rate, colour);
    }
    // What the clocks aim for, over what came of it.
    std::string aimed;
    for (std::size_t index = 0; index < campaign.stages.size(); ++index) {
        const StageFile& file = campaign.stages[index].file;
        // A stage without an aimed chance adds no point, so the line runs straight between the
        // stages on either side of it. back() is called inside the loop, where the list cannot be
        // empty.
        if (const std::optional<double> chance = AimedChance(file, campaign.stages.back().file.number))
            aimed += fmt::format("{:.1f},{:.1f} ", x(index), y(lowerTop, *chance));
    }
    svg += fmt::format(R"(<polyline fill="none" stroke="#1d3b5c" stroke-width="1.2" points="{}"/>)"
                       "\n",
                       aimed);
    for (std::size_t index = 0; index < campaign.stages.size(); ++index) {
        const int number = campaign.stages[index].file.number;
        // The test is on the stage's own number, so the labels stay true when a part of the
        // campaign is drawn.
        if (number != 1 && number % 25 != 0) continue;
        svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="middle">{}</text>)"
                           "\n",
                           x(index), lowerTop + PanelHeight + 16, number);
    }
    // The legend repeats by hand the colours of the two bots' lines, the hard bars and the aimed
    // line; a colour changed above must be changed here as well.
    svg += fmt::format(R"(<text x="{0}" y="22" font-weight="bold">The share of the clock used: )"
                       R"(<tspan fill="#2f6fb0">quick bot</tspan>, <tspan fill="#e07b1f">casual bot</tspan>; behind, )"
                       R"(<tspan fill="#c8443a">hard</tspan> and <tspan fill="#b08600">bonus</tspan> stages</text>)"
                       "\n"
                       R"(<text x="{0}" y="{1}" font-weight="bold">The casual bot's wins on each stage, and )"
                       R"(<tspan fill="#1d3b5c">the chance its clock aims for</tspan></text>)"
                       "\n"
                       R"(<text x="{2}" y="{3}" text-anchor="middle">stage</text>)"
                       "\n</svg>\n",
                       Left, lowerTop - 12, (Left + Width - Right) / 2, height - 6);
    return svg;
}

}  // namespace mivo::campaign
