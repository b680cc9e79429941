/*
 * Feeds small JSON values through the protocol's write, query and decoding functions and compares
 * what comes out. Two attitudes are pinned down: the field readers bend an ill-fitting value into
 * a usable one, while a typed message made with As is refused as a whole.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/layout.h"
#include "protocol/messages.h"
#include "protocol/wire.h"

namespace mivo::protocol {
namespace {

TEST(Write, EachKindKeepsWhatItShould) {
    // The two maps overlap in "map" so that the kinds differ. Merge goes into it and keeps "y",
    // Update swaps it whole but keeps "a", and Replace keeps nothing. A written null is stored as
    // a value and does not remove "b".
    const FieldMap stored = R"({"a":1,"map":{"x":1,"y":2}})"_json;
    const FieldMap written = R"({"b":null,"map":{"x":5}})"_json;
    const std::pair<WriteKind, const char*> cases[] = {
        {WriteKind::Replace, R"({"b":null,"map":{"x":5}})"},
        {WriteKind::Merge, R"({"a":1,"b":null,"map":{"x":5,"y":2}})"},
        {WriteKind::Update, R"({"a":1,"b":null,"map":{"x":5}})"},
        {WriteKind::Delete, "null"},
    };
    for (const auto& [kind, expected] : cases) {
        // Apply changes the fields in place, so each kind starts from a fresh copy.
        FieldMap fields = stored;
        EXPECT_TRUE(Apply({kind, "users/a", written}, fields));
        EXPECT_EQ(Encode(fields), expected);
    }
    // A default FieldMap is null and stands for a document that does not exist. Update refuses it
    // and must leave it null.
    FieldMap missing;
    EXPECT_FALSE(Apply({WriteKind::Update, "users/a", written}, missing));
    EXPECT_TRUE(missing.is_null());
}

TEST(Query, FiltersOrdersAndLimits) {
    const auto item = [](const char* path, int kind, int value) {
        return Document{path, {{"kind", kind}, {"value", value}}};
    };
    // Item 3 fails the condition and item 9 lies in another collection. The rest come by falling
    // value, 7, 7, 5, 0, and the limit of 3 cuts off item 5. Items 2 and 4 tie at 7 and come out
    // as 2, 4 although 4 was passed in first.
    const Query query{"users/a/items", {{"kind", 1}}, {{"value", true}}, 3};
    std::vector<std::string> ids;
    for (const Document& found :
         Select(query, {item("users/a/items/1", 1, 5), item("users/a/items/4", 1, 7), item("users/a/items/3", 2, 9),
                        item("users/a/items/2", 1, 7), item("users/a/other/9", 1, 9), item("users/a/items/5", 1, 0)})) {
        ids.emplace_back(found.Id());
    }
    EXPECT_THAT(ids, testing::ElementsAre("2", "4", "1"));
}

TEST(Fields, ReadersForgiveWhatAnotherDeviceStored) {
    const FieldMap fields = R"({"wide":4000000000,"real":2.9,"text":"7","late":{"$time":9000000000000000000}})"_json;
    // 4000000000 is beyond the largest int, 2147483647, and is held at that limit instead of
    // wrapping to a negative number.
    EXPECT_EQ(IntField(fields, "wide"), std::numeric_limits<int>::max());
    EXPECT_EQ(IntField(fields, "real"), 2);
    EXPECT_EQ(IntField(fields, "text"), 0);
    EXPECT_EQ(TextField(FieldMap(), "text"), "");
    // The number fits in 64 bits, yet it is not accepted as a time.
    EXPECT_EQ(AsTime(ValueField(fields, "late")), std::nullopt);
    const Timestamp time(std::chrono::microseconds(1'700'000'000'123'456));
    EXPECT_EQ(AsTime(*Decode(Encode(TimeValue(time)))), time);
}

TEST(Wire, CountsNestingOutsideTextsOnly) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Decode(nested(MaxNesting)));
    EXPECT_FALSE(Decode(nested(MaxNesting + 1)));
    // The escaped quote does not end the text, so the 100 brackets after it are plain characters.
    EXPECT_TRUE(Decode(R"(["\")" + nested(100) + R"("])"));
    // Here the backslash is itself escaped, so the next quote does end the text and the brackets
    // count.
    EXPECT_FALSE(Decode(R"(["\\",)" + nested(100) + "]"));
    // The byte 0xff is not valid UTF-8; encoding must still give something that decodes.
    EXPECT_TRUE(Decode(Encode("broken \xff text")));
}

TEST(Wire, AnIntegerMemberTakesOnlyAnIntegerThatFits) {
    // value() throws if the JSON itself does not decode, so an empty result means that the message
    // refused the number.
    const auto since = [](std::string_view number) {
        const auto message =
            As<ChangesRequest>(Decode(fmt::format(R"({{"since": {}, "waitingWriter": ""}})", number)).value());
        return message ? std::optional(message->since) : std::nullopt;
    };
    EXPECT_EQ(since("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(since("9223372036854775807"), INT64_MAX);
    for (const std::string_view refused : {"9223372036854775808", "2.5", "2e59", "true", "\"3\""}) {
        EXPECT_EQ(since(refused), std::nullopt) << refused;
    }
    // 4294967296 is 2 to the power of 32, which would become 0 if it were cut to 32 bits.
    EXPECT_FALSE(As<Query>(Decode(R"({"collection": "a", "where": [], "orderBy": [], "limit": 4294967296})").value()));
}

}  // namespace
}  // namespace mivo::protocol
