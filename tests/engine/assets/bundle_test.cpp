/*
 * Takes an asset bundle from packed bytes, through the cache on disk, to lookup by name in the
 * asset library. The helpers pack one text asset in memory and open it again, so a test can cut,
 * alter or swap the bytes without fixture files. The cache and its folder belong to each test,
 * while the library is reached through Current() and is not held by the fixture.
 */
#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/per_run.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/text_asset.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

using testing::ElementsAre;

Bytes TextBundle(const std::string& name, const std::string& text, const std::string& path = "") {
    return WriteBundle(std::vector<PackedAsset>{{AssetKind::Text, name, text, path}});
}

std::shared_ptr<Bundle> Opened(Bytes file) {
    return std::make_shared<Bundle>(SharedBytes::Holding(std::move(file)));
}

// The version comes from the file itself, so handing the version of a good file to Store together
// with other bytes makes the two disagree.
BundleVersion VersionOf(const Bytes& file) {
    return Opened(file)->Version();
}

class Bundles : public testing::Test {
protected:
    // Only names the folder. The first test expects an empty root at its end, so neither this call
    // nor a refused Store may create anything.
    void SetUp() override { cache.SetFolder(folder / "cache"); }
    void TearDown() override { EndRun(); }

    TempFolder folder;
    BundleCache cache;
};

TEST_F(Bundles, NoCutOrAlteredFileIsEverCached) {
    const Bytes good = TextBundle("a.txt", "hello");
    for (std::size_t at = 0; at < good.size(); ++at) {
        Bytes altered = good;
        // Flips one bit at each position in turn, so no byte of the file may go unchecked.
        altered[at] ^= 0x40;
        EXPECT_THROW(cache.Store("a", VersionOf(good), altered), BundleError) << at;
        // The loop ends one short of the full size, so this is always a true prefix, beginning
        // with the empty one.
        EXPECT_THROW(cache.Store("a", VersionOf(good), good.substr(0, at)), BundleError) << at;
        EXPECT_THROW(Opened(good.substr(0, at)), BundleError) << at;
    }
    for (const char* name : {"../a", "b/a", "..", ""})
        EXPECT_THROW(cache.Store(name, VersionOf(good), good), BundleError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

TEST_F(Bundles, AHostileTableOfContentsIsRefused) {
    const Bytes good = TextBundle("a.txt", "hello");
    constexpr std::size_t CountAt = 24;
    EXPECT_THROW(Opened(Bytes(good).replace(CountAt, 4, 4, '\xFF')), BundleError);
    // Overwrites the four bytes right before the text. The file keeps its length, so a plain size
    // check cannot notice it.
    EXPECT_THROW(Opened(Bytes(good).replace(good.find("hello") - 4, 4, 4, '\xFF')), BundleError);
    EXPECT_THROW(Opened(TextBundle("../a.txt", "hello")), BundleError);
    EXPECT_THROW(Opened(good + "x"), BundleError);
}

TEST_F(Bundles, TheCacheDropsWhatWasUsedLongestAgo) {
    const ScopedVirtualClock clock(FromUnixSeconds(1'800'000'000));
    const Bytes file = TextBundle("a.txt", "hello");
    const BundleVersion version = VersionOf(file);
    // Room for exactly two files, so the third Store has to push one out.
    cache.SetLimit(2 * file.size());
    for (const char* name : {"first", "second"}) {
        cache.Store(name, version, file);
        Clock::Advance(10);
    }
    // The clock now stands at 20 seconds. First moves from 0 to 20 and second stays at 10, which
    // makes second the oldest when third arrives.
    cache.MarkUsed("first", version);
    cache.Store("third", version, file);

    EXPECT_TRUE(cache.Open("first", version));
    EXPECT_FALSE(cache.Open("second", version));
    EXPECT_TRUE(cache.Open("third", version));
    EXPECT_FALSE(cache.Contains("first", BundleVersion()));
}

TEST_F(Bundles, ACachedCopyThatRotsIsDroppedAndAFullDiskStillServes) {
    const Bytes file = TextBundle("a.txt", "hello");
    cache.Store("a", VersionOf(file), file);
    // The replacement is a well-formed bundle of the same length, so only a comparison with the
    // expected version can tell it apart. The iterator's first entry will do because the cache
    // holds a single file.
    folder.Write(std::filesystem::directory_iterator(folder / "cache")->path(), TextBundle("a.txt", "jello"));
    EXPECT_FALSE(cache.Open("a", VersionOf(file)));
    EXPECT_FALSE(cache.Contains("a", VersionOf(file)));

    // A folder below a regular file can never be created, so nothing can be written, yet Store
    // must still hand back a usable bundle.
    cache.SetFolder(folder.Write("a_file", "") / "cache");
    EXPECT_TRUE(cache.Store("a", VersionOf(file), file)->Load("A.TXT", AssetKind::Text));
}

TEST_F(Bundles, AMountCoversTheShippedAssetByNameButNotByPath) {
    AssetLibrary& library = AssetLibrary::Current();
    EXPECT_THROW(library.OpenBuiltIn(folder.Root()), BundleError);
    folder.Write("texts.bundle", TextBundle("List.json", "shipped", "Text/List"));
    library.OpenBuiltIn(folder.Root());
    library.Mount("texts.bundle", Opened(TextBundle("List.json", "newer")));

    const auto newer = FindAsset<TextAsset>("list.JSON");
    EXPECT_EQ(LoadBuiltIn<TextAsset>("Text/List")->Text(), "shipped");
    // The name falls back to the shipped asset, while the pointer taken earlier keeps the
    // unmounted one readable.
    library.Unmount("texts.bundle");
    EXPECT_EQ(FindAsset<TextAsset>("List.json")->Text(), "shipped");
    EXPECT_EQ(newer->Text(), "newer");

    EXPECT_FALSE(FindAsset(AssetKind::Sprite, "List"));
    EXPECT_FALSE(LoadBuiltIn<TextAsset>("Prefab/List"));
    // The sprite was asked for first but is listed last, so the list does not follow the order of
    // the requests.
    EXPECT_THAT(library.Missing(), ElementsAre("file Prefab/List", "sprite List"));
}

TEST_F(Bundles, AnAssetIsSharedUntilNothingHoldsIt) {
    AssetLibrary& library = AssetLibrary::Current();
    library.Mount("a", Opened(TextBundle("a.txt", "hello")));
    auto held = FindAsset<TextAsset>("a.txt");
    // A weak pointer watches the asset without counting as a holder.
    const std::weak_ptr watched = held;
    library.ReleaseUnused();
    EXPECT_EQ(FindAsset<TextAsset>("a.txt"), held);

    held.reset();
    library.ReleaseUnused();
    EXPECT_TRUE(watched.expired());
    // The bundle is still mounted, so a released asset can be loaded from it again.
    EXPECT_EQ(FindAsset<TextAsset>("a.txt")->Text(), "hello");
}

}  // namespace
}  // namespace mivo
