/*
 * Packs template trees into bytes, reads them back and turns them into scene objects. Encode and
 * Decode walk the tree with a matching pair of recursive functions. The instantiating functions
 * all go through Build, which leaves activation to its callers, so that names, placements and
 * parents are settled before the active flag is set.
 */
#include "engine/scene/object_template.h"

#include <bit>
#include <stdexcept>

#include "base/bytes.h"
#include "base/log.h"
#include "engine/assets/decoder.h"
#include "engine/scene/template_builder.h"

namespace mivo {
namespace {

// Bounds the recursion of ReadNode. The root has depth 0, so a node at depth 64 is still read and
// one at 65 fails the reader.
constexpr int DeepestTree = 64;
using PlacementNumbers = std::array<float, sizeof(Placement) / sizeof(float)>;

template <class T, class Function>
void WriteList(ByteWriter& writer, const std::vector<T>& items, Function writeItem) {
    writer.WriteSevenBit(static_cast<uint32_t>(items.size()));
    for (const T& item : items) writeItem(item);
}

// Grows item by item, so that a false count runs out of bytes rather than of memory.
template <class T, class Function>
void ReadList(ByteReader& reader, std::vector<T>& items, Function readItem) {
    for (uint32_t left = reader.ReadSevenBit(); left > 0 && reader.Ok(); --left) readItem(items.emplace_back());
}

// The bytes carry no field tags, so ReadNode must read the same items in the same order; change
// both together. The placement goes out as its raw floats, which makes the order of its members
// part of the format.
void WriteNode(ByteWriter& writer, const TemplateNode& node) {
    writer.WriteString(node.name);
    writer.Write(node.active);
    writer.Write(node.layer);
    for (const float number : std::bit_cast<PlacementNumbers>(node.placement)) writer.Write(number);
    WriteList(writer, node.components, [&](const TemplateComponent& component) {
        writer.WriteString(component.type);
        WriteList(writer, component.values, [&](const TemplateValue& value) {
            writer.WriteString(value.name);
            writer.WriteString(value.text);
        });
    });
    WriteList(writer, node.children, [&](const TemplateNode& child) { WriteNode(writer, child); });
}

void ReadNode(ByteReader& reader, TemplateNode& node, int depth) {
    if (depth > DeepestTree) return reader.Fail();
    node.name = reader.ReadString();
    node.active = reader.Read<bool>();
    node.layer = reader.Read<int>();
    PlacementNumbers numbers;
    for (float& number : numbers) number = reader.Read<float>();
    node.placement = std::bit_cast<Placement>(numbers);
    ReadList(reader, node.components, [&](TemplateComponent& component) {
        component.type = reader.ReadString();
        ReadList(reader, component.values, [&](TemplateValue& value) {
            value.name = reader.ReadString();
            value.text = reader.ReadString();
        });
    });
    ReadList(reader, node.children, [&](TemplateNode& child) { ReadNode(reader, child, depth + 1); });
}

SceneObject& Build(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent) {
    TemplateBuilder builder;
    SceneObject& object = builder.Build(node, parent);
    // Mistakes are only logged; the caller still gets the object.
    for (const TemplateMistake& mistake : builder.Mistakes()) LogError("{}: {}", node->name, mistake.message);
    return object;
}

}  // namespace

MIVO_ASSET(ObjectTemplate);

std::shared_ptr<ObjectTemplate> ObjectTemplate::Decode(const AssetData& data) {
    ByteReader reader(data.bytes);
    TemplateNode root;
    ReadNode(reader, root, 0);
    // Bytes left over are refused as well as a failed read, since the root must account for the
    // whole asset.
    if (!reader.Ok() || reader.Remaining() > 0) throw std::runtime_error("not a packed template");
    return std::make_shared<ObjectTemplate>(std::move(root));
}

std::string ObjectTemplate::Encode() const {
    ByteWriter writer;
    WriteNode(writer, Root());
    return writer.Take();
}

SceneObject& InstantiateInactive(const ObjectTemplate& source, SceneObject* parent) {
    return Build(source.SharedRoot(), parent);
}

SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent) {
    SceneObject& object = InstantiateInactive(source, parent);
    // The root's own flag waits until the whole tree has been built.
    object.SetActive(source.Root().active);
    return object;
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
    const auto& origin = TemplateBuilder::OriginOf(original);
    // The copy is rebuilt from the original's template node, or from a blank one if it has none.
    // Only the name, placement and active flag below are taken from the live object, not later
    // changes to its components or children.
    SceneObject& object = Build(origin ? origin : std::make_shared<const TemplateNode>(), parent);
    object.SetName(original.Name());
    object.GetTransform().SetPlacement(original.GetTransform().GetPlacement());
    object.SetActive(original.IsActiveSelf());
    return object;
}

void InstantiateScene(const ObjectTemplate& scene) {
    // Built as one tree, so that links reach from one root to another.
    SceneObject& holder = InstantiateInactive(scene);
    // Collected first, because SetParent below takes roots away from the holder, and with their
    // flags, because SetActive(false) overwrites them.
    std::vector<std::pair<SceneObject*, bool>> roots;
    for (SceneObject* root : holder.Children()) roots.emplace_back(root, root->IsActiveSelf());
    for (const auto& [root, active] : roots) {
        // Switched off before it leaves the inactive holder; otherwise an active root would come
        // alive at once, while others were still waiting to be moved.
        root->SetActive(false);
        root->SetParent(nullptr);
    }
    // By now the holder has no roots left to take with it.
    holder.Destroy();
    // Flags return only after every root has been detached, so hooks that run here find the whole
    // scene in place. A root that was inactive stays so.
    for (const auto& [root, active] : roots) root->SetActive(active);
}

}  // namespace mivo
