// The file names that the program itself knows.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace mivo::AssetName {

// CheckExtension compares whole strings, so an entry added here must be upper case and start with
// its dot.
inline constexpr std::array<std::string_view, 13> EXTENSIONS = {
    ".PREFAB", ".MAT", ".PNG", ".PSD", ".EXR", ".SHADER", ".TXT", ".BYTES", ".XML", ".ASSET", ".MP3", ".OGG", ".JSON"};
// DownLoadInfo searches for this text anywhere in a file name, not just at its end, to decide
// whether the body is to be decompressed. The match is case-sensitive.
inline constexpr char COMPRESS_EXT[] = ".compress";
inline constexpr char RESOURCE_PATH[] = "ResData";

/// Expects upper case.
constexpr bool CheckExtension(std::string_view fileExtension) {
    // A linear search for an exact match: ".PNG" gives true, while ".png", "PNG" and an empty
    // string give false.
    return std::ranges::find(EXTENSIONS, fileExtension) != EXTENSIONS.end();
}

namespace GameData {
inline constexpr char GAME_DATA[] = "GameData_Client";
inline constexpr char GAME_DATA_SIZE[] = "GameData_Client_Size";
// Carries a leading slash and no closing one, whereas RESOURCE_PATH has neither, so the two are
// joined to other parts differently.
inline constexpr char GAME_DATA_PATH[] = "/ResData/GameData";
inline constexpr char EFFECT_LIST[] = "EffectList.txt";
inline constexpr char SOUND_LIST[] = "SoundList.json";
}  // namespace GameData

namespace GameText {
// Each text comes as a bare name, the same name with ".json" and the same with "_Size"; a renamed
// text needs all three changed together.
inline constexpr char GAME_TEXT_NAME[] = "GameText";
inline constexpr char GAME_TEXT[] = "GameText.json";
inline constexpr char GAME_TEXT_SIZE[] = "GameText_Size";
inline constexpr char GAME_START_TEXT_NAME[] = "GameStartText";
inline constexpr char GAME_START_TEXT[] = "GameStartText.json";
inline constexpr char GAME_START_TEXT_SIZE[] = "GameStartText_Size";
inline constexpr char SPRITE_TEXT_NAME[] = "GameSpriteText";
inline constexpr char SPRITE_TEXT[] = "GameSpriteText.json";
inline constexpr char SPRITE_TEXT_SIZE[] = "GameSpriteText_Size";
}  // namespace GameText

namespace Prefab {
inline constexpr char START_BACKGROUND[] = "UI_Login_Ani";
inline constexpr char UI_APP_VERSION[] = "UI_AppVersion";
}  // namespace Prefab

namespace Sound {
inline constexpr char UISOUND_COMMON_NORMAL_BUTTONCLICK_1[] = "UISound_Common_Normal_ButtonClick_1";
inline constexpr char UISOUND_COMMON_MENU_BUTTONCLICK_1[] = "UISound_Common_Menu_ButtonClick_1";
inline constexpr char UISOUND_COMMON_POPUP_OPEN[] = "UISound_Common_PopUp_Open_1_1";
inline constexpr char UISOUND_COMMON_POPUP_CLOSE[] = "UISound_Common_PopUp_Close_1_1";
}  // namespace Sound

}  // namespace mivo::AssetName
