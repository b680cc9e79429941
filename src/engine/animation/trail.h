// A streak that follows its object through the world, and thins and fades behind it.
#pragma once

#include <deque>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace mivo {

class Trail : public Drawable {
public:
    /// Its right edge is at the object. Null for plain colour.
    AssetPtr<Sprite> sprite;
    float seconds = 0.25f;
    float width = 20;
    Color color;
    Blend blend = Blend::Normal;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    void Clear() { _marks.clear(); }

protected:
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnLateFrame() override;

    std::deque<Mark> _marks;
};

}  // namespace mivo
