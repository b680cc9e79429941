/*
 * Builds the mailto address for a support letter: the recipient, subject and framing sentences
 * come from the game's texts, and the body adds facts about the player and the device.
 */
#include "menu/options/support_mail.h"

#include <fmt/format.h>

#include "base/codecs.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"

namespace mivo {

namespace {

std::string MailBody() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const DeviceFacts& device = Device::Current().facts;
    // The placeholders are numbered, so a new argument in the middle shifts all the numbers after
    // it.
    return fmt::format(
        "{0}.\n\n\n\n{1}\n=========\nGameName : {2}\nGameVersion : {3}\nDevice Model : {4}\nPlatform : {5}\n"
        "OS version : {6}\nUID : {7}\nRegion : {8}\n=========\n{9}",
        GameText("Text_UI_BugReport_Desc"), GameText("Text_UI_BugReport_Desc2"), "Mivo Jounrey",
        device.applicationVersion, device.model, EnumName(player.LoginType), device.operatingSystem, player.Uid,
        player._user_language, GameText("Text_UI_BugReport_Desc3"));
}

}  // namespace

std::string EscapeURL(std::string_view url) {
    return UrlEncode(url);
}

std::string SupportMailAddress() {
    // Subject and body are escaped because a raw "&" or line break in them would cut the address
    // short. The recipient goes in as it is.
    return fmt::format("mailto:{}?subject={}&body={}", GameText("Text_UI_BugReport_Email"),
                       EscapeURL(GameText("Text_UI_BugReport_Title")), EscapeURL(MailBody()));
}

}  // namespace mivo
