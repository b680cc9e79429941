/*
 * Checks the codecs against outside references as well as by round trips, since an encoder and
 * decoder that share a mistake would still agree with each other. The references are the xz tool,
 * which the Lzma tests need, and known digests and encodings written out here. Malformed input has
 * to come back as a failure, not as partial data.
 */
#include "base/codecs.h"

#include <gtest/gtest.h>

#include "base/compression.h"
#include "base/random.h"
#include "base/utf8.h"
#include "support/shell.h"

namespace mivo {
namespace {

// The fixed seed gives the same text in each run, a little over 200,000 bytes at most.
Bytes Prose() {
    Random random(7);
    Bytes text;
    while (text.size() < 200'000) text += std::to_string(random.Range(0, 500)) + " blocks, ";
    return text;
}

TEST(Lzma, AgreesWithXzBothWays) {
    for (const Bytes& data : {Bytes(), Bytes("a"), Prose()}) {
        const Bytes ours = LzmaEncode(data);
        // 5d is 93, or (2 * 5 + 0) * 9 + 3, for the usual pb 2, lp 0 and lc 3; the rest is a
        // dictionary size of 8 MB, little-endian.
        EXPECT_EQ(ToHex(ours.substr(0, 5)), "5d00008000");
        EXPECT_EQ(LzmaDecode(ours), data);
        EXPECT_EQ(Piped("xz --format=lzma -d", ours), data);
        EXPECT_EQ(LzmaDecode(Piped("xz --format=lzma", data)), data);
    }
}

TEST(Lzma, RefusesWhatIsCutShortOrLiesAboutItself) {
    const Bytes good = LzmaEncode(Prose());
    const auto altered = [&](std::size_t at, char byte) { return Bytes(good).replace(at, 1, 1, byte); };
    // The header is 13 bytes long, so this cuts into the header itself and the next line into the
    // data.
    EXPECT_FALSE(LzmaDecode(good.substr(0, 12)));
    EXPECT_FALSE(LzmaDecode(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(LzmaDecode(altered(0, '\xFF'))) << "properties";
    // The size is stored in bytes 5 to 12, lowest first, so a 1 in byte 8 adds 2^24.
    EXPECT_FALSE(LzmaDecode(altered(8, 1))) << "16 MB more than there is";
    EXPECT_FALSE(LzmaDecode(altered(11, 1))) << "an absurd size";
    EXPECT_FALSE(LzmaDecode(good, 1000));
    EXPECT_FALSE(LzmaDecode(Piped("xz --format=lzma", Prose()), 1000)) << "a stream that does not tell its size";
}

TEST(Codecs, MatchKnownValuesAndRefuseMalformedText) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")).substr(0, 16), "ba7816bf8f01cfea");
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(plain), coded);
        EXPECT_EQ(FromBase64(coded), plain);
    }
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Z!9v", "Zm9v----"}) EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(FromHex("00fF"), Bytes("\0\xFF", 2));
    for (const char* bad : {"0", "0g", "-1"}) EXPECT_FALSE(FromHex(bad)) << bad;
    EXPECT_EQ(UrlEncode("a b/é~"), "a%20b%2F%C3%A9~");
    EXPECT_EQ(UrlDecode("a%20b%2F%C3%A9~"), "a b/é~");
    EXPECT_FALSE(UrlDecode("100%"));
}

TEST(Bytes, AReadPastTheEndFailsTheReaderForGood) {
    ByteWriter writer;
    writer.Write<std::int32_t>(-2);
    writer.WriteString(std::string(300, 'x'));
    // -2 in four little-endian bytes, then the length 300 in groups of seven bits: 0x2c + 2 * 128.
    EXPECT_EQ(ToHex(writer.Data().substr(0, 6)), "feffffffac02");

    ByteReader whole(writer.Data());
    EXPECT_EQ(whole.Read<std::int32_t>(), -2);
    EXPECT_EQ(whole.ReadString().size(), 300u);
    EXPECT_TRUE(whole.Ok());

    // A length of 5 with two bytes left, a length beyond 32 bits, and a length that breaks off.
    // The read after it gives 0 even where bytes remain.
    for (const BytesView bad : {"\x05xy", "\xFF\xFF\xFF\xFF\x7Fxy", "\x80"}) {
        ByteReader reader(bad);
        EXPECT_EQ(reader.ReadString(), "");
        EXPECT_EQ(reader.Read<std::uint8_t>(), 0);
        EXPECT_FALSE(reader.Ok());
    }
}

TEST(Utf8, RoundTripsEveryLengthAndRefusesMalformedForms) {
    const std::string text = "aé한🍎";
    EXPECT_EQ(DecodeUtf8(text), U"aé한🍎");
    EXPECT_EQ(EncodeUtf8(U"aé한🍎"), text);
    EXPECT_EQ(Utf8Prefix(text, 3), "aé한");
    EXPECT_EQ(ToHex(Utf8ToUtf16(text)), "6100e9005cd53cd84edf");
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
    // The second unit is the first half of a surrogate pair with nothing after it, so it becomes
    // the replacement character.
    EXPECT_EQ(Utf16ToUtf8("\xD5\x5C\xD8\x3C", std::endian::big), "한\uFFFD");
    // In order: a stray continuation byte, an overlong slash, a surrogate, a value above U+10FFFF,
    // and a sequence cut short.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
}

}  // namespace
}  // namespace mivo
