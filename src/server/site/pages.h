// The front page, the terms and the privacy policy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mivo::server {

/// The page at this path, as HTML.
std::optional<std::string> FindPage(std::string_view path);

}  // namespace mivo::server
