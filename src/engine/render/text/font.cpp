#include "engine/render/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/per_run.h"
#include "engine/device/folders.h"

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
using Shape = Handle<FT_GlyphRec, FT_Done_Glyph>;

struct MainFont : Font {
    MainFont() : Font(Read(ContentFolder() / "builtin/Fonts/Main.otf")) {}

    static std::string Read(const std::filesystem::path& path) {
        std::optional<std::string> file = ReadFile(path);
        if (!file) throw std::runtime_error("The font is missing: " + path.string());
        return std::move(*file);
    }
};

FT_Outline& OutlineOf(const Shape& shape) {
    return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline;
}

/// A band along the shape's contours that reaches `radius` to either side, with round corners.
Shape Stroked(const Shape& shape, FT_Stroker stroker, int radius) {
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph band = shape.get();
    return Shape(FT_Glyph_Stroke(&band, stroker, false) == 0 ? band : nullptr);
}

/// Adds the shape's coverage to the bitmap, whose bottom left corner is at `corner`.
void Stamp(FT_Library library, const Shape& shape, const FT_BBox& corner, Bitmap& bitmap) {
    std::vector<unsigned char> coverage(bitmap.pixels.size());
    FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                     .width = static_cast<unsigned>(bitmap.width),
                     .pitch = bitmap.width,
                     .buffer = coverage.data(),
                     .num_grays = 256,
                     .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&OutlineOf(shape), -corner.xMin * PixelUnits, -corner.yMin * PixelUnits);
    FT_Outline_Get_Bitmap(library, &OutlineOf(shape), &target);
    for (size_t i = 0; i < coverage.size(); ++i) {
        bitmap.pixels[i].a = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[i].a + coverage[i]));
    }
}

}  // namespace

/// One library draws the letters, and the other knows how pairs of them are spaced.
struct Font::Libraries {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy> shaper;

    explicit Libraries(const std::string& file) {
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        FT_Stroker newStroker = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        const bool failed = FT_Init_FreeType(&newLibrary) || FT_Stroker_New(newLibrary, &newStroker) ||
                            FT_New_Memory_Face(newLibrary, bytes, std::ssize(file), 0, &newFace);
        library.reset(newLibrary);
        face.reset(newFace);
        stroker.reset(newStroker);
        if (failed) throw std::runtime_error("The font cannot be read");

        const Handle<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Handle<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shaperFace.get()));
    }

    float Fraction(int fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    hb_codepoint_t GlyphOf(char32_t code) const {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(shaper.get(), code, &glyph);
        return glyph;
    }

    float WidthOfPair(char32_t left, char32_t right) const {
        const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const std::uint32_t pair[] = {left, right};
        hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        int width = 0;
        for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
        return Fraction(width);
    }

    /// Null for a letter with no ink.
    Shape Load(const GlyphKey& key) const {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face.get(), 0, key.pixelSize) ||
            FT_Load_Glyph(face.get(), GlyphOf(key.code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &glyph)) {
            return nullptr;
        }
        Shape shape(glyph);
        FT_Outline_Translate(&OutlineOf(shape), key.subpixel * PixelUnits / SubpixelSteps, 0);
        return shape;
    }
};

Font& Font::Main() {
    return PerRun<MainFont>();
}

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
    if (_glyphs.size() > MostGlyphs) _glyphs.clear();
}

Font::Glyph Font::Rasterise(const GlyphKey& key) {
    const Shape shape = _libraries->Load(key);
    if (!shape) return {Texture(Bitmap(1, 1)), {}};
    const Shape band =
        key.growth > 0 ? Stroked(shape, _libraries->stroker.get(), key.growth * PixelUnits / 4) : nullptr;

    FT_BBox box{};
    FT_Glyph_Get_CBox(band ? band.get() : shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
    // A clear pixel all round keeps the edges smooth when the text is turned or scaled.
    box = {box.xMin - 1, box.yMin - 1, box.xMax + 1, box.yMax + 1};
    Bitmap bitmap(static_cast<int>(box.xMax - box.xMin), static_cast<int>(box.yMax - box.yMin), {255, 255, 255, 0});
    Stamp(_libraries->library.get(), shape, box, bitmap);
    if (band) Stamp(_libraries->library.get(), band, box, bitmap);
    return {Texture(std::move(bitmap)), {Vec2(box.xMin, box.yMin), Vec2(box.xMax, box.yMax)}};
}

}  // namespace mivo
