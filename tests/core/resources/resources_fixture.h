// A device with a built-in folder and a bundle cache, and the real server as its content host.
#pragma once

#include <gmock/gmock.h>

#include "base/compression.h"
#include "engine/assets/bundle_cache.h"
#include "support/packed_content.h"
#include "support/test_server.h"

namespace mivo {

/// Texts by file name, by bundle name.
using TextBundles = std::map<std::string, std::map<std::string, std::string>>;

// Test base in which Ship and Host write bundles with a matching list, and StartAndLoad then
// begins a run that plans and loads them. Shelves must be written before that call.
class Resources : public testing::Test {
protected:
    // Gives each test a built-in bundle to plan with. A test that calls Ship itself replaces the
    // list written here.
    void SetUp() override { Ship({{"shipped.bundle", {{"shipped.txt", "shipped"}}}}); }
    void TearDown() override { Quit(); }

    void Ship(const TextBundles& bundles) { WriteShelf("builtin", bundles); }
    void Host(const TextBundles& bundles) { WriteShelf("host", bundles); }
    std::string HostUrl() const { return server.Url() + "/Android/"; }
    Path HostFile(const std::string& name) const { return device / "host/Android" / name; }

    /// Starts the game anew, as far as the plan.
    void Start(const std::string& hostUrl) {
        // Ends the earlier run first. The device folder belongs to the test and not to the run, so
        // files written to it stay.
        Quit();
        BundleCache::Current().SetFolder(device / "cache");
        PlanBundles(device / "builtin", hostUrl);
    }
    void StartAndLoad() {
        Start(HostUrl());
        LoadPlannedBundles();
    }

    static ResourceManager& Manager() { return ResourceManager::Instance(); }
    static DownloadManager& Downloader() { return DownloadManager::Instance(); }
    static void Frame() { World::Current().Step(1. / 60); }

    // Declared before server, whose initializer uses it. Destruction runs the other way round, so
    // the server goes before its folder.
    TempFolder device;
    TestServer server{{.content = device / "host"}};

private:
    static void Quit() {
        World::Current().Clear();
        EndRun();
    }

    void WriteShelf(const Path& shelf, const TextBundles& bundles) {
        const Path folder = shelf == "host" ? HostFile("") : shelf;
        msBundleInfoList list;
        for (const auto& [name, texts] : bundles) {
            // This reference into the vector is valid until the next emplace_back, so the entry
            // must be filled within its own turn of the loop.
            msBundleInfo& info = list._bundle_info_list.emplace_back(msBundleInfo{name});
            std::vector<PackedAsset> assets;
            for (const auto& [file, text] : texts) {
                // File names starting with "global" also get an asset path under Global/, the
                // others an empty one.
                assets.push_back({AssetKind::Text, file, text, file.starts_with("global") ? "Global/" + file : ""});
                info._asset_names.push_back(file);
            }
            const Bytes bytes = WriteBundle(assets);
            // Version and size are taken from the packed bytes, so the list agrees with the file
            // written below.
            info._version = Bundle({bytes}).Version();
            info._file_size = std::ssize(bytes);
            device.Write(folder / name, bytes);
        }
        device.Write(folder / BundleListFileName, LzmaEncode(WriteBundleList(list)));
    }
};

}  // namespace mivo
