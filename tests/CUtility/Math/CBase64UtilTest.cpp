/*
 * Checks Base64 encoding and decoding in the standard and the URL-safe form, with an optional key
 * whose hash is XORed over the bytes before encoding. The decoders that return bytes raise an
 * error on malformed text, while those that return text write a line to the error stream and give
 * an empty text. Keyed output is pinned to fixed values, because texts stored earlier must still
 * read back. A keyed text therefore passes through UTF-8 bytes, XOR and Base64, and decoding takes
 * the same steps in reverse.
 */
#include "Assets/Scripts/CUtility/Math/CBase64Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "support/Bytes.h"

namespace {

using Assets::Scripts::CUtility::Math::CBase64Util;
using Assets::Scripts::CUtility::Math::CEncodingError;

// One text with its two encoded forms. The URL-safe form has no "=" and uses "-" and "_" for "+"
// and "/". For example, the bytes FB FF split into the six-bit values 62, 63 and 60, which are
// "+", "/" and "8" in the standard form.
struct Vector {
    std::string text;
    std::string standard;
    std::string webSafe;
};

// RFC 4648 section 10, plus texts that use "+" and "/".
const Vector Vectors[] = {
    {"", "", ""},
    {"f", "Zg==", "Zg"},
    {"fo", "Zm8=", "Zm8"},
    {"foo", "Zm9v", "Zm9v"},
    {"foob", "Zm9vYg==", "Zm9vYg"},
    {"fooba", "Zm9vYmE=", "Zm9vYmE"},
    {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
    {"abc", "YWJj", "YWJj"},
    {"\xFB\xFF", "+/8=", "-_8"},
    {"\xFB\xFF\xBF", "+/+/", "-_-_"},
    {"紅燈", "57SF54eI", "57SF54eI"},
};

TEST(CBase64UtilTest, EncodesAndDecodesKnownVectors) {
    for (const Vector& v : Vectors) {
        SCOPED_TRACE(v.standard);
        EXPECT_EQ(CBase64Util::_encodeToBase64(bytesOf(v.text), false), v.standard);
        EXPECT_EQ(CBase64Util::_encodeToBase64(bytesOf(v.text), true), v.webSafe);
        EXPECT_EQ(CBase64Util::encodeToBase64WS(bytesOf(v.text)), v.webSafe);
        EXPECT_EQ(CBase64Util::_decodeFromBase64(v.standard, false), bytesOf(v.text));
        EXPECT_EQ(CBase64Util::decodeFromBase64WS(v.webSafe), bytesOf(v.text));
        // Padded URL-safe text reads too.
        EXPECT_EQ(CBase64Util::decodeFromBase64WS(v.webSafe +
                                                  std::string(v.standard.size() - v.webSafe.size(), '=')),
                  bytesOf(v.text));
    }
    // An absent key means no scrambling, so the results equal plain Base64 of the text.
    EXPECT_EQ(CBase64Util::encodeToBase64(std::nullopt, "abc", false), "YWJj");
    EXPECT_EQ(CBase64Util::encodeToBase64WS(std::nullopt, "abc"), "YWJj");
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, "YWJj"), "abc");
    EXPECT_EQ(CBase64Util::decodeFromBase64(std::nullopt, "57SF54eI", false), "紅燈");
}

// Sizes from 0 to 199 cover each remainder modulo 3 many times, and with it the cases of no, one
// and two padding characters.
TEST(CBase64UtilTest, StandardAndUrlSafeFormsAgreeOnEveryLength) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (std::size_t size = 0; size < 200; ++size) {
        Bytes bytes(size);
        std::generate(bytes.begin(), bytes.end(), [&random] { return static_cast<std::uint8_t>(random()); });
        const std::string standard = *CBase64Util::_encodeToBase64(bytes, false);
        // The URL-safe form is derived here from the standard one, apart from the encoder under
        // test: first the padding goes, then the two characters are replaced.
        std::string expected = standard;
        expected.erase(std::remove(expected.begin(), expected.end(), '='), expected.end());
        std::replace(expected.begin(), expected.end(), '/', '_');
        std::replace(expected.begin(), expected.end(), '+', '-');
        ASSERT_EQ(standard.size() % 4, 0u);
        ASSERT_EQ(*CBase64Util::encodeToBase64WS(bytes), expected);
        ASSERT_EQ(CBase64Util::_decodeFromBase64(standard, false), bytes);
        ASSERT_EQ(CBase64Util::decodeFromBase64WS(expected), bytes);
    }
}

// Padding fills the text up to a multiple of 4, and the flag decides whether "-" and "_" are
// mapped as well. No validity check happens at this step: "a" becomes "a===", which the decoder
// refuses later.
TEST(CBase64UtilTest, WebSafeToBase64PadsThenMapsCharacters) {
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("YQ", true), "YQ==");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("YWI", true), "YWI=");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("YWJj", true), "YWJj");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("a", true), "a===");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("-_8", true), "+/8=");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("-_8", false), "-_8=");
    EXPECT_EQ(CBase64Util::_WebSafeToBase64("", true), "");
    try {
        CBase64Util::_WebSafeToBase64(std::nullopt, true);
        FAIL() << "no error for an absent text";
    } catch (const std::invalid_argument& e) {
        // Only the parameter name is looked for, so the rest of the message may change.
        EXPECT_NE(std::string(e.what()).find("'arg'"), std::string::npos);
    }
    EXPECT_THROW(CBase64Util::decodeFromBase64WS(std::nullopt), std::invalid_argument);
}

TEST(CBase64UtilTest, ByteDecodersRaiseOnTextThatIsNotBase64) {
    // The flag selects the URL-safe reading. The last entry passes its length of 4 explicitly,
    // since a string built from the bare literal would stop at the zero byte.
    const std::pair<std::string, bool> bad[] = {
        {"a", true},          // one more than a multiple of 4: "a===" has three "="
        {"YWJjZ", true},      // the same after a whole block
        {"====", false},      // padding only
        {"Y===", false},      //
        {"YQ=j", false},      // "=" inside the block
        {"YQ==YWJj", false},  // "=" before the last block
        {"YW J", false},      // white space
        {"YWJ\n", false},     //
        {"-_8=", false},      // URL-safe characters in standard Base64
        {"YW\xC3\xA9", false}, {std::string("YW\0j", 4), false},
    };
    for (const auto& [text, webSafe] : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(CBase64Util::_decodeFromBase64(text, webSafe), CEncodingError);
    }
    // The URL-safe reading takes the standard characters as well, as the mapping leaves them alone.
    EXPECT_EQ(CBase64Util::decodeFromBase64WS("+/8"), (Bytes{0xFB, 0xFF}));
    // Standard reading also fills missing padding.
    EXPECT_EQ(CBase64Util::_decodeFromBase64("YWI", false), bytesOf("ab"));
}

TEST(CBase64UtilTest, TextDecoderGivesEmptyTextAndOneErrorLineForBadInput) {
    // The whole captured text is compared, so a second line or a missing one fails the test. The
    // input is refused before the key can matter, and no partly decoded text comes back.
    for (const char* text : {"a", "YWJjZ", "Y===", "YW J", "*"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(CBase64Util::decodeFromBase64WS("key", text), "");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(
            log,
            "CBase64Util.decodeFromBase64: The input is not a valid Base-64 string as it contains a non-base "
            "64 character, more than two padding characters, or an illegal character among the padding "
            "characters.\n");
    }
    testing::internal::CaptureStderr();
    // The standard reading does not map "-" and "_", so a URL-safe text read with the wrong flag
    // ends in the same way as a damaged one.
    EXPECT_EQ(CBase64Util::decodeFromBase64(std::nullopt, "-_8=", false), "");
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

// Absent is kept apart from empty: an absent input gives no result, with or without a key and
// without an error, whereas an empty text encodes to an empty text.
TEST(CBase64UtilTest, AbsentInputsGiveNoResult) {
    EXPECT_EQ(CBase64Util::encodeToBase64("key", std::nullopt, true), std::nullopt);
    EXPECT_EQ(CBase64Util::encodeToBase64WS("key", std::nullopt), std::nullopt);
    EXPECT_EQ(CBase64Util::decodeFromBase64("key", std::nullopt, false), std::nullopt);
    EXPECT_EQ(CBase64Util::decodeFromBase64WS("key", std::nullopt), std::nullopt);
    EXPECT_EQ(CBase64Util::_encodeToBase64(std::nullopt, false), std::nullopt);
    // A default-built CBase64Util::Bytes counts as absent, unlike the byte vector of size 0 used
    // in the length test, which does encode.
    EXPECT_EQ(CBase64Util::encodeToBase64WS(CBase64Util::Bytes()), std::nullopt);
}

// FNV-1a XORs each byte into the hash and then multiplies by a prime, keeping 32 bits. Keyed texts
// depend on these values, so a change here would make stored texts unreadable.
TEST(CBase64UtilTest, KeyHashIsFnv1a32OfTheUtf8Bytes) {
    EXPECT_EQ(CBase64Util::getKeyHash(""), 0x811C9DC5u);
    EXPECT_EQ(CBase64Util::getKeyHash("a"), 0xE40C292Cu);
    EXPECT_EQ(CBase64Util::getKeyHash("foobar"), 0xBF9CF968u);
}

TEST(CBase64UtilTest, KeyScramblesEachByteWithTheHashBytesLittleEndian) {
    // "abc" XOR 2C 29 0C (hash of "a" is E40C292C).
    EXPECT_EQ(CBase64Util::encodeToBase64WS("a", "abc"), "TUtv");
    // Stored values must read back with every build: pin one.
    EXPECT_EQ(CBase64Util::encodeToBase64WS("device-1234PUserName", "Player One"), "vly3j4tC9rmAVQ");
    // The scrambled bytes are the same in both forms; only the padding differs here.
    EXPECT_EQ(CBase64Util::encodeToBase64("device-1234PUserName", "Player One", false), "vly3j4tC9rmAVQ==");
    EXPECT_EQ(CBase64Util::decodeFromBase64WS("device-1234PUserName", "vly3j4tC9rmAVQ"), "Player One");
}

// Runs each key with each text in both forms. XOR undoes itself, so decoding with the same key
// must give back the exact text, including characters of several bytes.
TEST(CBase64UtilTest, KeyedTextsRoundTrip) {
    const std::string texts[] = {"", "a", "12345", "Player One", "紅燈快跑 ✓ 🚗", std::string(1000, 'x')};
    const std::string keys[] = {"k", "device-id|PScore", "鍵"};
    for (const std::string& key : keys) {
        for (const std::string& text : texts) {
            for (const bool webSafe : {false, true}) {
                SCOPED_TRACE(key + " / " + text);
                const std::optional<std::string> encoded = CBase64Util::encodeToBase64(key, text, webSafe);
                // Ends the test if there is no result, before it is dereferenced below.
                ASSERT_TRUE(encoded);
                // An empty text has no bytes to scramble, so its keyed and plain forms are equal
                // and the comparison would fail.
                if (!text.empty()) {
                    EXPECT_NE(*encoded, CBase64Util::encodeToBase64(std::nullopt, text, webSafe));
                }
                EXPECT_EQ(CBase64Util::decodeFromBase64(key, *encoded, webSafe), text);
            }
        }
    }
}

TEST(CBase64UtilTest, EmptyKeyIsNoKeyAndWrongKeyGivesOtherText) {
    EXPECT_EQ(CBase64Util::encodeToBase64WS("", "secret"),
              CBase64Util::encodeToBase64WS(std::nullopt, "secret"));
    EXPECT_EQ(CBase64Util::decodeFromBase64WS("", "c2VjcmV0"), "secret");
    const std::string encoded = *CBase64Util::encodeToBase64WS("right", "secret");
    // A wrong key raises no error and still gives a result, so callers cannot tell from the return
    // value alone that the key did not match.
    const std::optional<std::string> wrong = CBase64Util::decodeFromBase64WS("wrong", encoded);
    ASSERT_TRUE(wrong);
    EXPECT_NE(*wrong, "secret");
}

// Bytes that are not valid UTF-8 become U+FFFD, written EF BF BD, instead of making the call fail.
// FB and FF can never start a sequence and are replaced one by one, while the two bytes of the
// cut-off sequence share a single replacement.
TEST(CBase64UtilTest, DecodedBytesAreReadAsUtf8WithReplacementCharacters) {
    // 0x80 alone, FB FF, and "a" then a cut-off three-byte sequence.
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, "gA"), "\xEF\xBF\xBD");
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, "-_8"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(CBase64Util::decodeFromBase64WS(std::nullopt, "YeeC"), "a\xEF\xBF\xBD");
}

}  // namespace
