// Turns text into letters, reading the tags in it when asked to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace mivo {

struct MarkedText {
    /// Not yet placed or measured.
    std::vector<TextLayout::Letter> letters;
    std::vector<std::string> linkTargets;
};

/// Whatever is not a well-formed tag that we know stays in the text as it is.
MarkedText ReadMarkup(std::string_view text, bool readTags);

}  // namespace mivo
