// Plays a scene in the real game, by touch, and films the board.
#pragma once

#include "app/command_line.h"
#include "base/bytes.h"
#include "clips/scene.h"

namespace mivo::clips {

/// Starts the game on a new device, whose content host has the scenes. Gives the bytes of an animated WebP.
Bytes Record(const Scene& scene, AppOptions options);

}  // namespace mivo::clips
