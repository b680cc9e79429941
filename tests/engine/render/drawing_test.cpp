/*
 * Draws small scenes and compares chosen points of the rendered picture with expected colours, so
 * ordering, clipping, slicing and texture handling are judged by their result. Sketch components
 * supply the drawing as callbacks, and Influence components alter the state that reaches the
 * objects below them. Many callbacks capture locals by reference, so a picture may only be taken
 * while those locals live. Draw calls are counted as well, since batching must not break when the
 * drawing features are mixed.
 */
#include "engine/assets/decoder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_layout.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// The callback must be set before the next picture, because calling an empty std::function throws.
struct Sketch : Drawable {
    std::function<void(DrawList&)> draw;
    void Draw(DrawList& list) override { draw(list); }
};

struct Influence : DrawNode {
    std::function<void(DrawState&)> change;
    void PassDown(DrawState& state) const override { change(state); }
};

/// By way of its packed form.
AssetPtr<Sprite> MakeSprite(Bitmap pixels, SpriteInfo info = {}) {
    // The view does not own its bytes, so a shared pointer to the same buffer goes along with it.
    const auto bytes = std::make_shared<Bytes>(EncodeSprite(info, std::move(pixels)));
    return Sprite::Decode({"sprite", *bytes, bytes});
}

class Drawing : public EngineTest {
protected:
    Sketch& Add(std::function<void(DrawList&)> draw, SceneObject* parent = nullptr) {
        Sketch& sketch = SceneObject::Create("Sketch", parent).AddComponent<Sketch>();
        sketch.draw = std::move(draw);
        return sketch;
    }

    Sketch& AddSquare(Vec2 centre, Paint paint, SceneObject* parent = nullptr) {
        // Captures by copy, since the callback runs long after the arguments are gone.
        return Add([=](DrawList& list) { list.Quad(nullptr, Rect::Around(centre, {40, 40}), paint); }, parent);
    }

    SceneObject& AddGroup(std::function<void(DrawState&)> change) {
        SceneObject& group = SceneObject::Create("Group");
        group.AddComponent<Influence>().change = std::move(change);
        return group;
    }

    /// Compares points of the world with a fresh picture.
    void ExpectPixels(std::initializer_list<std::pair<Vec2, Pixel>> expected) {
        const Bitmap picture = Screenshot();
        for (const auto& [point, wanted] : expected) {
            const glm::ivec2 at = View::Current().WorldToScreen(point);
            // Screen y counts up from the bottom while picture rows count down from the top, so y
            // 0 reads row height - 1.
            const Pixel got = picture.At(at.x, picture.height - 1 - at.y);
            // The largest difference of the three colour channels counts, and alpha is not
            // compared. A difference of up to 3 allows for rounding.
            const int error = std::max({abs(got.r - wanted.r), abs(got.g - wanted.g), abs(got.b - wanted.b)});
            EXPECT_LE(error, 3) << fmt::format("({}, {}) is {} {} {}", point.x, point.y, got.r, got.g, got.b);
        }
    }
};

TEST_F(Drawing, GoesByLayerThenOrderThenHierarchy) {
    SceneObject& raised = AddGroup([](DrawState& state) { state.order.order = 10; });
    // Added first, yet it ends on top: order 10 from the group beats the later green square, which
    // has no raised order.
    AddSquare({0, 0}, {{1, 0, 0}}, &raised);
    AddSquare({0, 0}, {{0, 1, 0}});

    // The layer is compared before the order, so -5 in this layer still covers the red square's
    // 10.
    AddSquare({100, 0}, {{0, 0, 1}}).SetOwnOrder(DrawOrder{DrawLayer::Tutorial, -5});
    AddSquare({100, 0}, {{1, 0, 0}}, &raised);

    // An order of its own does not pass to the children.
    Sketch& parent = AddSquare({200, 0}, {{0, 1, 0}}, &raised);
    parent.SetOwnOrder(DrawOrder{.order = 11});
    // Takes 10 from the group and not 11 from its parent, so it lies beneath the parent although
    // children otherwise draw later.
    AddSquare({200, 0}, {{1, 0, 0}}, &parent.Object());

    AddSquare({300, 0}, {{1, 0, 0}});
    AddSquare({300, 0}, {{0, 0, 1}});
    // An empty paint is white, so this square or the next would hide the blue one if it were
    // drawn.
    AddSquare({300, 0}, {}).SetEnabled(false);
    AddSquare({300, 0}, {}).Object().SetActive(false);
    ExpectPixels({{{0, 0}, Red}, {{100, 0}, Blue}, {{200, 0}, Green}, {{300, 0}, Blue}});
}

TEST_F(Drawing, ClipsFadesAddsGraysAndWritesInOneCall) {
    Bitmap stripes(64, 64, Red);
    // Rows start at the top, so the first 32 of 64 make the upper half green.
    std::fill_n(stripes.pixels.begin(), 64 * 32, Green);
    const AssetPtr<Sprite> sprite = MakeSprite(stripes);

    // The sprite reaches 32 units from its centre, so the points at -15 lie inside it and turn
    // black only through this clip.
    SceneObject& masked = AddGroup([](DrawState& state) { state.ClipTo({{-10, -10}, {100, 100}}); });
    Add([&](DrawList& list) { list.Sliced(*sprite, Rect::Around({0, 0}, {64, 64}), {}); }, &masked);
    AddSquare({100, 0}, {}, &AddGroup([](DrawState& state) { state.alpha *= 0.5f; }));
    const TextLayout words("Mivo", {}, {200, 50});
    Add([&](DrawList& list) { words.Draw(list, {0, 200}, {.outline = 4}); });
    AddSquare({200, 0}, {{1, 0, 0}});
    AddSquare({200, 0}, {{0, 0, 1}, Blend::Additive});
    // Gray weighs the channels by brightness: pure green gives 0.587 * 255, about 149, where a
    // plain mean would give 85.
    Add([&](DrawList& list) { list.Sliced(*sprite, Rect::Around({300, 0}, {64, 64}), {.gray = true}); });

    ExpectPixels({{{0, 5}, Green},
                  {{0, -5}, Red},
                  {{0, -15}, Black},
                  {{-15, 5}, Black},
                  {{100, 0}, {128, 128, 128}},
                  {{200, 0}, {255, 0, 255}},
                  {{300, 10}, {149, 149, 149}}});
    // Clip, alpha, outline, blend and gray all have to fit in one batch. A feature that needs its
    // own renderer state would raise this count.
    EXPECT_EQ(GetEngine().DrawCalls(), 1);
}

TEST_F(Drawing, NineSliceKeepsItsBorderAndFillsUncoverIt) {
    Bitmap framed(60, 60, Red);
    for (int y = 20; y < 40; ++y) std::fill_n(&framed.At(20, y), 20, Blue);
    // At density 2 the 60 pixels span 30 units and the border of 10 units covers 20 pixels, which
    // is just where the blue centre starts.
    const AssetPtr<Sprite> frame = MakeSprite(framed, {.density = 2, .border = {10, 10, 10, 10}});
    const AssetPtr<Sprite> plain = MakeSprite(Bitmap(8, 8, Green));
    Add([&](DrawList& list) {
        list.Sliced(*frame, {{0, 0}, {300, 100}}, {});
        // Half of 300 units ends at x = 150, so 147 is still blue and 153 is bare. The border
        // keeps its width here too.
        list.Filled(*frame, {{0, 200}, {300, 300}}, FillFrom::Left, 0.5f, {});
        // Starts at the top and sweeps 0.3 of a turn, or 108 degrees. The points at 45 and about
        // 96 degrees are covered, and those at 135 and about 353 are not.
        list.Filled(*plain, Rect::Around({0, -200}, {100, 100}), FillFrom::Clockwise, 0.3f, {});
    });
    ExpectPixels({{{7, 50}, Red},
                  {{20, 50}, Blue},
                  {{280, 50}, Blue},
                  {{293, 50}, Red},
                  {{7, 250}, Red},
                  {{147, 250}, Blue},
                  {{153, 250}, Black},
                  {{45, -155}, Green},
                  {{45, -205}, Green},
                  {{45, -245}, Black},
                  {{-5, -160}, Black}});
}

TEST_F(Drawing, ShowsTheWholeReferenceScreenThroughTheCamera) {
    // The smaller of the two ratios to 720 by 1280 sets the scale. Here 1080 / 720 = 1.5 wins over
    // 1.875, giving 720 by 1600. For 1000 by 640 the height's 0.5 wins, giving 2000 by 1280.
    Device::Current().screenSize = {1080, 2400};
    EXPECT_EQ(View::Current().WorldSize(), Vec2(720, 1600));
    Device::Current().screenSize = {1000, 640};
    EXPECT_EQ(View::Current().WorldSize(), Vec2(2000, 1280));

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({100, 0});
    // The middle of the bottom edge lies half the world's height, 640, below the camera.
    EXPECT_EQ(camera.ScreenToWorld({500, 0}), Vec2(100, -640));
    AddSquare({100, 0}, {});
    EXPECT_EQ(Screenshot().At(500, 320), White);
}

TEST_F(Drawing, FollowsAChangingTextureAndOutlivesAFullSheet) {
    Texture video(Bitmap(16, 16, Red));
    std::vector<Texture> pictures;
    // Reads the list by reference, so each round draws the pictures that were just assigned.
    Add([&](DrawList& list) {
        list.Quad(&video, Rect::Around({0, 0}, {40, 40}), {});
        list.Quad(nullptr, Rect::Around({0, 100}, {40, 40}), {});
        for (const Texture& picture : pictures) list.Quad(&picture, {{-340, -640}, {-40, -340}}, {});
    });
    // Eighty such pictures are four sheets' worth.
    for (std::uint8_t round = 0; round < 8; ++round) {
        const Pixel color{static_cast<std::uint8_t>(round * 30), 200, 0, 255};
        pictures.assign(10, Texture(600, 600, [color] { return Bitmap(600, 600, color); }));
        // Integer division keeps the height at 16 for four rounds and makes it 17 for the rest, so
        // updates both with and without a new size are covered.
        video.SetPixels(Bitmap(16, 16 + round / 4, color));
        ExpectPixels({{{0, 0}, color}, {{0, 100}, White}, {{-200, -500}, color}});
    }
    Screenshot();
    EXPECT_EQ(GetEngine().DrawCalls(), 2);
}

TEST(SpriteFile, KeepsItsPixelsAndRefusesEveryTruncation) {
    Bitmap pixels(5, 3);
    for (size_t i = 0; i < pixels.pixels.size(); ++i)
        pixels.pixels[i] = {std::uint8_t(i * 97), 3, std::uint8_t(~i), 255};
    // Alpha is 255 throughout, so premultiplying changes nothing and the pixels can be compared
    // exactly.
    EXPECT_EQ(MakeSprite(pixels)->GetTexture().LoadPremultiplied(), pixels);
    EXPECT_EQ(DecodePng(EncodePng(pixels)), pixels);

    const Bytes file = EncodeSprite({"name"}, pixels);
    // Runs from the empty file to one byte short. Each must give an empty result and not throw.
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(Sprite::Decode({"name", BytesView(file).substr(0, size)}));
}

}  // namespace
}  // namespace mivo
