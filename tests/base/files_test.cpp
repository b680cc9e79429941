/*
 * Checks that an atomic write either puts the whole file in place or fails without leftovers, and
 * that names leading out of a folder are refused.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace mivo {
namespace {

namespace fs = std::filesystem;

TEST(Files, AWriteReplacesTheWholeFileOrLeavesNoTrace) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "a/token", "the old and longer"));
    ASSERT_TRUE(WriteFileAtomically(folder / "a/token", "new", FileMode::Private));
    EXPECT_EQ(ReadFile(folder / "a/token"), "new");
    EXPECT_EQ(fs::status(folder / "a/token").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_FALSE(WriteFileAtomically(folder / "a", "over a folder"));
    EXPECT_FALSE(ReadFile(folder / "a"));
    // The folder and its one file: neither the writes nor the failed one left a temporary file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Root()), {}), 2);
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    EXPECT_TRUE(IsSafeRelativePath("Live/1.0.0/art..bundle"));
    using namespace std::literals;
    // The sv literals keep their length, so the zero byte reaches the check.
    for (const auto bad : {""sv, ".."sv, "/etc"sv, "a/../b"sv, "a//b"sv, "a/"sv, "a\\b"sv, "a\0b"sv}) {
        EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
    }
    EXPECT_FALSE(IsSafeFileName("a/b"));
}

}  // namespace
}  // namespace mivo
