/*
 * Translates an object's own attributes, such as its name, anchors and size, into a TemplateNode.
 * A table keyed by attribute name picks the setter, which parses the text before it touches the
 * node, so a refused text leaves the node as it was. Anchors and pivots go through one parser, and
 * an inset is worked out as a size and position between stretched anchors.
 */
#include "engine/scene/object_attributes.h"

#include <map>

#include "engine/scene/field_types.h"

namespace mivo {
namespace {

// Each box gives its lower left corner, then its upper right, as fractions with y upward:
// "stretch-top" runs from (0, 1) to (1, 1).
const std::map<std::string_view, glm::vec4> NamedAnchors = {
    {"center", {.5, .5, .5, .5}},     {"top", {.5, 1, .5, 1}},        {"bottom", {.5, 0, .5, 0}},
    {"left", {0, .5, 0, .5}},         {"right", {1, .5, 1, .5}},      {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}},  {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},        {"stretch-x", {0, .5, 1, .5}},  {"stretch-y", {.5, 0, .5, 1}},
    {"stretch-top", {0, 1, 1, 1}},    {"stretch-left", {0, 0, 0, 1}}, {"stretch-right", {1, 0, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
};

std::optional<Rect> ParseAnchors(std::string_view text) {
    // One or two numbers make a box of no size: "0 1" puts both corners at (0, 1).
    if (const auto point = FieldType<Vec2>::Parse(text)) return Rect{*point, *point};
    const auto named = NamedAnchors.find(text);
    const auto box = named != NamedAnchors.end() ? named->second : FieldType<glm::vec4>::Parse(text);
    if (!box) return std::nullopt;
    return Rect{{box->x, box->y}, {box->z, box->w}};
}

template <class T>
bool Set(T& target, std::string_view text) {
    const auto value = FieldType<T>::Parse(text);
    if (value) target = *value;
    return value.has_value();
}

bool SetAnchors(TemplateNode& node, std::string_view text) {
    const auto anchors = ParseAnchors(text);
    if (!anchors) return false;
    node.placement.anchorMin = anchors->min;
    node.placement.anchorMax = anchors->max;
    return true;
}

bool SetPivot(TemplateNode& node, std::string_view text) {
    const auto point = ParseAnchors(text);
    // A pivot is a single point, so "top-left" is accepted, but "stretch", whose corners differ,
    // is refused.
    if (!point || point->min != point->max) return false;
    node.placement.pivot = point->min;
    return true;
}

bool SetInset(TemplateNode& node, std::string_view text) {
    const auto margins = FieldType<glm::vec4>::Parse(text);
    if (!margins) return false;
    // The margins come as left, top, right, bottom. With "10 20 30 40" and a pivot of (0.5, 0.5),
    // lowerLeft is (10, 40), the size delta (-40, -60) and the position (-10, 10). The pivot is
    // read here, so changing it afterwards would leave the position worked out for the old one.
    const Vec2 lowerLeft(margins->x, margins->w);
    node.placement.sizeDelta = -lowerLeft - Vec2(margins->z, margins->y);
    node.placement.position = lowerLeft + node.placement.sizeDelta * node.placement.pivot;
    // Replaces anchors set earlier; the name is in the table, so this succeeds.
    return SetAnchors(node, "stretch");
}

const std::map<std::string_view, bool (*)(TemplateNode&, std::string_view)> Setters = {
    {"name", [](TemplateNode& node, std::string_view text) { return Set(node.name, text); }},
    {"active", [](TemplateNode& node, std::string_view text) { return Set(node.active, text); }},
    {"layer", [](TemplateNode& node, std::string_view text) { return Set(node.layer, text); }},
    {"pos", [](TemplateNode& node, std::string_view text) { return Set(node.placement.position, text); }},
    {"size", [](TemplateNode& node, std::string_view text) { return Set(node.placement.sizeDelta, text); }},
    {"scale", [](TemplateNode& node, std::string_view text) { return Set(node.placement.scale, text); }},
    {"rotation", [](TemplateNode& node, std::string_view text) { return Set(node.placement.rotation, text); }},
    {"anchor", SetAnchors},
    {"pivot", SetPivot},
    {"inset", SetInset},
};

}  // namespace

bool IsObjectAttribute(std::string_view name) {
    return Setters.contains(name);
}

bool ApplyObjectAttribute(TemplateNode& node, std::string_view name, std::string_view text) {
    // Throws std::out_of_range for an unknown name, so ask IsObjectAttribute first.
    return Setters.at(name)(node, text);
}

}  // namespace mivo
