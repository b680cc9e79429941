/*
 * Decides which nicknames are accepted and turns names and photos into something that can be
 * shown. The text is decoded first, so the tests see whole characters and not UTF-8 bytes. Banned
 * words and photos are read from DataManager at each call.
 */
#include "menu/profile/profile_rules.h"

#include <algorithm>

#include "base/strings.h"
#include "base/utf8.h"
#include "data/data_manager.h"

namespace mivo {

namespace {

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Spaces.find(character) != Spaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

}  // namespace

bool IsNicknameCharacter(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') || IsWhiteSpace(character) || character == '?' ||
           character == '_' || character == '!';
}

bool IsAcceptableNickname(std::string_view nickname) {
    std::u32string letters = DecodeUtf8(nickname);
    // Dropping the spaces and lowering the case turns "B a D" into "bad". The rows are compared as
    // written, so one with a space or an ASCII capital never matches.
    std::erase_if(letters, IsWhiteSpace);
    const std::string word = ToLower(EncodeUtf8(letters));
    const auto isInside = [&word](const msDataInfoBannedWordsInfo* row) {
        return word.find(row->BannedWords) != word.npos;
    };
    return !word.empty() && std::ranges::none_of(DataManager::Instance().List_BannedWordsInfo, isInside);
}

std::string PrintableNickname(std::string_view nickname) {
    // More than a row can show, so that the row's own ellipsis marks the cut.
    constexpr size_t MostCharacters = 80;
    std::u32string letters = DecodeUtf8(Utf8Prefix(nickname, MostCharacters));
    // Each control character or break becomes one space, so a name with line breaks still fills a
    // single line.
    std::ranges::replace_if(
        letters, [](char32_t character) { return character < ' ' || IsWhiteSpace(character); }, ' ');
    return EncodeUtf8(letters);
}

std::string KnownPhoto(std::string_view photo) {
    const auto& photos = DataManager::Instance().List_ProfilePhotoInfo;
    // front() needs at least one entry, so an empty table gives an empty name.
    if (photos.empty()) return {};
    const auto found = std::ranges::find(photos, photo, &msDataInfoProfilePhotoInfo::ProfilePhoto);
    return (found == photos.end() ? photos.front() : *found)->ProfilePhoto;
}

}  // namespace mivo
