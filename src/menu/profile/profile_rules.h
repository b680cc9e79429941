// What a nickname may hold, and which photo stands for a player.
#pragma once

#include <string>
#include <string_view>

namespace mivo {

inline constexpr int NicknameLimit = 16;

/// ASCII letters and digits, white space, and "?", "_" and "!".
bool IsNicknameCharacter(char32_t character);

/// False for one that is blank, or that holds a banned word in any letter case and however it is spaced.
bool IsAcceptableNickname(std::string_view nickname);

/// Another player's nickname, which may be anything at all, as one short line.
std::string PrintableNickname(std::string_view nickname);

/// The name itself if it is one of the game's photos, and otherwise the first of those.
std::string KnownPhoto(std::string_view photo);

}  // namespace mivo
