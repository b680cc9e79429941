// A packed file that is handed out as it is: a text, or any other bytes.
#pragma once

#include <memory>

#include "base/bytes.h"
#include "engine/assets/asset.h"

namespace mivo {

struct AssetData;

class TextAsset : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Text;
    static std::shared_ptr<TextAsset> Decode(const AssetData& data);

    explicit TextAsset(Bytes text) : _text(std::move(text)) {}

    const Bytes& Text() const { return _text; }

private:
    Bytes _text;
};

}  // namespace mivo
