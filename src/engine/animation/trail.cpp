/*
 * Records where the object has been as timed marks and draws a strip through them. Marks join at
 * the back and expire from the front, so the queue stays in order of time, and Draw works out
 * width and alpha from each mark's age.
 */
#include "engine/animation/trail.h"

#include "engine/animation/strip.h"
#include "engine/render/sprite.h"

namespace mivo {

MIVO_COMPONENT(Trail);

void Trail::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("sprite", sprite);
    fields.Value("seconds", seconds);
    fields.Value("width", width);
    fields.Value("color", color);
    fields.Value("blend", blend);
}

void Trail::OnLateFrame() {
    constexpr float ShortestStep = 2;
    const Vec2 position = GetTransform().Position();
    if (_marks.empty() || glm::distance(_marks.back().position, position) >= ShortestStep) {
        _marks.push_back({position, Time::Now()});
    }
    while (!_marks.empty() && Time::Now() - _marks.front().time >= seconds) _marks.pop_front();
}

void Trail::Draw(DrawList& list) {
    std::vector<StripPoint> strip;
    for (const Mark& mark : _marks) {
        // At 0.25 seconds, a mark 0.1 seconds old has 0.6 left, so a width of 20 becomes 12.
        const float left = Clamp01(1 - static_cast<float>(Time::Now() - mark.time) / seconds);
        strip.push_back({mark.position, width * left, color.WithAlpha(color.a * left)});
    }
    // The marks are world positions already, so the object's transform must not be applied again.
    list.SetLocalToWorld({});
    DrawStrip(list, strip, {.texture = sprite ? &sprite->GetTexture() : nullptr, .blend = blend});
}

}  // namespace mivo
