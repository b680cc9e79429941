/*
 * Walks the active objects from the roots down and has their enabled DrawNodes write shapes into a
 * DrawList. Each object's state is its parent's, changed by its own nodes, and is then handed to
 * its children. DrawWorld wraps the walk between the list's Reset and Finish; DrawStateOf works
 * out the same state for a single object by climbing its parents.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/font.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

void ForEachDrawNode(const SceneObject& object, const auto& use) {
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (DrawNode* node = component->AsDrawNode(); node && node->IsEnabled()) use(*node);
    }
}

// Works on a copy, so siblings do not see each other's changes. Every node on the object has its
// say before any of them draws.
DrawState Inherit(const SceneObject& object, DrawState state) {
    ForEachDrawNode(object, [&](const DrawNode& node) { node.PassDown(state); });
    return state;
}

void Walk(std::span<SceneObject* const> objects, const DrawState& above, const auto& visit) {
    for (SceneObject* object : objects) {
        // Skips everything below the object as well.
        if (!object->IsActive()) continue;
        const DrawState state = Inherit(*object, above);
        visit(*object, state);
        Walk(object->Children(), state, visit);
    }
}

void DrawObject(const SceneObject& object, const DrawState& inherited, DrawList& list) {
    if (inherited.alpha <= 0 || (inherited.clip && inherited.clip->IsEmpty())) return;
    ForEachDrawNode(object, [&](DrawNode& node) {
        DrawState state = inherited;
        state.order = node.OwnOrder().value_or(inherited.order);
        // Repeated for each node, because the one before may have set another space or had an
        // order of its own.
        list.BeginObject(state, object.GetTransform().ToWorld());
        node.Draw(list);
    });
}

}  // namespace

void Drawable::Describe(Fields& fields) {
    fields.Value("layer", _layer);
    fields.Value("order", _order);
}

std::optional<DrawOrder> Drawable::OwnOrder() const {
    if (!_layer && !_order) return std::nullopt;
    // A missing half takes its default, not the inherited value: order 5 alone under a Tutorial
    // canvas means layer Default, order 5.
    return DrawOrder{_layer.value_or(DrawLayer::Default), _order.value_or(0)};
}

void Drawable::SetOwnOrder(std::optional<DrawOrder> order) {
    _layer = order ? std::optional(order->layer) : std::nullopt;
    _order = order ? std::optional(order->order) : std::nullopt;
}

DrawOrder Drawable::EffectiveOrder() const {
    const std::optional<DrawOrder> own = OwnOrder();
    return own ? *own : DrawStateOf(Object()).order;
}

DrawState DrawStateOf(const SceneObject& object) {
    return Inherit(object, object.Parent() ? DrawStateOf(*object.Parent()) : DrawState{});
}

void VisitActiveObjects(const std::function<void(SceneObject&, const DrawState&)>& visit) {
    Walk(World::Current().Roots(), {}, visit);
}

void DrawWorld(DrawList& list) {
    Font::Main().Trim();
    const View view = View::Current();
    list.Reset(view.WorldToScreen(), view.screenSize);
    Walk(World::Current().Roots(), {},
         [&](const SceneObject& object, const DrawState& state) { DrawObject(object, state, list); });
    list.Finish();
}

}  // namespace mivo
