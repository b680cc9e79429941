// The components that take part in drawing.
//
// One walk down the hierarchy hands a DrawState from parents to children. A DrawNode (a canvas, a group, a mask)
// changes it for its own object and all below; a Drawable draws with it. So a sprite, a skeleton or a particle system
// under a canvas is sorted, faded and clipped like any image there, unless it is given an order of its own.
#pragma once

#include <functional>
#include <optional>

#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

namespace mivo {

class DrawList;

class DrawNode : public Component {
public:
    /// Called while the component is enabled, before anything on its object is drawn.
    virtual void PassDown(DrawState&) const {}

    /// Writes shapes in the object's local space. It must change nothing that the game can see: a frame may be drawn
    /// twice, or not at all.
    virtual void Draw(DrawList&) {}

    /// An order that replaces the inherited one for what this component draws; the children are not affected.
    virtual std::optional<DrawOrder> OwnOrder() const { return std::nullopt; }

    DrawNode* AsDrawNode() final { return this; }
};

class Drawable : public DrawNode {
public:
    /// Fields: order, layer (giving either sets an order of its own).
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override = 0;

    std::optional<DrawOrder> OwnOrder() const override;
    void SetOwnOrder(std::optional<DrawOrder> order);

    /// Its own order, or else the one it inherits.
    DrawOrder EffectiveOrder() const;

private:
    std::optional<DrawLayer> _layer;
    std::optional<int> _order;
};

/// The state that the object is drawn with, its own components' part included.
DrawState DrawStateOf(const SceneObject& object);

/// Visits every active object in hierarchy order, with the state it is drawn with. The visitor must not change the
/// tree.
void VisitActiveObjects(const std::function<void(SceneObject&, const DrawState&)>& visit);

/// Draws the whole world into the list, as the camera sees it.
void DrawWorld(DrawList& list);

}  // namespace mivo
