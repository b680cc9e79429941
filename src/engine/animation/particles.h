// Particles as plain values: how they are born, how they move and how they look. docs/animation.md lists the settings.
#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace mivo {

class Random;

/// A Vec2 that is not a size is a range, from x to y.
struct ParticleSettings {
    std::vector<AssetPtr<Sprite>> sprites;
    std::vector<Color> colors;

    float duration = 1;
    bool loop = false;
    float delay = 0;
    bool playOnShow = true;
    bool prewarm = false;
    /// Each key is a time in the cycle and a count.
    Curve bursts;
    float rate = 0;
    int maxParticles = 1000;

    Vec2 radius{0};
    Vec2 box{0};
    Vec2 angle{0, 360};
    Vec2 speed{100};
    Vec2 life{1};
    Vec2 size{32};
    float aspect = 1;
    Vec2 rotation{0};
    Vec2 spin{0};
    bool align = false;
    Vec2 flutter{0};
    float gravity = 0;
    float drag = 0;
    Curve sizeOverLife, alphaOverLife, colorOverLife;

    Vec2 tiles{1};
    int sheetRow = -1;
    float sheetCycles = 1;
    Curve frameOverLife;
    /// Counts the sheet's rows from its bottom.
    bool rowsFromBottom = false;

    bool additive = false;
    bool worldSpace = false;

    // For code to scale or fade the particles that are born from now on.
    float sizeFactor = 1;
    float speedFactor = 1;
    Color tint;

    void Describe(Fields& fields);
};

struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float life = 1;
    /// Its width before sizeOverLife.
    float size = 0;
    /// Clockwise degrees.
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    Color color;
    size_t sprite = 0;
};

/// About the origin of the emitter. The `count` particles that are born together each take their own share of the
/// angles, so that a small burst does not come out lopsided.
Particle MakeParticle(const ParticleSettings& settings, Random& random, int index, int count);
void MoveParticle(Particle& particle, const ParticleSettings& settings, float seconds);
/// The part of the sprite to show at `age`, from 0 to 1.
Rect SheetFrame(const ParticleSettings& settings, float age);
/// Lower left, upper left, upper right, lower right.
std::array<Vertex, 4> ParticleQuad(const Particle& particle, const ParticleSettings& settings);

/// Keys of numbers or of colours; a lone number is a key at time 0.
template <>
struct FieldType<Curve> {
    static std::optional<Curve> Parse(std::string_view text);
};

}  // namespace mivo
