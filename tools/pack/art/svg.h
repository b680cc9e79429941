// Makes a sprite's SVG stand on its own, and turns it into pixels.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "pack/context.h"

namespace mivo::pack {

struct Drawing {
    /// The source with the shared definitions that it uses, and no others: changing one redraws only its users.
    std::string svg;
    SpriteInfo info;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// The gradients, filters and symbols of art/defs.svg.
class SharedDefinitions {
public:
    explicit SharedDefinitions(Context& context);

    /// Empty when the file has mistakes, which are reported.
    std::optional<Drawing> Prepare(Context& context, const SourceFile& file) const;

private:
    /// Appends the definition of `id`, and those it uses in turn, unless they are `known`. False when there is none.
    bool Append(const std::string& id, std::set<std::string>& known, std::string& definitions) const;

    std::map<std::string, std::string> _byId;
};

/// Throws std::runtime_error when the rasteriser refuses the drawing.
Bitmap Rasterise(const Drawing& drawing);

}  // namespace mivo::pack
