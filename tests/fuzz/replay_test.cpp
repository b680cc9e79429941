/*
 * Runs each registered fuzz target over its kept inputs as ordinary tests. The registry filled by
 * the target macro supplies the test names, and each name is also the folder where CasesOf looks
 * for files. A case passes if the target returns and no error was logged.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz_target.h"
#include "support/no_errors.h"

namespace mivo {
namespace {

/// The inputs kept for a target: those the fuzzers start from, and each one that found a fault, once mended.
std::vector<Path> CasesOf(const std::string& target) {
    std::vector<Path> cases;
    std::error_code error;
    // With an error code, a missing folder gives an empty list and no exception, and the test then
    // fails on its own message.
    for (const auto& entry : std::filesystem::directory_iterator(Path(MIVO_FUZZ_CASES) / target, error)) {
        if (entry.is_regular_file()) cases.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the replay order the same everywhere.
    std::ranges::sort(cases);
    return cases;
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, EveryKeptCasePasses) {
    const std::vector<Path> cases = CasesOf(GetParam());
    ASSERT_FALSE(cases.empty()) << "a target with no kept case tests nothing here";
    const FailOnLoggedError errors;
    for (const Path& file : cases) {
        SCOPED_TRACE(file.filename().string());
        fuzz::Targets().at(GetParam())(ReadFile(file).value());
    }
}

// GoogleTest runs this lambda when it sets up the tests, after static initialization, so targets
// from other source files are already registered.
INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& [name, target] : fuzz::Targets()) names.push_back(name);
                             return names;
                         }()),
                         [](const auto& target) { return target.param; });

}  // namespace
}  // namespace mivo
