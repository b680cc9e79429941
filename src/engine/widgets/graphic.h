// The base of the widgets that fill their layout rectangle with something to see.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/widgets/pointer.h"

namespace mivo {

class Material;

class Graphic : public Drawable, public TouchArea {
public:
    Color color;
    /// Multiplies the colour. Controls show their state through it, which leaves `color` to the game.
    Color tint;
    bool gray = false;
    /// Optional; one that is gray grays the graphic too.
    std::shared_ptr<Material> material;
    /// Stops touches in its rectangle, even while it is transparent.
    bool catchesTouches = false;

    void Describe(Fields& fields) override;
    bool CatchesTouch(Vec2 point) const override;

    bool IsGray() const;

protected:
    Paint GetPaint() const { return {.color = color * tint, .gray = IsGray()}; }
};

}  // namespace mivo
