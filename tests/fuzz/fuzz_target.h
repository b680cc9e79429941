// A fuzz target: one function that takes any bytes from outside and must neither crash nor break a promise.
//
// Built with the fuzzing compiler, each target becomes a program of its own. Built with the tests, all of them are
// gathered, and a test replays every file kept under cases/<name>/ through them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/log.h"
#include "base/per_run.h"

namespace mivo::fuzz {

using Target = void (*)(BytesView input);

inline std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

inline bool Register(const char* name, Target target) {
    Targets().emplace(name, target);
    return true;
}

[[noreturn]] inline void Broken(std::string_view what) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

/// Bad input is refused with a warning at most: an error in the log is the game's own mistake, and stops the run.
inline void StopOnLoggedErrors() {
    static const LogListener listener([](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) Broken(message);
    });
}

/// Ends the run's managers as it goes out of scope, so that no input leaves anything behind for the next.
struct FreshRun {
    FreshRun() = default;
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;
    ~FreshRun() { EndRun(); }
};

/// A broken promise: unlike a refusal, which the target expects, it stops the run where the input can be kept.
#define MIVO_FUZZ_REQUIRE(condition)                                                       \
    do {                                                                                   \
        if (!(condition)) ::mivo::fuzz::Broken(__FILE__ ": " #condition " does not hold"); \
    } while (false)

}  // namespace mivo::fuzz

#ifdef MIVO_FUZZ_ENTRY
#define MIVO_FUZZ_PROGRAM(name)                                                         \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ::mivo::fuzz::StopOnLoggedErrors();                                             \
        name(::mivo::BytesView(reinterpret_cast<const char*>(data), size));             \
        return 0;                                                                       \
    }
#else
#define MIVO_FUZZ_PROGRAM(name)
#endif

/// MIVO_FUZZ_TARGET(lzma) { ... input ... }
#define MIVO_FUZZ_TARGET(name)                                                                                 \
    static void Fuzz_##name(::mivo::BytesView input);                                                          \
    MIVO_FUZZ_PROGRAM(Fuzz_##name)                                                                             \
    [[maybe_unused]] static const bool Fuzz_##name##_registered = ::mivo::fuzz::Register(#name, &Fuzz_##name); \
    static void Fuzz_##name(::mivo::BytesView input)
