/*
 * Checks nicknames and profile photos on the shipped data, both what a player may enter and how a
 * text stored by another device is altered before it is shown.
 */
#include "menu/profile/profile_rules.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/game_data.h"

namespace mivo {
namespace {

using ProfileRules = ContentTest;

TEST_F(ProfileRules, BannedWordsAreFoundInAnyCaseAndSpacing) {
    LoadShippedGameData();
    // Blank names are refused too, and the no-break and ideographic spaces count as spacing like
    // the plain one.
    for (const char* refused : {"", "   ", "\u3000", "moderator", "The MODERATOR!", "mode rator", "mode\u00A0rator"}) {
        EXPECT_FALSE(IsAcceptableNickname(refused)) << refused;
    }
    for (const char* accepted : {"Mivo", " a b ", "moderate", "who?_me!"}) {
        EXPECT_TRUE(IsAcceptableNickname(accepted)) << accepted;
    }
}

TEST_F(ProfileRules, WhatAnotherDeviceWroteIsMadeFitToShow) {
    LoadShippedGameData();
    // The newline and the control character each become a space, hence the one at the end.
    EXPECT_EQ(PrintableNickname("two\nlines\x01"), "two lines ");
    EXPECT_LT(PrintableNickname(std::string(5000, 'W')).size(), 100u);
    EXPECT_EQ(KnownPhoto("photo_cat"), "photo_cat");
    // A key that is not a known photo falls back to photo_fox, the empty one included.
    for (const char* unknown : {"", "photo_dragon", "skin_bg_beach"}) EXPECT_EQ(KnownPhoto(unknown), "photo_fox");
}

}  // namespace
}  // namespace mivo
