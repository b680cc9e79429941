/*
 * Measures letters and draws them into bitmaps, from one font file held in memory. HarfBuzz finds
 * glyphs, advances and the spacing of pairs, in fractions of the font's em; FreeType supplies the
 * outlines, in pixels. Kerning and GetGlyph work out an answer when it is first asked for and keep
 * it. Rasterising goes through the single glyph slot of the FreeType face, so one letter must be
 * finished before the next is loaded.
 */
#include "engine/render/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/per_run.h"
#include "engine/device/folders.h"
#include "engine/render/text/glyph_growth.h"

namespace mivo {
namespace {

constexpr size_t MostGlyphs = 8000;
constexpr int PixelUnits = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct MainFont : Font {
    MainFont() : Font(Read(ContentFolder() / "builtin/Fonts/Main.otf")) {}

    static std::string Read(const std::filesystem::path& path) {
        std::optional<std::string> file = ReadFile(path);
        if (!file) throw std::runtime_error("The font is missing: " + path.string());
        return std::move(*file);
    }
};

/// White, with the contours' coverage as its alpha. Their origin is the bottom left corner.
Bitmap Fill(FT_Library library, FT_Outline& contours, int width, int height) {
    Bitmap bitmap(width, height);
    std::vector<unsigned char> coverage(bitmap.pixels.size());
    // With a positive pitch FreeType writes the top row first, although the outline's y points up.
    const FT_Bitmap target{.rows = static_cast<unsigned>(height),
                           .width = static_cast<unsigned>(width),
                           .pitch = width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, &contours, &target);
    for (size_t i = 0; i < coverage.size(); ++i) bitmap.pixels[i] = {255, 255, 255, coverage[i]};
    return bitmap;
}

}  // namespace

/// One library draws the letters, and the other knows how pairs of them are spaced.
struct Font::Libraries {
    // Declared before the face so that it is destroyed after it: FT_Done_FreeType frees the
    // library's faces too, and FT_Done_Face would then work on freed memory.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;

    explicit Libraries(const std::string& file) {
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        const bool failed =
            FT_Init_FreeType(&newLibrary) || FT_New_Memory_Face(newLibrary, bytes, std::ssize(file), 0, &newFace);
        // The handles take over before the check, so that a face that cannot be opened does not
        // leak the library when this throws.
        library.reset(newLibrary);
        face.reset(newFace);
        if (failed) throw std::runtime_error("The font cannot be read");

        // HarfBuzz counts references: the font holds on to its face, and the face to its blob, so
        // both local handles may let go at the end of this constructor.
        const Handle<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shaperFace.get()));
    }

    // HarfBuzz measures in font units here, because no other scale is set on the shaper. In a font
    // of 1000 units to the em, 500 gives 0.5.
    float Fraction(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    hb_codepoint_t GlyphOf(char32_t code) const {
        // Stays 0 for a letter that the font lacks, which is what Has tests for.
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(shaper.get(), code, &glyph);
        return glyph;
    }

    float WidthOfPair(char32_t left, char32_t right) const {
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::uint32_t pair[] = {left, right};
        hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        // Ligatures are off so that a pair such as "fi" is measured as two spaced letters and not
        // as one joined glyph.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        int width = 0;
        for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
        return Fraction(width);
    }

    /// Good until the next call. Null for a letter with no ink.
    FT_Outline* Load(const GlyphKey& key) const {
        // A width of 0 means the same as the height. Hinting is off because it would shift the
        // contours to fit the pixel grid, and the fine offset below would lose its meaning.
        if (FT_Set_Pixel_Sizes(face.get(), 0, key.pixelSize) ||
            FT_Load_Glyph(face.get(), GlyphOf(key.code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            face->glyph->outline.n_points == 0) {
            return nullptr;
        }
        // Outlines come in 64ths of a pixel, so a `subpixel` of half the steps moves the letter by
        // 32 units. This changes the face's own slot, which the next load fills anew.
        FT_Outline_Translate(&face->glyph->outline, key.subpixel * PixelUnits / SubpixelSteps, 0);
        return &face->glyph->outline;
    }
};

Font& Font::Main() {
    return PerRun<MainFont>();
}

// Neither library copies the font's bytes, so they are given the member, which lives on, and not
// the parameter, which has been moved from.
Font::Font(std::string file) : _file(std::move(file)), _libraries(std::make_unique<Libraries>(_file)) {
    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(_libraries->shaper.get(), _libraries->GlyphOf('H'), &capital);
    _capitalHeight = _libraries->Fraction(capital.y_bearing);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return _libraries->GlyphOf(code) != 0;
}

float Font::Advance(char32_t code) const {
    return _libraries->Fraction(hb_font_get_glyph_h_advance(_libraries->shaper.get(), _libraries->GlyphOf(code)));
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [known, isNew] = _kerning.try_emplace({left, right});
    // What remains after both plain advances is the kerning: a pair 1.15 wide, of letters 0.6 wide
    // each, gives -0.05.
    if (isNew) known->second = _libraries->WidthOfPair(left, right) - Advance(left) - Advance(right);
    return known->second;
}

size_t Font::KeyHash::operator()(const GlyphKey& key) const {
    return ((size_t{key.code} * 521 + key.pixelSize) * 131 + key.growth) * SubpixelSteps + key.subpixel;
}

const Font::Glyph& Font::GetGlyph(const GlyphKey& key) {
    const auto known = _glyphs.find(key);
    return known != _glyphs.end() ? known->second : _glyphs.emplace(key, Rasterise(key)).first->second;
}

void Font::Trim() {
    // All glyphs go at once and are drawn again when asked for. References that GetGlyph returned
    // end here, so none may be in use across this call.
    if (_glyphs.size() > MostGlyphs) _glyphs.clear();
}

Font::Glyph Font::Rasterise(const GlyphKey& key) {
    FT_Outline* contours = _libraries->Load(key);
    // A space, or a letter that fails to load, still gets a texture of one pixel, with an empty
    // box.
    if (!contours) return {Texture(Bitmap(1, 1)), {}};

    FT_BBox ink{};
    // The control box may be larger than the ink but never cuts into it, and needs no search for
    // the curves' extremes.
    FT_Outline_Get_CBox(contours, &ink);
    // A clear pixel all round keeps the edges smooth when the text is turned or scaled.
    const float growth = key.growth / 4.f, margin = growth + 1;
    // Growth counts quarters of a pixel. With a growth of 6 the margin is 2.5, so ink from 64 to
    // 600 units, or 1 to 9.375 pixels, gives a box from -2 to 12.
    const glm::ivec2 low = glm::floor(Vec2(ink.xMin, ink.yMin) / Vec2(PixelUnits) - margin);
    const glm::ivec2 high = glm::ceil(Vec2(ink.xMax, ink.yMax) / Vec2(PixelUnits) + margin);
    // The corner is a whole number of pixels, so moving it to the origin keeps the letter's fine
    // offset.
    FT_Outline_Translate(contours, -low.x * PixelUnits, -low.y * PixelUnits);

    Bitmap bitmap = Fill(_libraries->library.get(), *contours, high.x - low.x, high.y - low.y);
    // Needs the contours already moved, so that they line up with the bitmap, whose margin leaves
    // room for the growth.
    if (key.growth > 0) CoverAround(*contours, growth, bitmap);
    return {Texture(std::move(bitmap)), {low, high}};
}

}  // namespace mivo
