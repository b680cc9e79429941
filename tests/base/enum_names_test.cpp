/*
 * Checks that names, parsing and counts of the enum macros follow the declared values, gaps
 * included.
 */
#include "base/enum_names.h"

#include <gtest/gtest.h>

namespace mivo {
namespace {

// Hearts follows None as 0 and Clubs follows Spades as 41, so 1 belongs to no name.
MIVO_ENUM(Suit, None = -1, Hearts, Spades = 40, Clubs, );

struct Deck {
    MIVO_MEMBER_ENUM(Side, Face, Back);
};

TEST(EnumNames, FollowTheDeclaredValues) {
    EXPECT_EQ(EnumName(Suit::Hearts), "Hearts");
    EXPECT_EQ(ParseEnum<Suit>("Clubs"), Suit::Clubs);
    EXPECT_EQ(EnumFromInt<Suit>(-1), Suit::None);
    EXPECT_EQ(EnumValues<Suit>().size(), 4u);
    EXPECT_EQ(EnumName(Deck::Side::Back), "Back");

    EXPECT_FALSE(ParseEnum<Suit>("clubs"));
    EXPECT_FALSE(EnumFromInt<Suit>(1));
}

}  // namespace
}  // namespace mivo
