/*
 * Keeps one cloud for each run and polls it in the world's layout phase. The sign-in is shared:
 * the document client and the event sender both refer to it and send their queues when polled,
 * while a function call is posted at once with the token of the moment.
 */
#include "services/cloud/cloud.h"

#include "base/codecs.h"
#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

struct RunsCloud {
    RunsCloud() {
        World::Current().On(FramePhase::Layout).Add(nullptr, [this] {
            // Checked in every frame, because this object exists before its cloud does.
            if (cloud) cloud->Poll();
        });
    }

    std::optional<Cloud> cloud;
};

}  // namespace

void Cloud::Open(CloudSettings settings) {
    // A second call destroys the former cloud, and with it what earlier references from Current
    // point to.
    PerRun<RunsCloud>().cloud.emplace(std::move(settings));
}

Cloud& Cloud::Current() {
    if (!PerRun<RunsCloud>().cloud) Open({});
    return *PerRun<RunsCloud>().cloud;
}

// Members are built in the order of their declaration, so _signIn must stay above the two that
// keep a reference to it.
Cloud::Cloud(CloudSettings settings)
    : _settings(std::move(settings)),
      _signIn(_settings.url, _settings.folder / "sign-in"),
      _documents(_settings.url, _settings.folder, _signIn),
      _events(_settings.url, _signIn),
      _functions(_settings.url) {}

void Cloud::Call(std::string_view function, const protocol::Value& argument,
                 std::function<void(std::optional<protocol::Value>)> done) {
    _functions.Post(protocol::route::Functions + UrlEncode(function), _signIn.Session().token, argument,
                    [done = std::move(done)](const Reply& reply) {
                        std::optional<protocol::Value> result;
                        if (reply.Done()) result.emplace(protocol::ValueField(reply.body, "result"));
                        done(std::move(result));
                    });
}

void Cloud::Poll() {
    _documents.Poll();
    _events.Poll();
}

}  // namespace mivo
