// One transfer as the web client keeps it. Only the client's own sources read this.
#pragma once

#include <curl/curl.h>

#include "base/http_client.h"

namespace mivo {

struct HttpTransfer::State {
    HttpRequest request;
    HttpClient::Completion completion;
    HttpResponse response;
    /// What has arrived for `onData` since the last poll.
    Bytes undelivered;
    float progress = 0;
    /// The transfer has ended, and waits to be reported.
    bool finished = false;
    /// It has been reported or cancelled.
    bool done = false;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};

    bool IsLocal() const;
    /// Makes the handle for the request.
    void Prepare();
    /// Takes the outcome from the handle.
    void Finish(CURLcode result);
    void Fail(std::string reason);
};

}  // namespace mivo
