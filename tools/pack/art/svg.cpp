/*
 * Turns SVG sources into drawings that need no other file, and drawings into bitmaps.
 * SharedDefinitions reads the common definitions once, as text under their ids; Prepare then
 * parses a sprite, copies in the drawings it includes, adds the definitions it reaches and
 * measures it. Rasterise hands the finished text to an external program. Mistakes in a source go
 * to the Context with their position, while a failure of the rasteriser is thrown.
 */
#include "pack/art/svg.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/strings.h"
#include "pack/process.h"

namespace mivo::pack {
namespace {

constexpr float UsualDensity = 1.5f;
constexpr float LongestSide = 4096;

struct IdUse {
    std::string id;
    std::size_t offset;
};

// Finds ids by searching the text, not the parsed tree, so that each has an offset to report. With
// the opening url(# the text url(#sky) gives "sky" and the offset of the "u". The results are
// grouped by opening, not sorted by offset.
std::vector<IdUse> IdsAfter(std::string_view text, std::initializer_list<std::string_view> openings) {
    std::vector<IdUse> uses;
    for (const std::string_view opening : openings) {
        for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
            const std::string_view rest = text.substr(at + opening.size());
            uses.push_back({std::string(rest.substr(0, rest.find_first_of(")\"'"))), at});
        }
    }
    return uses;
}

std::vector<IdUse> ReferencesIn(std::string_view text) {
    // The second and third openings also match inside xlink:href.
    return IdsAfter(text, {"url(#", "href=\"#", "href='#"});
}

std::set<std::string> IdsIn(const pugi::xml_node& root) {
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : root.select_nodes(".//@id")) ids.insert(found.attribute().value());
    return ids;
}

std::string TextOf(const pugi::xml_node& node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which could change how text in the drawing
    // looks.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Null when the file is malformed.
pugi::xml_node ParseSvg(Context& context, const SourceFile& file, pugi::xml_document& document) {
    const pugi::xml_parse_result result = document.load_buffer(file.text.data(), file.text.size());
    if (!result) {
        context.Error(file.AtOffset(result.offset), result.description());
        return {};
    }
    // The null node returned below has no children and tests as false, so callers need no check of
    // their own for the error.
    if (!document.child("svg")) context.Error(file.At(1), "the root element must be <svg>");
    return document.child("svg");
}

/// Fills a group with the drawing that its `data-from` names, a file of the same folder.
void Include(Context& context, const SourceFile& file, pugi::xml_node group) {
    const std::string name = fmt::format("{}.svg", group.attribute("data-from").value());
    const std::optional<SourceFile> source = context.File(file.relative.parent_path() / name);
    if (!source) return context.Error(file.AtOffset(group.offset_debug()), fmt::format("no {} lies beside it", name));
    pugi::xml_document document;
    // The copies belong to the group's document, so they outlive the one parsed here. After a
    // mistake in the included file the loop has nothing to copy.
    for (const pugi::xml_node& child : ParseSvg(context, *source, document).children()) group.append_copy(child);
}

/// The attribute's `count` numbers, or `otherwise` when it is absent.
std::vector<float> Numbers(const pugi::xml_node& root, const char* name, std::size_t count,
                           std::vector<float> otherwise) {
    if (!root.attribute(name)) return otherwise;
    const std::string text = ReplaceAll(ReplaceAll(root.attribute(name).value(), ",", " "), "px", "");
    std::vector<float> numbers;
    // What is not a number becomes NAN, so that the one test below rejects it along with
    // infinities. "0, 0, 64px, 32" passes as four numbers.
    for (const std::string_view word : Words(text)) numbers.push_back(ParseNumber<float>(word).value_or(NAN));
    if (numbers.size() != count || !std::ranges::all_of(numbers, [](float each) { return std::isfinite(each); })) {
        throw std::invalid_argument(fmt::format("{} takes {} number{}", name, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

Drawing Measure(const pugi::xml_node& root, std::string name) {
    // The order is x, y, width and height, so the last two stand in for a missing width and
    // height. With neither a viewBox nor a size the result is 0, which is refused below.
    const std::vector<float> box = Numbers(root, "viewBox", 4, {0, 0, 0, 0});
    const float width = Numbers(root, "width", 1, {box[2]})[0];
    const float height = Numbers(root, "height", 1, {box[3]})[0];
    const float density = Numbers(root, "data-scale", 1, {UsualDensity})[0];
    const std::vector<float> border = Numbers(root, "data-border", 4, {0, 0, 0, 0});
    const std::vector<float> pivot = Numbers(root, "data-pivot", 2, {0.5f, 0.5f});
    // The limit applies after scaling: at the usual density of 1.5 a side of 2730 comes to 4095
    // pixels and passes, and one of 2731 does not.
    if (std::min({width, height, density}) <= 0 || std::max(width, height) * density > LongestSide) {
        throw std::invalid_argument(fmt::format("give a size that comes to between 1 and {} pixels", LongestSide));
    }
    // The attribute lists left, top, right and bottom, in the units of the drawing before scaling.
    // Opposite edges may meet but not overlap.
    if (std::ranges::min(border) < 0 || border[0] + border[2] > width || border[1] + border[3] > height) {
        throw std::invalid_argument("data-border does not fit in the picture");
    }
    const SpriteBorder edges{.left = border[0], .bottom = border[3], .right = border[2], .top = border[1]};
    // Rounded up so that a fraction of a pixel at the edge is not cut off: 33 units at 1.5 are
    // 49.5, which gives 50.
    return {.info = {std::move(name), density, edges, {pivot[0], pivot[1]}},
            .pixelWidth = static_cast<int>(std::ceil(width * density)),
            .pixelHeight = static_cast<int>(std::ceil(height * density))};
}

}  // namespace

SharedDefinitions::SharedDefinitions(Context& context) {
    const std::optional<SourceFile> file = context.File("art/defs.svg");
    // A project may do without the file; a reference to a shared id is then reported by Prepare.
    if (!file) return;
    pugi::xml_document document;
    for (const pugi::xml_node& group : ParseSvg(context, *file, document).children("defs")) {
        for (const pugi::xml_node& definition : group.children()) {
            const std::string id = definition.attribute("id").value();
            // A missing id and a repeated one both fall through to the error. Of a repeated id the
            // first definition stays.
            if (!id.empty() && _byId.emplace(id, TextOf(definition)).second) continue;
            context.Error(file->AtOffset(definition.offset_debug()), "a shared definition needs an id of its own");
        }
    }
}

bool SharedDefinitions::Append(const std::string& id, std::set<std::string>& known, std::string& definitions) const {
    // Also true for ids that the drawing declares itself, so its own definition wins over a shared
    // one of the same name.
    if (known.contains(id)) return true;
    const auto found = _byId.find(id);
    if (found == _byId.end()) return false;
    // Marked before the recursion, so that definitions which use each other in a circle end it.
    // Ids nested inside the definition are marked as well, since they come along with its text.
    // The space in the opening keeps attributes such as data-id out.
    for (const IdUse& declared : IdsAfter(found->second, {" id=\""})) known.insert(declared.id);
    definitions += found->second;
    return std::ranges::all_of(ReferencesIn(found->second),
                               [&](const IdUse& use) { return Append(use.id, known, definitions); });
}

std::optional<Drawing> SharedDefinitions::Prepare(Context& context, const SourceFile& file) const {
    pugi::xml_document document;
    pugi::xml_node root = ParseSvg(context, file, document);
    if (!root) return std::nullopt;
    // The groups are collected before the first one is filled, so a data-from that arrives with an
    // included drawing is not followed, and drawings cannot include each other without end.
    for (const pugi::xpath_node& group : root.select_nodes(".//*[@data-from]")) Include(context, file, group.node());

    // Taken after the inclusion, so that ids from included drawings count as known.
    std::set<std::string> known = IdsIn(root);
    std::string definitions;
    // Searched in the source and not in the changed tree, because the offsets must point into the
    // file as it was written.
    for (const auto& [id, offset] : ReferencesIn(file.text)) {
        if (Append(id, known, definitions)) continue;
        context.Error(file.AtOffset(offset), fmt::format("#{}, or something it uses, is not defined", id));
    }
    // What only an included drawing uses. Its mistakes are reported in its own file.
    for (const IdUse& use : ReferencesIn(TextOf(root))) Append(use.id, known, definitions);
    try {
        Drawing drawing = Measure(root, file.Name());
        // Parses the collected text, which may hold several definitions side by side, into nodes
        // of this document. It has to happen before the drawing is written out as text.
        root.prepend_child("defs").append_buffer(definitions.data(), definitions.size());
        drawing.svg = TextOf(root);
        return drawing;
    } catch (const std::invalid_argument& mistake) {
        context.Error(file.AtOffset(root.offset_debug()), mistake.what());
        return std::nullopt;
    }
}

Bitmap Rasterise(const Drawing& drawing) {
    // Both sides are given, so the picture has the size that Measure computed, whatever size the
    // SVG states.
    const Bytes png = RunProgram({"rsvg-convert", fmt::format("--width={}", drawing.pixelWidth),
                                  fmt::format("--height={}", drawing.pixelHeight)},
                                 drawing.svg);
    std::optional<Bitmap> bitmap = DecodePng(png);
    if (!bitmap) throw std::runtime_error("rsvg-convert gave no picture");
    return std::move(*bitmap);
}

}  // namespace mivo::pack
