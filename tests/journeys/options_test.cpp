/*
 * Plays through the Option page as a player would: the sound switches, the profile, linking and
 * signing out, and the pages of help and small print. The helpers press buttons by name and wait
 * for each to come to rest, so a test reads as a series of touches followed by checks of the
 * labels, the player's data or the addresses that the device opened. `StartOn` doubles as a
 * restart: called again within a test, it shows what was really stored. Linking and signing out
 * lead back through the title, so the page has to be reached anew after them.
 */
#include "base/codecs.h"
#include "engine/device/device.h"
#include "journeys/menu_journey.h"
#include "support/shell.h"

namespace mivo {
namespace {

using pilot::IsShown;
using testing::HasSubstr;

class OptionsJourney : public MenuJourney {
protected:
    // Types and saves without checking the outcome, as a name may be refused; the caller looks at
    // what came of it.
    void SaveProfile(std::string_view typed, std::string_view photo) {
        Press("Button_ChangeProfile");
        Press("InputField");
        game->Type(typed);
        Press(photo);
        Press("Button_Save");
    }
    // The name and password are the same at each call. That is what lets a guest who links again
    // later be recognised as the owner of the earlier account.
    void Link(std::string_view button) {
        Press(button);
        Press("Button_Yes");
        Press("Input_Name");
        game->Type("rowan");
        Press("Input_Password");
        game->Type("acorn-basket");
        Press("Button_SignIn");
        Press("Button_OK");
        ComeBackFromTheTitle();
    }
    void ComeBackFromTheTitle() {
        Do("home");
        GoTo("Option");
    }
    std::string AddressOpenedBy(std::string_view button) {
        Press(button);
        const auto& opened = Device::Current().OpenedAddresses();
        return opened.empty() ? "" : opened.back();
    }
};

TEST_F(OptionsJourney, SwitchesAndProfileAreKept) {
    StartOn("Option");
    Press("Button_Sound");
    EXPECT_TRUE(IsShown("Button_Sound/Off") && IsShown("Button_Music/On"));
    Press("Button_Music");
    // Reading the stats starts the list of sounds afresh, so the check further down hears nothing
    // from before both switches were off.
    Do("stats");

    SaveProfile("Zoé #1 of the long meadow", "photo_koala");
    // The "é" and the "#" are dropped first, and the rest is then cut to 16 characters: "Zo 1 of
    // the long meadow" becomes "Zo 1 of the long".
    EXPECT_EQ(Reads("Text_Nickname"), "Zo 1 of the long");
    SaveProfile("Mode Rator", "photo_lion");
    EXPECT_THAT(Reads("UI_CommonPopup_ToastMessageBox"), HasSubstr("can't be used"));
    // A refused name holds back the whole save, so the lion chosen along with it is not kept
    // either.
    EXPECT_EQ(Player().Select_ProfilePhoto, "photo_koala");
    // An empty name leaves the old one standing while the new photo is still saved; both are
    // checked after the restart.
    SaveProfile("", "photo_cat");
    EXPECT_THAT(Do("stats")["sounds"], testing::IsEmpty());

    StartOn("Option");
    EXPECT_TRUE(IsShown("Button_Sound/Off") && IsShown("Button_Music/Off"));
    EXPECT_EQ(Reads("Text_Nickname"), "Zo 1 of the long");
    EXPECT_EQ(Player().Select_ProfilePhoto, "photo_cat");
    Do("stats");
    Press("Button_Music");
    // The lobby's music begins as soon as it is switched on. It is the sole sound because the
    // button's own is still switched off.
    EXPECT_THAT(Do("stats")["sounds"], testing::ElementsAre("BGM_Lobby"));
}

TEST_F(OptionsJourney, ALinkedGameComesBackAfterSigningOut) {
    StartOn("Option");
    const auto uid = Player().Uid;
    Press("Button_Google");
    Press("Button_No");
    EXPECT_FALSE(IsShown("Input_Name"));

    Link("Button_Google");
    StartOn("Option");
    EXPECT_TRUE(IsShown("Button_Google/Background_Logout") && !IsShown("Button_Facebook/Background_Logout"));
    Link("Button_Facebook");
    EXPECT_FALSE(IsShown("Button_Google") || IsShown("Button_Facebook"));
    EXPECT_EQ(Player().Uid, uid);

    Press("Button_Logout");
    Press("UI_MainPopup_Logout/Button_Yes");
    ComeBackFromTheTitle();
    // Signing out gives a new guest with another Uid, and a restart must keep that guest rather
    // than make one more.
    const auto guest = Player().Uid;
    EXPECT_NE(guest, uid);
    EXPECT_TRUE(IsShown("Button_Facebook") && !IsShown("Background_Logout"));
    StartOn("Option");
    EXPECT_EQ(Player().Uid, guest);

    // The Google account already belongs to the first game, so linking it from the guest brings
    // that game back.
    Link("Button_Google");
    EXPECT_EQ(Player().Uid, uid);
}

TEST_F(OptionsJourney, HelpAndTheSmallPrintOpen) {
    StartOn("Option");
    const std::pair<const char*, const char*> pages[] = {
        {"Button_Service", "<h1>Terms of service"}, {"Button_Policy", "<h1>Privacy policy"}, {"Button_Review", "Mivo"}};
    for (const auto& [button, words] : pages) {
        // The address is really fetched. With `-f` curl prints no page for an HTTP error, so an
        // error page cannot pass for the right one.
        EXPECT_THAT(Piped("curl -sf " + AddressOpenedBy(button), ""), HasSubstr(words));
    }

    const std::string mail = AddressOpenedBy("Button_Email");
    EXPECT_THAT(mail, testing::StartsWith("mailto:support@mivo.example?subject=Help%20with%20Mivo%20Journey&body="));
    // Spaces and line breaks must be percent-encoded. A plus sign would not do for a space, since
    // a mailto address takes it literally.
    EXPECT_EQ(mail.find_first_of("+ \n"), mail.npos);
    EXPECT_THAT(*UrlDecode(mail), HasSubstr(fmt::format("\nUID : {}\n", Player().Uid)));
    EXPECT_THAT(*UrlDecode(mail), HasSubstr("\nPlatform : GUEST\n"));

    Press("Button_Tutorial");
    Press("UI_CommonPopup_Tutorial/Button_Close");
    EXPECT_FALSE(IsShown("UI_CommonPopup_Tutorial"));

    options.publisherSite = "https://publisher.example";
    StartOn("Option");
    EXPECT_EQ(AddressOpenedBy("Button_Policy"), "https://publisher.example/privacy-policy_corvel_eng_final");
}

}  // namespace
}  // namespace mivo
