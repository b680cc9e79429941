/*
 * Runs the resource manager, the download manager and the local back end against bundles and files
 * that each test writes itself. Bundle tests put texts on the host shelf or the built-in shelf and
 * call StartAndLoad, after which names resolve through the manager's index. Preloads and
 * asynchronous loads move on with Frame, while downloads need RunTransfersUntil, since a real
 * server answers them. Callbacks note what they hear in a vector, so the expectations cover order
 * as well as content. The last test checks the helper functions for languages, sizes and text
 * encodings without the fixture.
 */
#include "core/resources/local/resource_manager_editor.h"
#include "core/resources/resource_util.h"
#include "engine/assets/text_asset.h"
#include "resources_fixture.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

// A name is looked up without its folder and without regard to case, and the bundle listed first
// keeps a name that a later one repeats, so "later" is not seen.
TEST_F(Resources, TheFirstBundleWinsAndAVariantStandsInForItsBase) {
    Host({{"a", {{"note.txt", "base"}, {"Note_eng.txt", "english"}, {"only_eng.txt", "only"}}},
          {"b", {{"NOTE.txt", "later"}}}});
    StartAndLoad();
    EXPECT_EQ(Manager().LoadText("Some/Folder/note.TXT"), "base");
    EXPECT_EQ(FindAsset<TextAsset>("note.txt")->Text(), "base");
    // Before the language is set, only_eng.txt does not stand in for only.txt. The miss yields an
    // empty text and is what Missing() lists at the end.
    EXPECT_EQ(Manager().LoadText("only.txt"), "");

    GameLanguage() = E_LANGUAGE_TYPE::ENG;
    // The index is built for one language, so a change of GameLanguage needs a Refresh before
    // variants take the place of their base names.
    Manager().Refresh();
    EXPECT_EQ(Manager().LoadText("note.txt"), "english");
    EXPECT_EQ(Manager().LoadText("only.txt"), "only");
    // Under ENG the variant answers to the base name and not to its own. The false argument keeps
    // this miss out of Missing(), which still holds the one entry from only.txt.
    EXPECT_FALSE(Manager().LoadBytes("note_eng.txt", false));
    EXPECT_THAT(AssetLibrary::Current().Missing(), ElementsAre("file only.txt"));
}

TEST_F(Resources, ALoadIsKeptInTheCacheThatItNames) {
    Ship({{"shipped.bundle", {{"global.txt", "global"}}}});
    Host({{"a", {{"a.txt", "a"}}}});
    // Nothing is indexed before the bundles are loaded, so the same name that loads further down
    // gives null here.
    EXPECT_FALSE(Manager().Load("a.txt", {}));
    StartAndLoad();
    // The fixture packs this file with a path under Global/, and it is found although the
    // extension asked for differs from the packed one.
    EXPECT_EQ(Manager().LoadText("global.bytes"), "global");

    // The first sprite request fails because a.txt is a text. A load with Skip succeeds but leaves
    // nothing in the cache. The plain text load does cache the asset, and a cached name is
    // answered whatever kind is asked for, so the same sprite request then succeeds.
    EXPECT_FALSE(Manager().Load("a.txt", AssetKind::Sprite));
    EXPECT_TRUE(Manager().Load("a.txt", {}, Preload_Type::Skip));
    EXPECT_FALSE(Manager().IsPreload("a.txt"));
    EXPECT_TRUE(Manager().Load("a.txt", AssetKind::Text));
    EXPECT_TRUE(Manager().Load("a.txt", AssetKind::Sprite));

    Manager().AddPreload(Preload_Type::Main, "a.txt");
    // Clearing one preload type leaves assets held under another: a.txt was added under Main, so
    // it outlives the clearing of None and goes with Main.
    Manager().ClearPreload(Preload_Type::None);
    EXPECT_TRUE(Manager().IsPreload("a.txt"));
    Manager().ClearPreload(Preload_Type::Main);
    EXPECT_FALSE(Manager().IsPreload("a.txt"));
    EXPECT_THROW(Manager().LoadPrefabWithInstantiate("Nothing"), std::runtime_error);
}

TEST_F(Resources, APreloadEndsInALaterFrameEvenWithAMissingEntry) {
    Host({{"a", {{"a.txt", "a"}}}});
    StartAndLoad();
    // The file is asked for under two types and the prefab does not exist. Progress reads 0.5
    // straight after the start, not a multiple of a third, so the repeated file does not weigh as
    // a third entry. One frame later the missing prefab counts as done too, otherwise the preload
    // could not end.
    Manager().AddPreload(Preload_Type::None, "a.txt");
    Manager().AddPreload(Preload_Type::Main, "a.txt");
    Manager().AddPreloadPrefab(Preload_Type::None, "Nothing");
    Manager().StartPreLoad();
    EXPECT_FALSE(Manager().IsPreloadComplete());
    EXPECT_EQ(Manager()._progress, 0.5f);

    Frame();
    EXPECT_TRUE(Manager().IsPreloadComplete());
    EXPECT_EQ(Manager()._progress, 1);
    // The file asked for under both None and Main stays cached when None is cleared.
    Manager().ClearPreload(Preload_Type::None);
    EXPECT_TRUE(Manager().IsPreload("a.txt"));
}

TEST_F(Resources, LikeRequestsShareARead) {
    Host({{"a", {{"a.txt", "a"}, {"b.txt", "b"}}}});
    StartAndLoad();
    std::vector<std::string> heard;
    const auto request = [&](const char* name, int number) {
        const auto hear = [&](const std::string& key, const AssetPtr<Asset>& asset, const std::any& param) {
            // The number travels as std::any and must come back as exactly int, because any_cast
            // throws on another type.
            heard.push_back(fmt::format("{} {} {}", key, asset != nullptr, std::any_cast<int>(param)));
            // Clearing the list from inside a callback checks that requests may be dropped while
            // answers are being given out.
            Manager().ClearAsyncList();
        };
        Manager().AddAsyncLoadData(Preload_Type::None, name, AssetKind::Text, hear, number);
    };
    request("a.txt", 1);
    request("b.txt", 2);
    request("A.txt", 3);
    EXPECT_THAT(heard, IsEmpty());
    Frame();
    request("a.txt", 4);
    request("c.txt", 5);
    Frame();
    // Requests 1 and 3 differ in case alone, so they share one read and both hear the upper-case
    // key. Request 2 is not heard: the callback of 1 cleared the list while b.txt was waiting. A
    // missing file still gets its answer, with a null asset.
    EXPECT_THAT(heard, ElementsAre("A.TXT true 1", "A.TXT true 3", "A.TXT true 4", "C.TXT false 5"));
}

TEST_F(Resources, DownloadsRunOneAtATimeAndOnlySuccessesAreKept) {
    // Two layers of compression and a byte order mark, which LoadText must take off to give
    // "text". The raw file is not compressed at all and must come through unchanged.
    device.Write(HostFile("twice.compress"), LzmaEncode(LzmaEncode("\xEF\xBB\xBFtext")));
    device.Write(HostFile("raw.compress"), "raw");
    std::vector<std::string> heard;
    const auto hear = [&](const DownLoadInfo& info, bool error) {
        // p_count is read inside the callback, so it tells how many downloads are still to come:
        // 2, 1, 0. Nothing may be in flight at that moment, which shows that the next transfer has
        // not begun.
        heard.push_back(fmt::format("{} {} {}", info._fileName, error ? "failed" : "came", Downloader().p_count()));
        EXPECT_EQ(HttpClient::Instance().InFlight(), 0);
    };
    // The host keeps twice.compress at its top, so the folder in "in/twice.compress" cannot be
    // part of the address requested.
    for (const char* name : {"in/twice.compress", "none.txt", "raw.compress"})
        Downloader().AddDownLoad({name, HostUrl(), hear});
    RunTransfersUntil([&] { return heard.size() == 3; });
    // No transfers run after this call, so the answer comes from within AddDownLoad. The name,
    // which differs from a download already kept in case alone, is reported as failed.
    Downloader().AddDownLoad({"RAW.compress", HostUrl(), hear});

    EXPECT_THAT(heard, ElementsAre("in/twice.compress came 2", "none.txt failed 1", "raw.compress came 0",
                                   "RAW.compress failed 0"));
    EXPECT_EQ(Manager().LoadText("twice.compress"), "text");
    EXPECT_EQ(Manager().LoadBytes("raw.compress"), "raw");
    EXPECT_FALSE(Downloader().GetDownLoadInfo("none.txt"));
}

TEST_F(Resources, ALocalFolderMayHaveAnyName) {
    device.Write("50% of #1?/a.txt", "a");
    // In a URL "%" starts an escape, "#" a fragment and "?" a query, so FolderUrl has to escape
    // them for the folder to be found.
    Downloader().AddDownLoad({"a.txt", FolderUrl(device / "50% of #1?")});
    RunTransfersUntil([] { return Downloader().GetDownloadText("a.txt") == "a"; });
}

TEST_F(Resources, TheLocalBackEndIndexesTheSourceFolders) {
    // Two files share the name x.png.bak. The one under a/b is indexed although z is written
    // first, so the order of writing does not decide.
    for (const char* file :
         {"ui_BUNDLE/Icon_eng.png", "z/x.png.bak", "a/b/x.png.bak", "readme.md", "y.png.meta", ".git/h.png"}) {
        device.Write("Assets/ResData" / Path(file), "");
    }
    const Path before = std::filesystem::current_path();
    // The back end looks for Assets/ResData relative to the working directory, which is therefore
    // moved to the device for the scan and put back right after it.
    std::filesystem::current_path(device.Root());
    GameLanguage() = E_LANGUAGE_TYPE::ENG;
    auto& backEnd = SceneObject::Create("back end").AddComponent<ResourceManager_Editor>();
    backEnd.StartBundlesLoad();
    std::filesystem::current_path(before);

    EXPECT_THAT(msFilePath::p_dicFileContains(), ElementsAre(testing::Key("ICON_ENG.PNG"), testing::Key("X.PNG.BAK")));
    EXPECT_EQ(msFilePath::GetFileInfo("icon_eng.png")->m_strGroupName, "UI_BUNDLE");
    EXPECT_EQ(msFilePath::GetFileInfo("x.png.bak")->m_strFilePath, "ASSETS/RESDATA/A/B/X.PNG.BAK");
    // The index key is ICON_ENG.PNG, yet the base name exists too, because the language is ENG.
    EXPECT_TRUE(backEnd.IsExistResource("ICON.PNG"));

    PreloadList pending = {{"A", {}}, {"B", {}}};
    // One entry is done in the first frame, giving 1 of 2. The caller's own list is emptied on the
    // way.
    backEnd.StartPreLoad(pending, {});
    Frame();
    EXPECT_EQ(Manager()._progress, 0.5f);
    RunTransfersUntil([&] { return backEnd.IsAsyncLoadComplete(); });
    EXPECT_THAT(pending, IsEmpty());

    // It reads nothing, yet every waiting request is answered, in order.
    std::vector<std::string> heard;
    for (const char* name : {"c.txt", "d.txt"}) {
        AsyncLoadQueueInfo request{name};
        request.AddCallback([&](const std::string& key, const AssetPtr<Asset>& asset,
                                const std::any&) { heard.push_back(key + (asset ? " read" : " none")); },
                            {});
        backEnd.AddAsyncLoadData(std::move(request));
    }
    EXPECT_TRUE(backEnd.GetAsyncInfo("D.TXT", {}));
    RunTransfersUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("c.txt none", "d.txt none"));
    EXPECT_FALSE(backEnd.GetAsyncInfo("d.txt", {}));
}

TEST(ResourceUtil, ReadsLanguagesSizesAndEncodings) {
    // The language comes from a three-letter suffix of the file name in front of its extension.
    // Folder names do not count, and an unknown code, a two-letter code or a missing extension
    // falls back to KOR.
    EXPECT_EQ(msResourceUtil::GetLanguageType("a_jpn/icon_eng.png"), E_LANGUAGE_TYPE::ENG);
    for (const char* name : {"icon_en.png", "icon", "icon_xyz.png", "icon_eng", "a_eng.b/icon"}) {
        EXPECT_EQ(msResourceUtil::GetLanguageType(name), E_LANGUAGE_TYPE::KOR) << name;
    }
    // Units step by 1024 and up to two decimals are kept without trailing zeros: 1300000 / 1048576
    // is about 1.2398, shown as 1.24. The LL suffix matters, since 3 << 30 does not fit a 32-bit
    // int.
    const std::pair<std::int64_t, const char*> sizes[] = {{-1, "0 Bytes"},  {1023, "1023 Bytes"}, {1024, "1 KB"},
                                                          {1536, "1.5 KB"}, {1300000, "1.24 MB"}, {3LL << 30, "3 GB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(ResourceManager::GetFileSize(size), text);

    // Literals with zero bytes need the s suffix, or they would end at the first zero. The UTF-16
    // texts keep their byte order mark as U+FEFF, and the pair D83D DE00 becomes one emoji. Bytes
    // that are not valid UTF-8 turn into U+FFFD.
    const std::pair<Bytes, const char*> texts[] = {{"", ""},
                                                   {"caf\xC3\xA9", "café"},
                                                   {"\xFF\xFEh\0\x3D\xD8\x00\xDE"s, "\uFEFFh😀"},
                                                   {"\xFE\xFF\0h"s, "\uFEFFh"},
                                                   {"a\x80z", "a\uFFFDz"},
                                                   {"caf\xC3", "caf\uFFFD"}};
    for (const auto& [bytes, text] : texts) EXPECT_EQ(msResourceUtil::DecodeText(bytes), text);
    // Detection is stricter than decoding: the cut-off sequence that DecodeText replaces makes
    // GetEncodingType throw.
    EXPECT_THROW(msResourceUtil::GetEncodingType("caf\xC3"), std::runtime_error);
}

}  // namespace
}  // namespace mivo
