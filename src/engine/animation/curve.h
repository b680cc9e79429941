// A value that changes from key to key over time, and the notation for it: "0:0.6 OutBack 0.35:1".
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

namespace mivo {

/// How a key's value is written. A Number fills every component, and so does a lone number given for a Pair.
enum class KeyKind { Number, Pair, Colour, Switch, Name };

struct Keyframe {
    float time = 0;
    Ease ease = Ease::Linear;  ///< Shapes the way into this key.
    glm::vec4 value{};
    std::string name;
};

struct Curve {
    std::vector<Keyframe> keys;

    /// Holds the first and last values outside the keys. A curve without keys is 1 throughout.
    glm::vec4 At(float time) const;
    /// The last key reached by `time`, else the first. There must be one.
    const Keyframe& KeyAt(float time) const;
};

/// These throw std::invalid_argument, saying which word is wrong.
Curve ParseCurve(std::span<const std::string_view> words, KeyKind kind);
glm::vec4 ParseKeyValue(std::string_view text, KeyKind kind);
float ParseKeyNumber(std::string_view text);

}  // namespace mivo
