// A request and its response, as everything above the socket sees them.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "protocol/document.h"

namespace mivo::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    Failed = 500,
    Unavailable = 503,
};

struct Request {
    std::string method;
    /// Still percent-encoded, without the query.
    std::string path;
    std::string host;
    std::string token;
    std::string body;
};

struct Response {
    Status status = Status::Ok;
    std::string contentType;
    std::string body;
    /// When set, this file is the body.
    std::filesystem::path file;
    /// The "date" header, when not empty.
    std::string date;
};

Response JsonResponse(const protocol::Value& body, Status status = Status::Ok);
Response ErrorResponse(Status status, std::string_view reason);

/// Thrown to answer a request with an error. Whoever throws it has changed nothing yet.
struct Refusal : std::runtime_error {
    Refusal(Status refusedWith, const std::string& reason) : std::runtime_error(reason), status(refusedWith) {}
    Status status;
};

/// May be kept and called later, from any thread. Only the first call counts.
using Responder = std::function<void(Response)>;

}  // namespace mivo::server
