#include "base/calendar.h"
#include "server_fixture.h"

namespace mivo {
namespace {

using testing::HasSubstr;
using Site = ServerTest;

TEST_F(Site, TellsNewYorkTimeOnBothSidesOfAChangeOfClocks) {
    const ScopedVirtualClock clock(*ParseIso8601("2027-03-14T06:59:59Z"));
    EXPECT_EQ(Get("/now").Json()["datetime"], "2027-03-14T01:59:59");
    Clock::Advance(1);
    const RawAnswer now = Get("/now");
    EXPECT_EQ(now.Json()["datetime"], "2027-03-14T03:00:00");
    EXPECT_THAT(now.text, HasSubstr("Date: Sun, 14 Mar 2027 07:00:00 GMT\r\n"));
}

TEST_F(Site, ServesPagesAndFiles) {
    const std::string large(3'000'000, 'x');
    server.Publish("Android/Live/1.0.0/a b", large);
    EXPECT_TRUE(Get("/Android/Live/1.0.0/a%20b?fresh=1").body == large);
    EXPECT_EQ(Say(RawClient::Request("HEAD", "/Android/Live/1.0.0/a%20b")).body, "");
    EXPECT_THAT(Get("/terms-of-service_corvel_eng_final").body, HasSubstr("Terms of service"));
    EXPECT_THAT(Get("/privacy-policy_corvel_eng_final").body, HasSubstr("Privacy policy"));
    EXPECT_EQ(Get("/version").Json()["aos_version"], MIVO_VERSION);
}

TEST_F(Site, ServesNothingOutsideTheContentFolder) {
    const Path inside = server.Publish("Android/file", "public");
    const Path secret = server.Folder().Write("content-private/secret", "hush");
    std::filesystem::create_symlink(secret, inside.parent_path() / "link");
    for (const std::string& path :
         std::vector<std::string>{"/../server.db", "/Android/../../content-private/secret", "/%2e%2e/server.db",
                                  "/Android%2f..%2f..%2fserver.db", "/" + secret.string(), "/Android/link", "/Android",
                                  "/Android/file%00", "/%zz", "/missing"}) {
        const RawAnswer answer = Get(path);
        EXPECT_THAT(answer.status, testing::AnyOf(400, 404)) << path;
        EXPECT_TRUE(answer.Json().contains("error")) << path;
    }
}

}  // namespace
}  // namespace mivo
