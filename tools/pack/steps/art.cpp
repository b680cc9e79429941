// art/<atlas>/: drawings and emoji become sprites, in one bundle for each atlas; materials are packed as they are.
#include "base/strings.h"
#include "pack/art/emoji.h"
#include "pack/art/svg.h"
#include "pack/context.h"

namespace mivo::pack {
namespace {

/// Empty for a file directly in art/.
std::string AtlasOf(const SourceFile& file) {
    // The first part of the path is "art" and the second the atlas: "art/ui/shop/buy.svg" gives
    // "ui", while in "art/buy.svg" the second part is the file itself, with nothing after it.
    const auto second = std::next(file.relative.begin());
    return std::next(second) == file.relative.end() ? "" : second->string();
}

std::string BundleOf(const std::string& atlas) {
    return "art_" + atlas;
}

// Gathers sprite names by atlas while drawings and emoji are packed, and writes one SpriteAtlas
// asset for each atlas at the end. PackAtlases must therefore come after all of them.
class ArtPacker {
public:
    explicit ArtPacker(Context& context) : _context(context), _shared(context) {}

    void PackDrawing(const SourceFile& file) {
        const std::optional<Drawing> drawing = _shared.Prepare(_context, file);
        const auto draw = [&] { return EncodeSprite(drawing->info, Rasterise(*drawing)); };
        // A sprite with a mistake is still declared, or every template that shows it would be reported too.
        Add(file, 0, file.Name(), drawing ? _context.cache.Get("drawing-1", {file.Name(), drawing->svg}, draw) : "");
    }

    void PackEmojiList(const SourceFile& file) {
        int number = 0;
        for (const std::string_view line : Split(file.text, '\n')) {
            const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
            // Goes up before the try and for blank or comment lines too, so later mistakes keep
            // their true line number, counted from 1.
            ++number;
            try {
                // CutEmoji runs before Add is entered, so a line with a mistake declares no
                // sprite. The catch then lets the next lines go on.
                if (!words.empty()) Add(file, number, std::string(words[0]), CutEmoji(words));
            } catch (const std::invalid_argument& mistake) {
                _context.Error(file.At(number), mistake.what());
            }
        }
    }

    void PackAtlases() {
        // The set sorts the names and drops repeats, so the text doesn't depend on the order in
        // which drawings finished. With sprites "ok" and "back" in art/ui, art_ui.bundle lists
        // "back", then "ok".
        for (const auto& [atlas, sprites] : _atlases) {
            const Bytes names = fmt::format("{}", fmt::join(sprites, "\n"));
            _context.catalogues.Declare(AssetNoun(AssetKind::SpriteAtlas), atlas, {atlas});
            _context.outputs.AddAsset({BundleOf(atlas) + ".bundle"}, {AssetKind::SpriteAtlas, atlas, names});
        }
    }

private:
    Bytes CutEmoji(const std::vector<std::string_view>& words) {
        std::uint32_t codePoint = 0;
        // from_chars must use up the whole word: "1F600" passes, while "U+1F600" stops at U and
        // "0x1F600" at x, and both are refused.
        if (words.size() != 2 ||
            std::from_chars(words[1].begin(), words[1].end(), codePoint, 16).ptr != words[1].end()) {
            throw std::invalid_argument("write a name and one hexadecimal code point");
        }
        return _context.cache.Get("emoji-1", {words[0], words[1]}, [&] {
            std::optional<Bitmap> glyph = _emoji.Glyph(codePoint);
            if (!glyph) throw std::invalid_argument(fmt::format("the emoji font has no glyph {}", words[1]));
            return EncodeSprite({std::string(words[0])}, std::move(*glyph));
        });
    }

    void Add(const SourceFile& file, int line, const std::string& name, Bytes bytes) {
        const std::string atlas = AtlasOf(file);
        if (atlas.empty()) return _context.Error(file.At(), "a sprite belongs in the folder of an atlas");
        _context.AddAsset(file, BundleOf(atlas), {AssetKind::Sprite, name, std::move(bytes)}, line);
        // Drawings come through ForEach, so names may arrive from several threads at once.
        const std::scoped_lock lock(_mutex);
        _atlases[atlas].insert(name);
    }

    Context& _context;
    SharedDefinitions _shared;
    EmojiFont _emoji;
    std::mutex _mutex;
    std::map<std::string, std::set<std::string>> _atlases;
};

void PackArt(Context& context) {
    ArtPacker packer(context);
    std::vector<SourceFile> drawings = context.Files("art", ".svg");
    // defs.svg lies directly in art/, so Add would refuse it as a sprite without an atlas.
    std::erase_if(drawings, [](const SourceFile& file) { return file.relative == "art/defs.svg"; });
    context.ForEach(drawings, [&](const SourceFile& file) { packer.PackDrawing(file); });
    // Lists are taken one at a time, so _emoji is not used from two threads.
    for (const SourceFile& file : context.Files("art", ".emoji")) packer.PackEmojiList(file);
    packer.PackAtlases();
    for (const SourceFile& file : context.Files("art", ".mat")) {
        context.AddAsset(file, "materials", {AssetKind::Material, file.Name(), file.text, "Material/" + file.Name()});
    }
}

}  // namespace

MIVO_PACK_STEP(Make, PackArt);

}  // namespace mivo::pack
