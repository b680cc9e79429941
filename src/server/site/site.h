// What anyone may GET: the version, the time, a few plain pages and the content files.
#pragma once

#include "server/http/exchange.h"
#include "server/server.h"

namespace mivo::server {

Response ServeSite(const Options& options, const Request& request);

}  // namespace mivo::server
