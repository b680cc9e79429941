/*
 * Loads text tables from JSON and checks lookup, placeholders, formatting and the name filter.
 * Lookups go through one shared table and follow the player's language, while the filter follows
 * the language of the service type, so each test sets the language that it depends on first.
 */
#include <gmock/gmock.h>

#include "data/player/player_info.h"
#include "data/service_type.h"
#include "engine/assets/asset_library.h"
#include "support/engine_test.h"
#include "support/game_data.h"

namespace mivo {
namespace {

using namespace std::chrono_literals;
using GameTexts = EngineTest;

TEST_F(GameTexts, AreFoundByKeyAndMissingOnesAreNoted) {
    msGameText& texts = msGameText::Instance();
    // The repeated "a" ends the load: earlier rows stay usable, while "late" is not read, so its
    // key is shown instead and noted as missing. An entry without text is found and empty.
    EXPECT_FALSE(texts.LoadGameText(R"([{"Key": "a", "English": "x\\ny"}, {"Key": "blank"},
                                        {"Key": "a", "English": "again"}, {"Key": "late", "English": "z"}])"));
    EXPECT_EQ(GameText("a"), "x\ny");
    EXPECT_EQ(GameText("blank"), "");
    EXPECT_EQ(GameText("late"), "late");
    EXPECT_THAT(AssetLibrary::Current().Missing(), testing::ElementsAre("text late"));

    msPlayerInfo::Instance()._user_language = "Korean";
    EXPECT_TRUE(texts.LoadStartText(R"([{"Key": "s", "English": "{1} of {0} {2} {x} {"}])"));
    // Loading the start texts drops the earlier table.
    EXPECT_FALSE(texts.IsHasText("a"));
    // Placeholders are filled in one pass, so an argument that reads "{0}" is not filled again.
    // Those without an argument stay as written.
    EXPECT_EQ(GameText("s", 5, "{0}"), "{0} of 5 {2} {x} {");
    EXPECT_TRUE(texts.LoadGameText(R"([{"Key": "k", "English": "fox", "Korean": "여우"}])"));
    EXPECT_EQ(GameText("k"), "여우");
}

TEST_F(GameTexts, FormatTimesAndNumbers) {
    LoadShippedGameData();
    EXPECT_EQ(msGameText::GetTimeStringMulti(26h + 5min), "1d 2h");
    // A started second counts as a whole one: 59.5 seconds become 60 and carry into the minute.
    EXPECT_EQ(msGameText::GetTimeStringMulti(1h + 59s + 500ms), "01:01:00");
    EXPECT_EQ(msGameText::GetTimeString("{Day}{Hours}{Minutes}{Seconds}", 0, 0, 3, 4, true), "3 min 4 sec");
    EXPECT_EQ(msGameText::GetTimeString("{Day}{Hours}", 0, 0, 0, 0), "00:00");
    EXPECT_EQ(msGameText::GetTimeShortString(-5s), "00:00:00");
    EXPECT_EQ(msGameText::GetTimeShortString2(25h + 2min + 3s), "25:2:3");
    EXPECT_EQ(msGameText::GetOnePartTimeString(msGameText::ConvertRemainTime(150)), "2m");
    EXPECT_EQ(msGameText::GetNumberComma(1234567), "1,234,567");
    EXPECT_EQ(msGameText::GetNumberComma(-100), "-100");
    // A word that ends in a consonant takes the first particle, one that ends in a vowel the
    // second.
    EXPECT_EQ(msGameText::GetWordWithPostPosition("곰", "은", "는"), "곰은");
    EXPECT_EQ(msGameText::GetWordWithPostPosition("여우", "은", "는"), "여우는");
}

TEST_F(GameTexts, NamesKeepToTheGamesLanguage) {
    msGameServiceType::LANGUAGE_TYPE() = msGameServiceType::GetLanguageType("jpn");
    // True means that the name is refused.
    EXPECT_FALSE(msGameText::IsFilterName("きつね7"));
    EXPECT_TRUE(msGameText::IsFilterName("여우"));
    msGameServiceType::LANGUAGE_TYPE() = msGameServiceType::ConvertToGameLanguage("Afrikaans");
    EXPECT_FALSE(msGameText::IsFilterName("여우"));
    EXPECT_TRUE(msGameText::IsFilterName(""));
}

}  // namespace
}  // namespace mivo
