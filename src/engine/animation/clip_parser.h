// Reads an animation file, and goes on after a mistake so as to report them all.
#pragma once

#include "engine/animation/clip.h"

namespace mivo {

struct ParsedClips {
    struct Note {
        int line;
        std::string text;
    };

    ClipSet set;
    std::vector<Note> errors;
    /// Every mention of a sprite, for the packer to check.
    std::vector<Note> sprites;
};

ParsedClips ParseClips(std::string_view text);

}  // namespace mivo
