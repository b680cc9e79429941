// The device's figures, each measured beside its reference in the same run.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "load/bench/figures.h"

namespace mivo::bench {

using load::Figure;
using load::Figures;

/// Where every measure keeps its devices, removed when the run ends.
struct Scratch {
    std::filesystem::path folder;
    /// The bench program itself, which measures some figures in a process of their own.
    std::filesystem::path program;
};

Figures MeasureFrames(const Scratch& scratch);
Figures MeasureShuffle();
Figures MeasureStart(const Scratch& scratch);
Figures MeasureMemory(const Scratch& scratch);
Figures MeasureIdle(const Scratch& scratch);

// What the measures share.

/// Seconds, from the machine's steady clock: the game's own clock stands still under the pilot.
double Now();
/// The value below which that share of them lies; 0 for none.
double Percentile(std::vector<double> values, double share);
double Mean(std::span<const double> values);
std::string Milliseconds(double seconds);
/// This process's resident memory, and the processor time that it has used, all threads together.
double ResidentMegabytes();
double ProcessorSeconds();

}  // namespace mivo::bench
