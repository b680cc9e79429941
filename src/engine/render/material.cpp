/*
 * Reads a material from alternating names and numbers, and keeps the values by name. An odd count
 * of words or a number that does not parse gives null, not a half-filled material.
 */
#include "engine/render/material.h"

#include "base/strings.h"
#include "engine/assets/decoder.h"

namespace mivo {

MIVO_ASSET(Material);

std::shared_ptr<Material> Material::Decode(const AssetData& data) {
    const std::vector<std::string_view> words = Words(data.bytes);
    if (words.size() % 2 != 0) return nullptr;
    auto material = std::make_shared<Material>();
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::optional<float> value = ParseNumber<float>(words[i + 1]);
        if (!value) return nullptr;
        material->SetValue(words[i], *value);
    }
    return material;
}

float Material::Value(std::string_view name) const {
    const auto found = _values.find(name);
    return found != _values.end() ? found->second : 0;
}

void Material::SetValue(std::string_view name, float value) {
    // A name that is set twice keeps the later value.
    _values[std::string(name)] = value;
}

std::shared_ptr<Material> Material::Copy() const {
    // The copy has its own map, so setting a value on it leaves this one as it was.
    return std::make_shared<Material>(*this);
}

}  // namespace mivo
