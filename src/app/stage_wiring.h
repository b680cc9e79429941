// Lets the layers below the puzzle ask about the stage.
#pragma once

namespace mivo {

void ConnectStage();

}  // namespace mivo
