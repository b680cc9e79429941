// The pilot's language: a command a line, answered in JSON. docs/pilot.md describes it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "pilot/pilot.h"

namespace mivo::pilot {

/// Keeps its members in the order they were set, so that "ok" comes first.
using Answer = nlohmann::ordered_json;

/// {"ok":true,...} or {"ok":false,"error":"..."}; with "errors" besides, when the game logged any meanwhile.
Answer Execute(Pilot& pilot, std::string_view line);

/// A line for each command.
std::string CommandHelp();

}  // namespace mivo::pilot
