/*
 * Turns the text of an enum's member list into names and values, counting on from the last
 * explicit value as the language does.
 */
#include "base/enum_names.h"

#include "base/strings.h"

namespace mivo {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int next = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const size_t equals = entry.find('=');
        if (equals != std::string_view::npos) next = ParseNumber<int>(Trim(entry.substr(equals + 1))).value();
        // "Hearts, Spades = 4, Clubs" gives 0, 4 and 5. An empty entry, as after a trailing comma,
        // uses up no number.
        if (const auto name = Trim(entry.substr(0, equals)); !name.empty()) members.push_back({name, next++});
    }
    return members;
}

}  // namespace mivo
