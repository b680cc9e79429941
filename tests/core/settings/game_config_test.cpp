/*
 * Checks how settings are stored, read back as different types and kept apart by player. Values
 * pass through GameConfig into the device's preferences, encrypted and under a digest of their
 * name. UserConfig adds the player's uid to the name, and the saved packets are also kept per
 * player.
 */
#include "core/settings/game_config.h"

#include "base/codecs.h"
#include "core/net/net_manager.h"
#include "core/settings/app_settings.h"
#include "core/settings/signed_in_player.h"
#include "core/settings/user_config.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace mivo {
namespace {

using Settings = EngineTest;

// The preferences key that belongs to the name "abc", through which the tests read or damage the
// stored text.
constexpr char DigestOfAbc[] = "14418015260210791762141506312540225127114";

TEST_F(Settings, AreStoredUnderADigestInACipherThatOpensslReads) {
    GameConfig::Set("abc", "Mivo's 🍎 basket");
    GameConfig::Save();
    // A new run follows the save, so what is read below comes from the preferences and not from
    // memory.
    Restart();

    const std::string stored = Device::Current().preferences.Get(DigestOfAbc).value();
    // MD5 gives 16 bytes, the key length of two-key triple DES, which openssl calls des-ede. The
    // -a -A options read the stored text as Base64 on one line.
    const std::string key = ToHex(Md5(AppSettings::Instance().settingsEncodeKey));
    EXPECT_EQ(Piped("openssl enc -d -des-ede -a -A -K " + key, stored), "Mivo's 🍎 basket");
    EXPECT_EQ(GameConfig::Get("abc"), "Mivo's 🍎 basket");

    constexpr auto Wide = GameConfig::TextEncoding::Utf16;
    EXPECT_EQ(GameConfig::DecodeTripleDES(GameConfig::EncodeTripleDES("é🍎", Wide), Wide), "é🍎");
}

TEST_F(Settings, ATextOfAnotherTypeReadsAsZeroAndADamagedOneAsAbsent) {
    GameConfig::Set("abc", INT64_MIN);
    EXPECT_EQ(GameConfig::Get<std::int64_t>("abc"), INT64_MIN);
    // The stored number does not fit an int, so it reads as zero, which is still a present value.
    EXPECT_EQ(GameConfig::Get<int>("abc"), 0);
    GameConfig::Set("abc", 0.1f);
    EXPECT_EQ(GameConfig::Get<float>("abc"), 0.1f);
    GameConfig::Set("abc", true);
    EXPECT_EQ(GameConfig::Get<bool>("abc"), true);
    // The text "true" is not the form in which Set stores a bool, so it reads as false.
    GameConfig::Set("abc", "true");
    EXPECT_EQ(GameConfig::Get<bool>("abc"), false);
    GameConfig::Set("abc", "");
    EXPECT_EQ(GameConfig::Get("abc"), "");

    // The first is not Base64. The second decodes to three bytes, less than an eight-byte cipher
    // block. The third fills one block, yet does not decrypt to a usable text. Each reads as
    // absent, not as zero.
    for (const char* damaged : {"not base64!", "YWJj", "AAAAAAAAAAA="}) {
        Device::Current().preferences.Set(DigestOfAbc, damaged);
        EXPECT_FALSE(GameConfig::Get<int>("abc")) << damaged;
    }
}

TEST_F(Settings, EachPlayerHasTheirOwnAndTheirOwnSavedPackets) {
    using Uses = std::vector<int>;
    constexpr auto Key = msPacketType::Packet_InGameUseItem;
    SetSignedInUidSource([] { return 42; });
    UserConfig::Set(UserConfigKey::UI_NewSkinIcon, "1", false);
    NetManager::SaveClientData(Key, Uses{3, 4});
    // UserConfig's entry is an ordinary setting whose name ends in the uid.
    EXPECT_EQ(GameConfig::Get("UI_NewSkinIcon_42"), "1");
    EXPECT_EQ(NetManager::LoadClientData<Uses>(Key), (Uses{3, 4}));
    // Loading a packet as another type than it was saved with gives nothing.
    EXPECT_FALSE(NetManager::LoadClientData<std::string>(Key));

    SetSignedInUidSource([] { return 43; });
    EXPECT_EQ(UserConfig::Get(UserConfigKey::UI_NewSkinIcon), "");
    EXPECT_FALSE(NetManager::LoadClientData<Uses>(Key));

    // Back to the first player, since clearing works on the packets of whoever is signed in.
    SetSignedInUidSource([] { return 42; });
    NetManager::ClearClientData(Key);
    EXPECT_FALSE(NetManager::LoadClientData<Uses>(Key));
}

}  // namespace
}  // namespace mivo
