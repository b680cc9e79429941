// The attributes that name and place an object in a template.
#pragma once

#include <string_view>

#include "engine/scene/object_template.h"

namespace mivo {

bool IsObjectAttribute(std::string_view name);

/// False when the text does not suit the attribute. "inset" depends on the pivot, so it is applied last.
bool ApplyObjectAttribute(TemplateNode& node, std::string_view name, std::string_view text);

}  // namespace mivo
