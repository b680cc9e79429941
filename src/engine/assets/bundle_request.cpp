/*
 * Looks for the bundle locally while constructing, so a request that finds a copy has ended before
 * the first Poll. Otherwise a transfer runs, and the Poll that sees it done passes the response to
 * Receive, which fills either _bundle or _error. Those two fields are the request's whole state.
 */
#include "engine/assets/bundle_request.h"

#include <fmt/format.h>

#include "base/codecs.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/bundle_cache.h"

namespace mivo {

BundleRequest::BundleRequest(const std::string& baseUrl, std::string name, BundleVersion version)
    : _name(std::move(name)), _version(std::move(version)) {
    _bundle = AssetLibrary::Current().FindBundle(_name, _version);
    if (!_bundle) _bundle = BundleCache::Current().Open(_name, _version);
    if (!_bundle) _transfer = HttpClient::Instance().Get(baseUrl + UrlEncode(_name));
}

bool BundleRequest::Poll() {
    if (_bundle || !_error.empty()) return true;
    if (!_transfer.IsDone()) return false;
    Receive(_transfer.Response());
    return true;
}

bool BundleRequest::WasInterrupted() const {
    // A file that Store refuses also leaves an error, but its response has none of its own, so it
    // does not count.
    return !_error.empty() && _transfer.Response().status == 200 && !_transfer.Response().error.empty();
}

void BundleRequest::Receive(const HttpResponse& response) {
    if (!response.Ok()) {
        _error = response.error.empty() ? fmt::format("the host answered {}", response.status) : response.error;
        return;
    }
    try {
        _bundle = BundleCache::Current().Store(_name, _version, response.body);
    } catch (const BundleError& error) {
        _error = error.what();
    }
}

}  // namespace mivo
