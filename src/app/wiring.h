// Where the layers are introduced to each other, and what a run shows first.
#pragma once

#include <string>

#include "app/command_line.h"

namespace mivo {

/// Gives the run its addresses, and connects every interface that a lower layer declares to what implements it above.
void ConnectLayers(const AppOptions& options, const std::string& serverUrl);

void OpenFirstScene();

/// Shows a template on a canvas of its own, with no game around it. Throws std::runtime_error when there is none.
void ShowTemplate(const std::string& name);

}  // namespace mivo
