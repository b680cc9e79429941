/*
 * Builds JSON responses; an error is an object with its reason under ErrorKey, encoded the same
 * way as other bodies.
 */
#include "server/http/exchange.h"

#include "protocol/messages.h"
#include "protocol/wire.h"

namespace mivo::server {

Response JsonResponse(const protocol::Value& body, Status status) {
    return {.status = status, .contentType = "application/json", .body = protocol::Encode(body)};
}

Response ErrorResponse(Status status, std::string_view reason) {
    return JsonResponse({{protocol::ErrorKey, reason}}, status);
}

}  // namespace mivo::server
