/*
 * Holds the arithmetic of a single particle, with no state beyond the particle and its settings.
 * MakeParticle draws the starting values, MoveParticle advances them by a step, and ParticleQuad
 * turns the result into four vertices, with SheetFrame choosing the part of the texture.
 * Particle::age counts seconds, while the curves over life are sampled at age divided by life,
 * from 0 to 1.
 */
#include "engine/animation/particles.h"

#include <cmath>
#include <stdexcept>

#include "base/random.h"
#include "engine/animation/appearance.h"
#include "engine/render/sprite.h"

namespace mivo {

std::optional<Curve> FieldType<Curve>::Parse(std::string_view text) {
    // A bare number becomes a single key at time 0, which holds throughout. It is tried first
    // because ParseCurve would refuse a word without a colon.
    if (const auto number = ParseNumber<float>(text)) return Curve{{{.value = glm::vec4(*number)}}};
    try {
        // One '#' anywhere makes the whole curve a colour curve, so numbers and colours can't be
        // mixed.
        return ParseCurve(Words(text), text.find('#') == text.npos ? KeyKind::Number : KeyKind::Colour);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// speedFactor, sizeFactor, tint and rowsFromBottom are used below but have no field here.
void ParticleSettings::Describe(Fields& fields) {
    fields.Value("sprites", sprites);
    fields.Value("colors", colors);
    fields.Value("duration", duration);
    fields.Value("loop", loop);
    fields.Value("delay", delay);
    fields.Value("playOnShow", playOnShow);
    fields.Value("prewarm", prewarm);
    fields.Value("burst", bursts);
    fields.Value("rate", rate);
    fields.Value("maxParticles", maxParticles);
    fields.Value("radius", radius);
    fields.Value("box", box);
    fields.Value("angle", angle);
    fields.Value("speed", speed);
    fields.Value("life", life);
    fields.Value("size", size);
    fields.Value("aspect", aspect);
    fields.Value("rotation", rotation);
    fields.Value("spin", spin);
    fields.Value("align", align);
    fields.Value("flutter", flutter);
    fields.Value("gravity", gravity);
    fields.Value("drag", drag);
    fields.Value("sizeOverLife", sizeOverLife);
    fields.Value("alphaOverLife", alphaOverLife);
    fields.Value("colorOverLife", colorOverLife);
    fields.Value("tiles", tiles);
    fields.Value("sheetRow", sheetRow);
    fields.Value("sheetCycles", sheetCycles);
    fields.Value("frameOverLife", frameOverLife);
    fields.Value("additive", additive);
    fields.Value("worldSpace", worldSpace);
}

Particle MakeParticle(const ParticleSettings& settings, Random& random, int index, int count) {
    const auto within = [&random](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    // Gives each particle of a batch its own slice of the angle range, so a burst spreads evenly:
    // over 0 to 360, index 1 of 4 starts at 90 and adds a random part of the next 90.
    const float share = (static_cast<float>(index) + random.Value()) / static_cast<float>(count);
    const float angle = glm::radians(Lerp(settings.angle.x, settings.angle.y, share));
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Vec2 inBox{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
    // The offset and the velocity share one direction, so particles from a radius fly straight out
    // from the centre. The box shifts only the position.
    return {.position = direction * within(settings.radius) + settings.box * inBox,
            .velocity = direction * within(settings.speed) * settings.speedFactor,
            .life = std::max(within(settings.life), 0.001f),
            .size = within(settings.size) * settings.sizeFactor,
            .rotation = within(settings.rotation),
            .spin = within(settings.spin),
            .flutter = within(settings.flutter),
            .color = settings.colors.empty() ? settings.tint : random.Pick(settings.colors) * settings.tint,
            .sprite = static_cast<size_t>(random.Range(0, static_cast<int>(settings.sprites.size())))};
}

void MoveParticle(Particle& particle, const ParticleSettings& settings, float seconds) {
    particle.age += seconds;
    particle.velocity.y -= settings.gravity * seconds;
    // Exponential decay gives the same slowing however the time is split into steps, and a long
    // step can't reverse the velocity.
    particle.velocity *= std::exp(-settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Rect SheetFrame(const ParticleSettings& settings, float age) {
    // At least one tile each way, as the counts are divisors below.
    const glm::ivec2 tiles = glm::max(glm::ivec2(settings.tiles), 1);
    const Curve& curve = settings.frameOverLife;
    float progress = curve.keys.size() > 1 ? curve.At(age).x : age;
    // A constant shifts the sequence.
    if (curve.keys.size() == 1 && curve.At(0).x > 0) progress = curve.At(0).x - (1 - age);
    // fract also wraps values below 0: with one cycle, a constant of 0.5 at age 0.25 gives -0.25,
    // which becomes 0.75.
    progress = glm::fract(progress * settings.sheetCycles);

    const int span = settings.sheetRow < 0 ? tiles.x * tiles.y : tiles.x;
    const int first = std::max(settings.sheetRow, 0) * tiles.x;
    // With 4 by 2 tiles, sheetRow 1 and progress 0.5, this is 4 + 2 = 6: column 2 of row 1.
    // Counted from the top, that is the rectangle from (0.5, 0) to (0.75, 0.5). The remainder
    // brings a row beyond the sheet back into it.
    const int frame = (first + static_cast<int>(progress * static_cast<float>(span))) % (tiles.x * tiles.y);
    const int row = frame / tiles.x;
    const Vec2 cell(frame % tiles.x, settings.rowsFromBottom ? row : tiles.y - 1 - row);
    return {cell / Vec2(tiles), (cell + 1.f) / Vec2(tiles)};
}

std::array<Vertex, 4> ParticleQuad(const Particle& particle, const ParticleSettings& settings) {
    const float age = Clamp01(particle.age / particle.life);
    // flutter is in turns a second. At 0.5 the height shrinks to nothing after half a second and
    // is mirrored after one, like a card turning over.
    const float turnedOver = std::cos(glm::radians(360 * particle.flutter * particle.age));
    const Vec2 half = Vec2(1, settings.aspect * turnedOver) * particle.size * settings.sizeOverLife.At(age).x / 2.f;
    // With x before y the angle is measured from straight up: moving along +y gives 0 and along +x
    // gives 90.
    const float heading = settings.align ? glm::degrees(std::atan2(particle.velocity.x, particle.velocity.y)) : 0;
    const Affine place = Affine::Of(particle.position, -particle.rotation - heading, half);

    Color color = particle.color * ToColor(settings.colorOverLife.At(age));
    // Clamped because an ease such as OutBack overshoots 1. The size above isn't clamped, so it
    // can overshoot.
    color.a *= Clamp01(settings.alphaOverLife.At(age).x);
    const Rect frame = SheetFrame(settings, age);
    // The corners run from 0 to 1 for the texture and are stretched to -1 to 1 for the place,
    // whose scale is half the size.
    const auto corner = [&](Vec2 at) { return Vertex{place.Point(at * 2.f - 1.f), frame.At(at), color}; };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

}  // namespace mivo
