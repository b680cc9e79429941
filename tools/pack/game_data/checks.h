// Where the packer is stricter than the game's loader.
#pragma once

#include "pack/game_data/stage_picture.h"

namespace mivo {
class DataManager;
}

namespace mivo::pack {

/// Every key names a row, every sprite and text exists, and the tables hold what the screens count on.
void CheckSheets(const SheetSources& sheets, const DataManager& data, Context& context);

/// Nothing in the picture rules out that the stage can be won.
void CheckStage(const StagePicture& stage, const DataManager& data, Report& report);

}  // namespace mivo::pack
