// Real devices against a real server, on a clock that the test moves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/clock.h"
#include "base/per_run.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"
#include "support/test_server.h"

namespace mivo {

struct CloudTest : testing::Test {
    ~CloudTest() override {
        devices.clear();
        EndRun();
    }

    /// Starts a run of the device of that name, ending the one before without warning.
    Cloud& Start(const std::string& name) {
        devices.erase(name);
        return devices.try_emplace(name, CloudSettings{server.Url(), homes / name}).first->second;
    }

    Cloud& StartGuest(const std::string& name) {
        Cloud& cloud = Start(name);
        EXPECT_EQ(Await<std::string>([&](auto done) { cloud.Account().AsGuest(done); }), "");
        return cloud;
    }

    /// Another device, signed in to the account of `first`.
    Cloud& StartTwin(const std::string& name, const std::string& first) {
        homes.Write(Path(name) / "sign-in", ReadFile(homes / first / "sign-in").value());
        return Start(name);
    }

    void Frame() {
        for (auto& [name, cloud] : devices) cloud.Poll();
        HttpClient::Instance().WaitUntilSettled();
        HttpClient::Instance().Poll();
        Clock::Advance(0.05);
    }

    void RunUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == 20'000) throw std::runtime_error("It never happened");
            // Only what a listening request brings takes real time.
            if (frames > 200) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
    }

    /// Gives `start` a completion, and runs frames until that has been called.
    template <class Result, class Starter>
    Result Await(Starter start) {
        std::vector<Result> results;
        start([&](Result result) { results.push_back(std::move(result)); });
        RunUntil([&] { return !results.empty(); });
        return results.front();
    }

    bool Commit(Cloud& cloud, const WriteBatch& batch) {
        return Await<bool>([&](auto done) { cloud.Documents().Commit(batch, done); });
    }

    static std::string User(Cloud& cloud) { return protocol::UserPath(cloud.Account().Session().account); }

    protocol::Document Stored(Cloud& owner, const std::string& path) {
        return server.Stored().LoadDocument(owner.Account().Session().account, path);
    }

    ScopedVirtualClock clock{FromUnixSeconds(1'800'000'000)};
    TestServer server{{.functions = {{"fail", [](auto&&...) -> protocol::Value { throw std::runtime_error("no"); }}}}};
    TempFolder homes;
    std::map<std::string, Cloud> devices;
};

}  // namespace mivo
