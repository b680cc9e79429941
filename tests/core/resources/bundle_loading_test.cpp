/*
 * Checks how bundles are listed, planned, downloaded, cached and retried. A test ships some
 * bundles with the game and hosts others, then starts the manager, which plans the work from the
 * list, and loads what was planned. Files are removed from the host on purpose, to prove that a
 * bundle came from the game or the cache. A small raw socket server stands in for a connection
 * that breaks off.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "engine/assets/bundle_request.h"
#include "resources_fixture.h"

namespace mivo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(BundleList, HasTheAgreedLayoutAndRefusesWhatCannotBe) {
    // The text is put together from pieces because digits right after \x20 would be read as part
    // of that escape. The s suffix keeps the zero bytes, which would end a plain literal.
    const Bytes good = "\1\0\0\0\3a.b\x20"s + "000102030405060708090a0b0c0d0e0f" + "\7\0\0\0\0\0\0\0\1\0\0\0\5x.png"s +
                       "\1\0\0\0\4Data\2v1\x09\0\0\0\0\0\0\0"s;
    const std::optional<msBundleInfoList> list = ParseBundleList(good);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->_bundle_info_list.at(0)._file_size, 7);
    EXPECT_EQ(list->FindDataFile("Data")->_file_size, 9);
    EXPECT_EQ(WriteBundleList(*list), good);

    // A list cut off at any point, down to nothing at all, has to be refused.
    for (std::size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(ParseBundleList(good.substr(0, size))) << size;
    // Each replacement is as long as what it replaces, so everything after it stays in its place
    // and the refusal is due to the changed value alone. Among them are paths that would lead out
    // of the folder and a digit that isn't hexadecimal.
    const std::pair<Bytes, Bytes> changes[] = {{"\1\0\0\0"s, "\xFF\xFF\xFF\x7F"},
                                               {"\1\0\0\0"s, "\xFF\xFF\xFF\xFF"},
                                               {"a.b", "../"},
                                               {"Data", "/etc"},
                                               {"0f", "0g"},
                                               {"\7\0\0\0\0\0\0\0"s, Bytes(8, '\xFF')}};
    for (const auto& [from, to] : changes) {
        EXPECT_FALSE(ParseBundleList(Bytes(good).replace(good.find(from), from.size(), to))) << to;
    }
}

TEST_F(Resources, EachBundleComesFromWhereThePlanSaysAndASecondStartDownloadsNothing) {
    Ship({{"same.bundle", {{"same.txt", "same"}}}, {"stale.bundle", {{"stale.txt", "old"}}}});
    Host({{"same.bundle", {{"same.txt", "same"}}},
          {"stale.bundle", {{"stale.txt", "new"}}},
          {"extra.bundle", {{"extra.txt", "extra"}}}});
    // The shipped copy is the same as the hosted one, so the plan must not need this file. A
    // download of it would fail.
    fs::remove(HostFile("same.bundle"));
    const auto expectAllThere = [] {
        EXPECT_EQ(Manager().LoadText("same.txt") + Manager().LoadText("stale.txt") + Manager().LoadText("extra.txt"),
                  "samenewextra");
        EXPECT_EQ(Downloader().p_error_key, "");
    };

    Start(HostUrl());
    EXPECT_TRUE(Manager()._is_download && Manager()._is_first_caching && Manager().Is_bundle_Streaming_assets());
    // The size counts the changed bundle and the new one, and leaves out the one that is already
    // there.
    EXPECT_EQ(Manager()._total_download_size,
              fs::file_size(HostFile("stale.bundle")) + fs::file_size(HostFile("extra.bundle")));
    EXPECT_FALSE(Manager().IsBundlesLoadComplete());
    LoadPlannedBundles();
    expectAllThere();
    EXPECT_EQ(Manager()._current_download_size, Manager()._total_download_size);
    EXPECT_NEAR(Manager()._progress, 1, 1e-5);

    // With both files gone from the host, the second start can get them from the cache alone. The
    // other port shows that the cache doesn't go by the address.
    fs::remove(HostFile("stale.bundle"));
    fs::remove(HostFile("extra.bundle"));
    const TestServer otherPort({.content = device / "host"});
    Start(otherPort.Url() + "/Android/");
    EXPECT_FALSE(Manager()._is_download || Manager()._is_first_caching);
    LoadPlannedBundles();
    expectAllThere();

    Host({{"extra.bundle", {{"extra.txt", "changed"}}}});
    StartAndLoad();
    EXPECT_TRUE(Manager()._is_download);
    EXPECT_EQ(Manager().LoadText("extra.txt"), "changed");
}

TEST_F(Resources, OneRequestStartsAFrameAndAtMostThreeRun) {
    Host({{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}, {"e", {}}});
    Start(HostUrl());
    Manager().StartBundlesLoad();
    // Five bundles wait, but the count climbs by one a frame and stays at 3.
    for (const int running : {1, 2, 3, 3, 3}) {
        Frame();
        EXPECT_EQ(HttpClient::Instance().InFlight(), running);
    }
    RunTransfersUntil([] { return Manager().IsBundlesLoadComplete(); });
    EXPECT_EQ(Manager()._progress_complete_count, 5);
}

TEST_F(Resources, AListWithNoBundlesCompletes) {
    Host({});
    StartAndLoad();
    EXPECT_FALSE(Manager()._is_download);
}

TEST_F(Resources, ABadBundleIsSkippedAndReportedAndARetryGetsIt) {
    const TextBundles bundles = {{"bad", {{"bad.txt", "mended"}}}, {"good", {{"good.txt", "good"}}}};
    for (const bool missing : {true, false}) {
        // Without this the second round would find both bundles in the cache from the first and
        // have nothing to download.
        fs::remove_all(device / "cache");
        Host(bundles);
        // The bad bundle is either missing or holds the bytes of the good one, which don't fit the
        // list. The casts to void give both branches the same type.
        missing ? void(fs::remove(HostFile("bad"))) : void(device.Write(HostFile("bad"), *ReadFile(HostFile("good"))));
        StartAndLoad();
        EXPECT_EQ(Downloader().p_error_key, "Web_Down_Error_bad");
        EXPECT_EQ(Manager().LoadText("good.txt") + Manager().LoadText("bad.txt"), "good");
        // The good bundle alone is kept, so a bad file can't be picked up on a later start.
        EXPECT_EQ(std::distance(fs::directory_iterator(device / "cache"), {}), 1);

        Host(bundles);
        Manager().LoadBundleInfo();
        RunTransfersUntil([] { return Manager().IsCompleteLoadStartBundles(); });
        // The retry plans the bad bundle alone, as the good one is already cached.
        EXPECT_EQ(Manager()._total_download_size, fs::file_size(HostFile("bad")));
        LoadPlannedBundles();
        EXPECT_EQ(Manager().LoadText("bad.txt"), "mended");
        EXPECT_NEAR(Manager()._progress, 1, 0.001);
    }
}

TEST_F(Resources, AListThatIsGarbageIsReportedAndNothingIsPlanned) {
    // The text is packed properly, so unpacking works and it is the reading of the list that
    // fails.
    device.Write(HostFile(std::string(BundleListFileName)), LzmaEncode("garbage"));
    EXPECT_THROW(Start(HostUrl()), std::runtime_error);
    EXPECT_EQ(Downloader().p_error_key, "Web_Down_Error_BundleInfoList.compress");
}

/// Answers one request with half of the file that it promises.
class CuttingHost {
public:
    // The address names no port, so the system picks a free one and getsockname reads it back for
    // the url. The three calls return 0 when they succeed, so the chain stops at the first
    // failure.
    explicit CuttingHost(const Bytes& file) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, general, size) || listen(_socket, 1) || getsockname(_socket, general, &size))
            throw std::runtime_error("no port");
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The thread waits in accept until someone connects, and the destructor waits for the
        // thread. A test that makes a host must therefore send it a request, or it hangs.
        _thread = std::jthread([this, file] {
            const int client = accept(_socket, nullptr, nullptr);
            // The header promises the full size while half of the bytes follow, so the client can
            // tell that the rest is missing.
            const std::string answer = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", file.size(),
                                                   file.substr(0, file.size() / 2));
            std::array<char, 4096> request;
            if (recv(client, request.data(), request.size(), 0) > 0)
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
            close(_socket);
        });
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    // Declared last, so it is joined before the members that it uses are destroyed.
    std::jthread _thread;
};

TEST_F(Resources, ADownloadCutHalfWayLeavesTheCacheAsItWas) {
    const Bytes file = *ReadFile(device / "builtin/shipped.bundle");
    const CuttingHost host(file);
    BundleCache::Current().SetFolder(device / "cache");
    // The version is worked out from the whole file, so the request asks for exactly what the host
    // promises.
    BundleRequest request(host.url, "cut", Bundle({file}).Version());
    RunTransfersUntil([&] { return request.Poll(); });

    EXPECT_FALSE(request.Result());
    EXPECT_TRUE(request.WasInterrupted());
    // The folder isn't even created, so nothing of the half file is left to be mistaken for a
    // bundle.
    EXPECT_FALSE(fs::exists(device / "cache"));
}

}  // namespace
}  // namespace mivo
