/*
 * Tests how pictures are packed into a sheet, first the placing alone and then the cache that
 * loads pictures into it. The packer works on sizes only, while the cache needs a renderer, so a
 * software one on a small surface serves without a window. Cache tests follow the rhythm of a
 * frame: Locate for each picture on show, then EndFrame, and only then the count of loads.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/gpu/shelf_packer.h"
#include "engine/render/gpu/texture_cache.h"

namespace mivo {
namespace {

struct Placed {
    glm::ivec2 corner, size;
};

// The comparisons are strict, so pictures that merely touch do not overlap.
bool Overlap(const Placed& a, const Placed& b) {
    return glm::all(glm::lessThan(a.corner, b.corner + b.size)) && glm::all(glm::lessThan(b.corner, a.corner + a.size));
}

TEST(ShelfPacker, PlacesWithoutOverlapInsideTheSheetUntilFull) {
    const glm::ivec2 sheet{2048, 1024};
    ShelfPacker packer(sheet);
    std::vector<Placed> placed;
    // Heights seldom alike, and widths up to more than a column.
    for (int i = 0; placed.size() < 2000 && i < 4000; ++i) {
        // The remainders give widths from 20 to 1219 and heights from 10 to 309, the same on each
        // run. A refused size is skipped, since a smaller one may still fit.
        const glm::ivec2 size{20 + (i * 137) % 1200, 10 + (i * 61) % 300};
        if (const auto spot = packer.Place(size)) placed.push_back({spot->corner, size});
    }
    // Without this the checks below would pass on an empty list.
    ASSERT_GT(placed.size(), 20u);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(placed[i].corner, glm::ivec2(0))));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(placed[i].corner + placed[i].size, sheet)));
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
    }
}

TEST(ShelfPacker, AHeightSeenOnceTakesOnlyTheColumnsItNeeds) {
    // Twelve heights that add up to almost twice the sheet's: in rows as wide as the sheet, half would not fit.
    ShelfPacker packer({4 * ShelfPacker::ColumnWidth, 2048});
    // The heights add up to 3744, while four columns of 2048 offer 8192. They fit only if each
    // shelf takes one column and not the sheet's whole width.
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(packer.Place({100, i * 48})) << i * 48;
    EXPECT_TRUE(packer.Place({3 * ShelfPacker::ColumnWidth + 10, 100})) << "spans all four columns";
}

TEST(ShelfPacker, AnEmptiedShelfTakesPicturesAgainInItsPlace) {
    ShelfPacker packer({ShelfPacker::ColumnWidth, 64});
    const auto first = packer.Place({1000, 60});
    ASSERT_TRUE(first);
    EXPECT_FALSE(packer.Place({1000, 60}));
    // Asks whether the shelf could take the size once emptied, so the answer is yes although it is
    // full now. A height of 70 is more than the sheet's 64.
    EXPECT_TRUE(packer.CouldHold(first->shelf, {1000, 60}));
    EXPECT_FALSE(packer.CouldHold(first->shelf, {1000, 70}));

    packer.EmptyShelf(first->shelf);
    // Smaller than the first picture, yet it must get the same shelf and corner, since an emptied
    // shelf is used again where it stands.
    const auto again = packer.Place({500, 40});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->corner, first->corner);
    EXPECT_EQ(again->shelf, first->shelf);
}

// The renderer draws into the surface, so it is created after it and destroyed before it.
class TextureSheet : public testing::Test {
protected:
    TextureSheet()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(SDL_CreateSoftwareRenderer(_surface)) {}
    ~TextureSheet() override {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    SDL_Renderer& Device() { return *_renderer; }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
};

TEST_F(TextureSheet, AFullSheetMakesRoomFromWhatIsNotOnShow) {
    TextureCache cache(Device());
    int keptLoads = 0;
    const Texture kept(40, 40, [&] {
        ++keptLoads;
        return Bitmap(40, 40);
    });
    // Far more new pictures than the sheet holds, one a frame, while one stays on show.
    std::vector<std::unique_ptr<Texture>> passing;
    for (int frame = 0; frame < 400; ++frame) {
        // Locating the picture in each frame is what keeps it on show. It comes before the
        // newcomer, which may then take room only from older pictures.
        const TextureCache::Place keptPlace = cache.Locate(kept, 1, false);
        // The list keeps all passing pictures alive, so room must come from their being out of use
        // and not from their destruction.
        passing.push_back(std::make_unique<Texture>(Bitmap(600, 300)));
        const TextureCache::Place place = cache.Locate(*passing.back(), 1, false);
        EXPECT_EQ(place.page, keptPlace.page) << "frame " << frame;
        // Asks again after the newcomer is placed: a place handed out earlier in a frame must
        // still hold while that frame is drawn.
        EXPECT_EQ(cache.Locate(kept, 1, false).uvOrigin, keptPlace.uvOrigin);
        cache.EndFrame();
        // The first frame loads both pictures, each later one only its newcomer.
        EXPECT_EQ(cache.LoadsOfLastFrame(), frame == 0 ? 2 : 1) << "frame " << frame;
    }
    EXPECT_EQ(keptLoads, 1);
    EXPECT_FALSE(cache.HasOverflowed());
}

TEST_F(TextureSheet, APictureThatGrowsIsUnpackedOnceForAllItsSizes) {
    for (const bool gray : {false, true}) {
        TextureCache cache(Device());
        int loads = 0;
        const Texture picture(200, 120, [&] {
            ++loads;
            return Bitmap(200, 120);
        });
        std::vector<Vec2> spans;
        // From a quarter of its size to the whole, as a popup opens.
        for (const float shrink : {5.f, 3.f, 1.f, 3.f, 5.f}) {
            // Only the extent matters here, so the sign is dropped.
            spans.push_back(glm::abs(cache.Locate(picture, shrink, gray).uvSpan));
            cache.EndFrame();
        }
        // Three sizes come from one load, so smaller variants may not call the loader again, in
        // gray or in colour.
        EXPECT_EQ(loads, 1) << "gray " << gray;
        // Shrink factors go down to a power of two: 5 gives a quarter, 3 gives a half and 1 the
        // whole. Spans 0 and 1 are therefore a quarter and a half of span 2.
        EXPECT_NEAR(spans[0].x * 4, spans[2].x, 1e-6) << "each size is a variant of its own";
        EXPECT_NEAR(spans[1].x * 2, spans[2].x, 1e-6);
        // Shrinking again finds the variant made on the way up.
        EXPECT_EQ(spans[3], spans[1]);
        EXPECT_EQ(cache.LoadsOfLastFrame(), 0);
    }
}

}  // namespace
}  // namespace mivo
