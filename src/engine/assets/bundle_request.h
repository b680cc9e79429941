// Gets one version of one bundle: from the shipped copies, else from the device's cache, else from its address.
#pragma once

#include <memory>
#include <string>

#include "base/http_client.h"
#include "engine/assets/bundle.h"

namespace mivo {

class BundleRequest {
public:
    /// `baseUrl` ends with "/".
    BundleRequest(const std::string& baseUrl, std::string name, BundleVersion version);
    ~BundleRequest() { _transfer.Cancel(); }
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    /// Call once a frame; true when the request has ended, well or badly.
    bool Poll();
    /// From 0 to 1.
    float Progress() const { return _bundle ? 1 : _transfer.Progress(); }

    /// Null until the request has ended well.
    const std::shared_ptr<Bundle>& Result() const { return _bundle; }
    /// Empty unless it has ended badly.
    const std::string& Error() const { return _error; }
    /// Whether the host had begun to send the bundle when the connection broke, so that asking again may help.
    bool WasInterrupted() const;

private:
    void Receive(const HttpResponse& response);

    std::string _name;
    BundleVersion _version;
    HttpTransfer _transfer;
    std::shared_ptr<Bundle> _bundle;
    std::string _error;
};

}  // namespace mivo
