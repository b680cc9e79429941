// A named set of drawing values. The one that the renderer knows turns a picture gray.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace mivo {

struct AssetData;

/// Packed as its source text: a name and a number on each line.
class Material : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Material;
    static std::shared_ptr<Material> Decode(const AssetData& data);
    static constexpr std::string_view GrayscaleAmount = "_GrayscaleAmount";

    /// 0 for a value that was never set.
    float Value(std::string_view name) const;
    void SetValue(std::string_view name, float value);
    bool IsGray() const { return Value(GrayscaleAmount) >= 0.5f; }

    std::shared_ptr<Material> Copy() const;

private:
    std::map<std::string, float, std::less<>> _values;
};

}  // namespace mivo
