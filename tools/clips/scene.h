// The scenes that the clips show, and the content in which they are the game's stages.
//
// A scene is a stage picture named after its gimmick, whose first line tells what the hand does:
//     // touch: b1 c1 - a2 b2
// A cell is its column's letter and its row's number, from the top left. A dash is a short pause.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/scene/geometry.h"

namespace mivo::clips {

struct Scene {
    std::string gimmick;
    std::string picture;
    /// Its number in the staged content.
    int stage = 0;
    /// Column and row from 0; nothing for a pause.
    std::vector<std::optional<glm::ivec2>> touches;
};

/// Every scene of the folder, by name. Throws std::runtime_error for a faulty one.
std::vector<Scene> ReadScenes(const Path& folder);

/// Packs the game's content with these scenes, unshuffled, for its stages, and gives the folder to host.
/// Throws std::runtime_error with the packer's mistakes.
Path PackWithScenes(const Path& content, const std::vector<Scene>& scenes, const Path& workFolder, const Path& cache);

}  // namespace mivo::clips
