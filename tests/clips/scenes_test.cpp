// The clips' scenes, packed into the game's content as the recorder packs them before it films.
#include <gmock/gmock.h>

#include "clips/scene.h"
#include "engine/device/folders.h"
#include "support/temp_folder.h"

namespace mivo::clips {
namespace {

const Path Project = MIVO_PROJECT;

TEST(ClipScenes, PassEveryCheckOfThePacker) {
    const std::vector<Scene> scenes = ReadScenes(Project / "tools/clips/scenes");
    const TempFolder work;
    try {
        // The build's own cache, as the recorder uses it, so that only the stages and sheets are made anew.
        const Path hosted = PackWithScenes(Project / "content", scenes, work.Root(), ContentFolder() / ".cache");
        EXPECT_TRUE(std::filesystem::exists(hosted / "Android/Live" / MIVO_VERSION / "GameData_Client.compress"));
    } catch (const std::runtime_error& mistakes) {
        FAIL() << mistakes.what();
    }
}

}  // namespace
}  // namespace mivo::clips
