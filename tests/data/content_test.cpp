// The data and the texts on their real way: from the host, through the downloader and the cache, into the tables.
#include <cstdlib>

#include "core/resources/download/download_manager.h"
#include "core/settings/app_settings.h"
#include "data/content/version_info.h"
#include "data/player/player_info.h"
#include "support/engine_test.h"
#include "support/game_data.h"
#include "support/test_server.h"

namespace mivo {
namespace {

const std::string DataFile = "GameData_Client.compress";
const std::string Files[] = {DataFile, "GameStartText.json", "GameText.json", "GameSpriteText.json"};

// Publishes the shipped files on a test server when built. Start begins a new run against it,
// while the files cached in Home() stay from one run to the next. Tests change the host or the
// cache between runs and then call ExpectLoaded.
class HostedData : public ContentTest {
protected:
    HostedData() {
        for (const std::string& name : Files) Publish(name, ShippedFile(name));
    }

    Path Publish(const std::string& name, BytesView bytes) {
        // The version of the build is part of the path, so the files are found by a game of that
        // same version.
        return host.Publish(Path("Android/Live") / MIVO_VERSION / name, bytes);
    }

    /// What the title does in a new run.
    void Start(bool withBundleList = true) {
        Restart();
        AppSettings::Instance().contentHost = host.Url();
        msVersionInfo::Init();
        msVersionInfo::LoadInfo();
        msGameText::Instance().Init();
        if (withBundleList) {
            Downloader().bundleInfoList = ParseBundleList(LzmaDecode(ShippedFile("BundleInfoList.compress")).value());
        }
        Fetch();
    }

    void Fetch() {
        // Cleared so that an error from a failed attempt does not show up after a successful
        // retry.
        Downloader().p_error_key.clear();
        msGameText::Instance().Info_LoadStartText();
        // The start texts get their time first. The other three requests are then made together,
        // so the texts and the game data may arrive in either order.
        Step(10);
        msGameText::Instance().Info_LoadGameText();
        msGameText::Instance().Info_LoadSpriteText();
        msVersionInfo::Info_LoadGameData(true);
        Step(30);
    }

    static void ExpectLoaded() {
        const msGameText& texts = msGameText::Instance();
        EXPECT_TRUE(texts.LoadCompleteStartText() && texts.LoadCompleteGameText() && texts.LoadCompleteSpriteText());
        EXPECT_EQ(Downloader().p_error_key, "");
        EXPECT_EQ(Data().Load_Bin_errStr, "");
        // Guards the lookup below, which needs the tables. An ASSERT leaves this function alone,
        // and the calling test goes on.
        ASSERT_TRUE(Data().Load_Complete);
        EXPECT_EQ(Data().GetItemInfo(E_Item_Type::Hammer)->Name, "Hammer");
    }

    static DownloadManager& Downloader() { return DownloadManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }

    TestServer host;
};

TEST_F(HostedData, ComesFromTheHostOnceAndThenFromTheCache) {
    // The first run has an empty cache and no bundle list. The second has the list but no host, so
    // what it loads must come from the cache.
    Start(false);
    ExpectLoaded();
    host.Stop();
    Start();
    ExpectLoaded();
}

TEST_F(HostedData, AChangeOfLanguageTranslatesTheNamesAgain) {
    const std::string nameKey = "Text_UI_Item_Hammer_Name";
    // Doubled braces are fmt's way of writing single ones. This one row replaces the shipped texts
    // on the host.
    Publish("GameText.json", fmt::format(R"([{{"Key":"{}","English":"Hammer","Italian":"Martello"}}])", nameKey));
    Start(false);
    ExpectLoaded();
    msPlayerInfo::Instance()._user_language = "Italian";
    // Nothing is fetched in between, so this call itself must put the new names into the tables
    // already loaded.
    msVersionInfo::_SetLanguage();
    EXPECT_EQ(Data().GetItemInfo(E_Item_Type::Hammer)->Name, "Martello");
}

TEST_F(HostedData, ADamagedCacheHealsItself) {
    Start();
    // The first keeps the size and spoils the content, so comparing sizes would not notice it. The
    // next two are cut short or empty. The last unpacks without an error and is valid JSON, but
    // holds no usable data.
    const std::function<Bytes(Bytes)> damages[] = {
        [](Bytes bytes) { return Bytes(bytes.size(), '\xE2'); },
        [](Bytes bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](Bytes) { return Bytes(); },
        [](Bytes) { return LzmaEncode(LzmaEncode("[null]")); },
    };
    for (const auto& damage : damages) {
        for (const std::string& name : Files) Home().Write(name, damage(ShippedFile(name)));
        Start();
        ExpectLoaded();
        // Beyond loading, the cache must again hold the host's exact bytes. EXPECT_TRUE is used
        // with ==, as EXPECT_EQ would print whole files on a mismatch.
        for (const std::string& name : Files) EXPECT_TRUE(ReadFile(Home() / name) == ShippedFile(name)) << name;
    }

    // Fetched again, the texts arrive after the game data that the cache gave, whose names they still give.
    Home().Write("GameText.json", Bytes(ShippedFile("GameText.json").size(), '\xE2'));
    Start();
    ExpectLoaded();
}

TEST_F(HostedData, AnOutdatedCacheGivesWayToTheHost) {
    // An empty list is valid JSON, so this cached copy is out of date rather than damaged, and the
    // next run must still replace it.
    Publish("GameText.json", "[]");
    Start();
    Publish("GameText.json", ShippedFile("GameText.json"));
    Start();
    ExpectLoaded();
}

TEST_F(HostedData, WithNoHostTheBuiltInTextsServeAndARetryWorks) {
    host.Stop();
    Start();
    EXPECT_EQ(Downloader().p_error_key, "Web_Down_Error_GameData_Client.compress");
    // The built-in texts answer lookups without counting as loaded, so the flag still tells that
    // the host's texts are to come.
    EXPECT_FALSE(msGameText::Instance().LoadCompleteStartText());
    EXPECT_EQ(GameText("Text_Game_Name"), "Mivo Journey");
    host.Start();
    // Fetch alone, without Start: the retry has to work within the same run.
    Fetch();
    ExpectLoaded();
}

TEST_F(HostedData, GarbageFromTheHostIsReportedAndNotCached) {
    Publish(DataFile, "garbage");
    Publish("GameText.json", "<html>");
    Start();
    // Bad game data is reported by the data manager, a bad text file by the downloader's error
    // key.
    EXPECT_NE(Data().Load_Bin_errStr, "");
    EXPECT_EQ(Downloader().p_error_key, "Web_Down_Error_GameText.json");
    // Garbage kept in the cache would be met again by later runs.
    EXPECT_FALSE(FileExists(Home() / DataFile) || FileExists(Home() / "GameText.json"));

    for (const std::string& name : Files) Publish(name, ShippedFile(name));
    Fetch();
    ExpectLoaded();
}

TEST_F(HostedData, PythonReadsTheGameDataAndTheGameReadsWhatPythonWrites) {
    // Both sides use two layers of LZMA. FORMAT_ALONE is needed when packing, since Python would
    // otherwise write the xz container. A failed assert ends the script with a non-zero code,
    // which the ASSERT_EQ below notices.
    const Path script = Home().Write("edit.py", R"(
import json, lzma, sys
sheets = json.loads(lzma.decompress(lzma.decompress(open(sys.argv[1], "rb").read())))
assert len(sheets) == 22
words = next(sheet for sheet in sheets if sheet["name"] == "BannedWordsInfo")
words["field"] = [{"key": 1, "servicetype": 1, "element": [{"columnName": "BannedWords", "datatype": 1, "data": "snake"}]}]
pack = lambda data: lzma.compress(data, lzma.FORMAT_ALONE)
open(sys.argv[1], "wb").write(pack(pack(json.dumps(sheets).encode())))
)");
    // Publish returns the path of the file on the host, which the script then edits in place
    // before the game fetches it.
    const Path file = Publish(DataFile, ShippedFile(DataFile));
    ASSERT_EQ(std::system(fmt::format("python3 '{}' '{}'", script.string(), file.string()).c_str()), 0);
    Start();
    ExpectLoaded();
    EXPECT_EQ(Data().List_BannedWordsInfo.at(0)->BannedWords, "snake");
}

using Versions = EngineTest;

TEST_F(Versions, OnlyANewerLastPartLeavesTheUpdateToThePlayer) {
    using enum E_Client_Update_Type;
    Device::Current().facts.applicationVersion = "1.1.3";
    // Parts compare as numbers, so 1.1.10 is newer than 1.1.3, though as text it would come first.
    // A newer middle part makes the update necessary, and so does a version with fewer parts. An
    // older or unreadable version asks for nothing.
    const std::pair<const char*, E_Client_Update_Type> cases[] = {{"1.1.3", None},      {"1.1.10", Advice},
                                                                  {"1.2.0", Necessary}, {"1.0.9", None},
                                                                  {"1.1", Necessary},   {"1.1.x", None}};
    for (const auto& [store, expected] : cases) EXPECT_EQ(msVersionInfo::CheckVersion(store), expected) << store;

    E_Client_Update_Type type{};
    EXPECT_TRUE(msVersionInfo::VersionCheck(R"({"aos_version": "1.1.4", "aos_url": "https://store"})", type));
    EXPECT_EQ(type, Advice);
    EXPECT_EQ(msVersionInfo::App_url(), "https://store");
    // An unreadable answer also resets the type, which still held Advice from the call before.
    EXPECT_FALSE(msVersionInfo::VersionCheck("<html>", type));
    EXPECT_EQ(type, None);
}

TEST_F(Versions, TheTimeAnswerKeepsItsClockReading) {
    WallTime time;
    EXPECT_TRUE(msVersionInfo::DateTimeCheck(R"({"datetime": "2027-03-04T07:08:09.5-05:00"})", time));
    // The offset of -05:00 is not applied: the clock reading stays 07:08:09.
    EXPECT_EQ(FieldsOf(time), (DateFields{2027, 3, 4, 7, 8, 9}));
    EXPECT_FALSE(msVersionInfo::DateTimeCheck(R"({"datetime": "soon"})", time));
    // When the answer has no readable time, the call returns false but still fills in the device's
    // own local time.
    EXPECT_EQ(time, LocalTime(Clock::UtcNow()));
}

}  // namespace
}  // namespace mivo
