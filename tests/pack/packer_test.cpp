/*
 * Packs a small content folder and checks the result from both ends: what the game can load from
 * the bundles, and which files a further run writes. Source puts a file into the folder, and Run
 * packs it with the art and template steps and returns the mistakes and the number of files
 * written. The drawings share definitions from one file, so much here is about which drawings a
 * change to that file reaches. Some tests skip the run and prepare a single drawing through a
 * Context.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "base/strings.h"
#include "engine/render/sprite.h"
#include "pack/art/emoji.h"
#include "pack/art/svg.h"
#include "support/packed_content.h"
#include "support/temp_folder.h"

namespace mivo::pack {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Svg(std::string_view attributes, std::string_view body = "") {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}\n</svg>", attributes, body);
}

// The tile is painted by the gradient, so a drawing that uses #tile needs #paint as well, though
// it does not name it.
std::string Definitions(std::string_view colour, std::string_view other = "") {
    return Svg("", fmt::format(R"svg(<defs><linearGradient id="paint"><stop stop-color="{}"/></linearGradient>
        <rect id="tile" width="20" height="10" fill="url(#paint)"/>{}</defs>)svg",
                               colour, other));
}

// Paths are kept relative to the folder, so that two output folders can be compared as equal maps
// of name and content.
std::map<Path, Bytes> FilesUnder(const Path& folder) {
    std::map<Path, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = *ReadFile(entry);
    }
    return files;
}

/// Runs the steps for art and templates over a small content folder. The other steps want the game's whole content.
class Packer : public testing::Test {
protected:
    void SetUp() override {
        Source("art/defs.svg", Definitions("red"));
        Source("art/kit/frames/tile.svg",
               Svg(R"(width="20" height="10" data-border="1 2 3 4")", R"(<use href="#tile"/>)"));
        Source("art/kit/fruit.emoji", "# faces\napple 1F34E\n");
        Source("art/kit/download/late.svg", Svg(R"(viewBox="0 0 4 4")"));
        Source("templates/Card.xml", R"(<Object><SpriteRenderer sprite="tile"/></Object>)");
    }
    void TearDown() override {
        // Objects made from templates go before the run is ended.
        World::Current().Clear();
        EndRun();
    }

    void Source(const Path& name, BytesView text) const { folder.Write("content" / name, text); }

    // Output and cache can be named separately, so that a second run can start with neither.
    PackResult Run(const Path& output = "out", const Path& cache = "cache") const {
        std::vector<Step> steps = Steps();
        std::erase_if(steps, [](const Step& step) { return step.name != "PackArt" && step.name != "PackTemplates"; });
        PackResult result = Pack({folder / "content", folder / output, folder / cache}, steps);
        // Removes the temporary folder from the messages, which then name files as the content
        // folder does.
        for (std::string& line : result.mistakes) line = ReplaceAll(line, (folder / "content/").string(), "");
        return result;
    }

    TempFolder folder;
};

TEST_F(Packer, TheGameFindsWhatWasPacked) {
    ASSERT_THAT(Run().mistakes, IsEmpty());
    // What is built in can be found once the bundles are planned. What lies on the host, here
    // given as a folder, comes with LoadPlannedBundles.
    PlanBundles(folder / "out/builtin", FolderUrl(folder / "out/host/Android/Live" / MIVO_VERSION));
    EXPECT_TRUE(LoadBuiltIn(AssetKind::Template, "Prefab/Card"));
    EXPECT_EQ(FindAsset<Sprite>("tile")->Size(), Vec2(20, 10));
    // The four numbers of data-border are left, top, right and bottom.
    EXPECT_EQ(FindAsset<Sprite>("tile")->Border(), (SpriteBorder{.left = 1, .bottom = 4, .right = 3, .top = 2}));
    // Its source lies in a download folder, so it is absent until the planned bundles are loaded
    // below.
    EXPECT_FALSE(FindAsset<Sprite>("late"));

    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_TRUE(resources._is_download);
    LoadPlannedBundles();
    EXPECT_TRUE(resources.Load<Sprite>("late"));
    // The emoji list gives the name apple, and the game may ask for it with an ending.
    EXPECT_EQ(resources.LoadSprite("kit", "apple.png")->Size(), Vec2(136, 128));
    EXPECT_EQ(resources.LoadPrefabWithInstantiate("Card")->Name(), "Card");
}

TEST_F(Packer, TheSameSourcesGiveTheSameBytesAndOnlyAChangeIsMadeAgain) {
    Run();
    // With a cache of its own the second run has to make everything again, so equal bytes are not
    // just copies of the first run's.
    Run("again", "another cache");
    EXPECT_TRUE(FilesUnder(folder / "out") == FilesUnder(folder / "again"));

    const std::size_t cached = FilesUnder(folder / "cache").size();
    // No drawing uses the added definition. The shared file has changed, yet nothing is written
    // and the cache gains no entry.
    Source("art/defs.svg", Definitions("red", R"(<g id="unused"/>)"));
    EXPECT_EQ(Run().filesWritten, 0);
    EXPECT_EQ(FilesUnder(folder / "cache").size(), cached);

    // The colour does reach a drawing, from paint through tile.
    Source("art/defs.svg", Definitions("blue"));
    EXPECT_EQ(Run().filesWritten, 4) << "the atlas's bundle and the list, built in and on the host";

    // A bundle whose last source is gone must be deleted, not left from the run before.
    fs::remove(folder / "content/templates/Card.xml");
    Run();
    EXPECT_FALSE(fs::exists(folder / "out/builtin/templates.bundle"));
}

TEST_F(Packer, AThumbnailFollowsTheDrawingItIsCutFrom) {
    Source("art/thumbs/scene.svg", Svg(R"(width="20" height="10")", R"(<use href="#tile"/>)"));
    Source("art/thumbs/small.svg", Svg(R"(viewBox="0 0 4 4")", R"(<g data-from="scene"/>)"));
    Context context(folder / "content", folder / "cache");
    // The thumbnail names the scene alone. Its prepared drawing must hold the scene's content and
    // also the definitions this needs, down to the gradient behind the tile.
    const auto drawing = SharedDefinitions(context).Prepare(context, *context.File("art/thumbs/small.svg"));
    ASSERT_TRUE(drawing);
    EXPECT_THAT(drawing->svg, testing::AllOf(HasSubstr("<use href=\"#tile\""), HasSubstr("id=\"paint\"")));

    fs::remove(folder / "content/art/thumbs/scene.svg");
    EXPECT_THAT(Run().mistakes, ElementsAre("art/thumbs/small.svg:2: no scene.svg lies beside it"));
}

TEST_F(Packer, EveryMistakeIsReportedWithItsLineAndNothingIsWritten) {
    Source("art/kit/a.svg", Svg(R"(width="4" height="4")", "<g>"));
    Source("art/kit/b.svg", Svg(R"(width="4" height="4")", R"(<use href="#nothing"/>)"));
    // Left and right borders of 3 each need 6, more than the width of 4.
    Source("art/kit/c.svg", Svg(R"(width="4" height="4" data-border="3 0 3 0")"));
    Source("art/kit/d.svg", Svg(R"(width="wide")"));
    // Names clash even when they differ in case, Tile with tile. The second line's character is no
    // emoji, and the third has no code point.
    Source("art/kit/more.emoji", "Tile 1F34F\nletter 4E00\nalone");
    Source("templates/Bad.xml", "<Object>\n<Nonsense/>\n<SpriteRenderer size_of_hat=\"1\"/></Object>");
    Source("templates/Broken.xml", "<Object>\n</Thing>");
    // The first sprite does not exist. The second exists, but only among the downloads, which a
    // built-in template may not count on.
    Source("templates/Needy.xml", R"(<Object><SpriteRenderer sprite="nothing"/>
        <Object name="Late"><SpriteRenderer sprite="late"/></Object></Object>)");

    const auto at = [](const char* where, const char* word) {
        return AllOf(testing::StartsWith(where), HasSubstr(word));
    };
    // The order is part of the expectation, and the templates are checked although the art has
    // mistakes. Bad.xml gives two, so a file is read on past its first.
    EXPECT_THAT(
        Run().mistakes,
        ElementsAre(at("art/kit/a.svg:3:", "mismatch"), at("art/kit/b.svg:2:", "#nothing"),
                    at("art/kit/c.svg:1:", "data-border"), at("art/kit/d.svg:1:", "width"),
                    at("art/kit/more.emoji:1:", "also in art/kit/frames/tile.svg"), at("art/kit/more.emoji:2:", "4E00"),
                    at("art/kit/more.emoji:3:", "code point"), at("templates/Bad.xml:2:", "Nonsense"),
                    at("templates/Bad.xml:3:", "size_of_hat"), at("templates/Broken.xml:2:", ""),
                    at("templates/Needy.xml:1:", "unknown sprite \"nothing\""),
                    at("templates/Needy.xml:2:", "download")));
    // One mistake is enough to keep the output folder from being made.
    EXPECT_FALSE(fs::exists(folder / "out"));
}

TEST_F(Packer, ADrawingsOwnDefinitionWinsOverTheSharedOne) {
    Source("art/kit/own.svg",
           Svg(R"(width="20" height="10")",
               R"(<linearGradient id="paint"><stop stop-color="lime"/></linearGradient><use href="#tile"/>)"));
    Context context(folder / "content", folder / "cache");
    const SharedDefinitions shared(context);
    const auto corner = [&](const char* file) {
        // The point 29, 14 is the last pixel of a 30 by 15 bitmap, one and a half times the
        // drawing's 20 by 10.
        return Rasterise(*shared.Prepare(context, *context.File(file))).At(29, 14);
    };
    EXPECT_EQ(corner("art/kit/frames/tile.svg"), (Pixel{255, 0, 0, 255}));
    // Both drawings use the same shared tile. The second brings its own paint, and the tile must
    // take that one: lime is full green.
    EXPECT_EQ(corner("art/kit/own.svg"), (Pixel{0, 255, 0, 255}));
}

TEST(Emoji, TheSoftEdgeOfAGlyphKeepsItsColour) {
    constexpr char32_t YellowStar = 0x2B50;
    const Bitmap glyph = EmojiFont().Glyph(YellowStar).value();
    const Pixel centre = glyph.At(glyph.width / 2, glyph.height / 2);
    int soft = 0;
    for (const Pixel& pixel : glyph.pixels) {
        // Only half transparent pixels are compared. Were the colour multiplied by the alpha, red
        // at alpha 128 would be half of the centre's and fail.
        if (pixel.a < 64 || pixel.a > 192) continue;
        ASSERT_NEAR(pixel.r, centre.r, 8);
        ++soft;
    }
    // Without any soft pixel the loop would have compared nothing.
    EXPECT_GT(soft, 0);
}

}  // namespace
}  // namespace mivo::pack
