// Lets the screens, the stage and the cloud reach the tutorials, which lie above them.
#pragma once

namespace mivo {

void ConnectTutorials();

}  // namespace mivo
