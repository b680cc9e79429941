// The letter that a player sends to support.
#pragma once

#include <string>
#include <string_view>

namespace mivo {

/// For a part of a mailto address, where a space must be "%20" and never "+".
std::string EscapeURL(std::string_view url);

/// A mailto address, whose body tells support about the player and the device.
std::string SupportMailAddress();

}  // namespace mivo
