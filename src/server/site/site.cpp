/*
 * Answers a request by trying the fixed answers first: the version, the time and the plain pages.
 * What none of them claims is taken as the path of a content file, so a file that shares one of
 * those paths is never served. A content path is decoded and checked as text before the disk is
 * touched, and then checked again with its links resolved.
 */
#include "server/site/site.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/codecs.h"
#include "base/files.h"
#include "server/site/pages.h"

namespace mivo::server {
namespace {

Response Version(const Options& options, const Request& request) {
    // Without a configured URL, the link is made from the host that the request itself names.
    const std::string url = options.storeUrl.empty() ? fmt::format("http://{}/", request.host) : options.storeUrl;
    return JsonResponse({{"aos_version", options.storeVersion},
                         {"aos_url", url},
                         {"ios_version", options.storeVersion},
                         {"ios_url", url}});
}

Response Now() {
    // Cut to whole seconds once, so that the body and the response's date tell the same instant.
    const UtcTime now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
    Response response = JsonResponse({{"datetime", FormatTime(NewYorkTime(now), "%Y-%m-%dT%H:%M:%S")}});
    response.date = FormatHttpDate(now);
    return response;
}

/// With every link followed, so that one that leads out of the folder is seen to.
std::optional<Path> FindInside(const Path& folder, const std::string& name) {
    std::error_code error;
    const Path root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    const Path file = std::filesystem::canonical(root / name, error);
    // The file is inside when the comparison, name by name, uses up the whole root. For the root
    // /srv/files, /srv/files/a.bin passes, while /srv/files-old/a.bin already differs at the
    // second name.
    if (error || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
    return std::filesystem::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

Response ContentFile(const Path& folder, std::string_view path) {
    // The leading slash goes, because joining an absolute path to the root would replace the root.
    const auto name = path.starts_with('/') ? UrlDecode(path.substr(1)) : std::nullopt;
    if (!name || !IsSafeRelativePath(*name))
        return ErrorResponse(Status::BadRequest, "That is not the path of a file.");
    const auto file = folder.empty() ? std::nullopt : FindInside(folder, *name);
    if (!file) return ErrorResponse(Status::NotFound, "There is no such file.");
    return {.contentType = "application/octet-stream", .file = *file};
}

}  // namespace

Response ServeSite(const Options& options, const Request& request) {
    if (request.path == "/version") return Version(options, request);
    if (request.path == "/now") return Now();
    if (auto page = FindPage(request.path))
        return {.contentType = "text/html; charset=utf-8", .body = std::move(*page)};
    return ContentFile(options.content, request.path);
}

}  // namespace mivo::server
