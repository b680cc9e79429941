// What a listening player costs, and how soon a change is heard among many of them.
#include <fmt/format.h>

#include "load/bench/figures.h"
#include "load/crowd.h"

namespace mivo::load {
namespace {

constexpr int Connected = 18'000;
constexpr int Playing = 1000;
// Some thirty times as fast as a person.
constexpr Seconds Pace{2};
// Listeners run out of time and come back, and that is load too. A short time brings it within a short run.
constexpr int ListenSeconds = 10;

std::string Delays(const Tally& tally) {
    return fmt::format("p99 {:.1f} ms, median {:.1f} ms", tally.Delay(0.99), tally.Delay(0.5));
}

}  // namespace

Figures MeasureListeners(StorageKind kind) {
    const ScratchDatabase database(kind);
    ScratchServer server(database, {"--listen-time", std::to_string(ListenSeconds)});
    Crowd crowd({server.Port()});
    const auto emptyBytes = static_cast<double>(server.ResidentBytes());
    crowd.Join(Playing, true);
    const Tally few = crowd.Play(Playing, Seconds(4), Pace);
    crowd.Join(Connected - Playing, true);
    const Tally many = crowd.Play(Playing, Seconds(ListenSeconds), Pace);
    const auto fullBytes = static_cast<double>(server.ResidentBytes());
    const double kilobytesEach = (fullBytes - emptyBytes) / Connected / 1000;
    // A connection that the server refused or dropped shows as a repeated request.
    const bool allHeld = crowd.Repeats() == 0 && many.unheard == 0;
    return {{"Memory for each of 18,000 listening players",
             fmt::format("{:.1f} KB ({:.0f} MB in all), {} dropped", kilobytesEach, fullBytes / 1e6, crowd.Repeats()),
             fmt::format("{:.0f} MB with none", emptyBytes / 1e6), "at most 40 KB", allHeld && kilobytesEach <= 40},
            {"A change is heard, while 1,000 of them play", Delays(many), Delays(few) + " with only the 1,000",
             "p99 at most 100 ms", allHeld && many.Delay(0.99) <= 100}};
}

}  // namespace mivo::load
