/*
 * Pins down which texts IsValidEmail accepts, using tables of addresses with their expected
 * verdicts. The rows come in pairs around a limit where possible, so that an accepted form in one
 * table has a near neighbour rejected in another. Further tests cover the length and hyphen limits
 * of the domain's conversion to ASCII, absent and blank input, and the time taken on very long
 * texts.
 */
#include "Assets/Scripts/CUtility/Util/CRegularUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using Assets::Scripts::CUtility::Util::CRegularUtil;

struct EmailCase {
    // A std::string rather than a char pointer, so that a row can hold a NUL inside the text.
    std::string address;
    bool valid;
};

TEST(CRegularUtilTest, AcceptsWellFormedAddresses) {
    // Several rows mark an edge of the rules. The last label may have 2 to 24 characters, so 24
    // pass here and 25 fail in the next test. Parts of an IPv4 literal are limited by digit count
    // and not by value: 999 passes, while 1234 is rejected below. A non-ASCII letter may stand
    // inside the local part, as in andré.x, but not right before the @, as in josé.
    const EmailCase cases[] = {
        // Plain local parts.
        {"david.jones@proseware.com", true},
        {"d.j@server1.proseware.com", true},
        {"jones@ms1.proseware.com", true},
        {"js#internal@proseware.com", true},
        {"j.s@server1.proseware.com", true},
        {"a@b.co", true},
        {"DAVID.JONES@PROSEWARE.COM", true},
        {"a!#$%&'*+/=?^`{}|~-b@example.com", true},
        {"a_b@example.com", true},
        {"a.b.c.d@example.com", true},
        {"9@example.com", true},
        {"andré.x@example.com", true},
        {"j@proseware.com9", true},
        {"a@sub-domain.example.museum", true},
        {"a@b.x-y", true},
        {"a@b." + std::string(24, 'x'), true},
        // Quoted local parts.
        {"\"j\\\"s\\\"\"@proseware.com", true},
        {"\"john doe\"@example.com", true},
        {"\"a\"b\"@example.com", true},
        {"\"a@b\"@example.com", true},
        // IPv4 literals.
        {"j_9@[129.126.118.1]", true},
        {"a@[192.168.0.1]", true},
        {"a@[999.999.999.999]", true},
        // Internationalised domains, checked in their ASCII form.
        {"js@contoso.中国", true},
        {"user@bücher.de", true},
        {"user@BÜCHER.DE", true},
        {"test@例子.廣告", true},
        {"info@straße.de", true},
        {"\"a b\"@bücher.de", true},
        {"user@xn--bcher-kva.de", true},
    };
    for (const EmailCase& c : cases) {
        EXPECT_EQ(CRegularUtil::IsValidEmail(c.address), c.valid) << c.address;
    }
}

TEST(CRegularUtilTest, RejectsMalformedAddresses) {
    // The two rows with a NUL pass their length of 9 explicitly, because construction from a plain
    // literal would stop at the NUL and test a shorter text. In the quoted row with abc, the
    // backslash escapes the second quote, so the quoted part is never closed.
    const EmailCase cases[] = {
        // Local part.
        {"j..s@proseware.com", false},
        {"j.@server1.proseware.com", false},
        {".j@proseware.com", false},
        {"js*@proseware.com", false},
        {"-a@example.com", false},
        {"josé@example.com", false},
        {"用戶@例子.廣告", false},
        {"a b@example.com", false},
        {" a@example.com", false},
        {"a@example.com ", false},
        {"@example.com", false},
        {"\"abc\\\"@example.com", false},
        {"\"\"@example.com", false},
        // Domain.
        {"a@b", false},
        {"a@localhost", false},
        {"a@b.c", false},
        {"a@b.c-", false},
        {"a@b.xy-", false},
        {"a@b." + std::string(25, 'x'), false},
        {"js@proseware..com", false},
        {"a@.example.com", false},
        {"a@-b.com", false},
        {"a@b-.com", false},
        {"a@b_c.com", false},
        {"a@b@c.com", false},
        {"a@", false},
        {"abc", false},
        {"a@192.168.0.1", false},
        {"a@" + std::string(64, 'x') + ".com", false},
        // IPv4 literals.
        {"a@[192.168.0]", false},
        {"a@[1234.1.1.1]", false},
        {"a@[a.b.c.d]", false},
        {"a@[1.2.3.4", false},
        {"a@[1.2.3.4]x", false},
        // Domains that do not convert.
        {"a@☃.com", false},
        {"a@b\xff.com", false},
        // Line breaks and NULs.
        {"a@b.com\n", false},
        {"a@b.com\nc@d.com", false},
        {std::string("a@b.com\0x", 9), false},
        {std::string("a\0b@c.com", 9), false},
    };
    for (const EmailCase& c : cases) {
        EXPECT_EQ(CRegularUtil::IsValidEmail(c.address), c.valid) << c.address;
    }
}

// The domain's conversion decides at its limits: labels of 63 characters, domains of 253, hyphens,
// A-labels in any case.
TEST(CRegularUtilTest, TheDomainsConversionDecidesAtItsLimits) {
    const std::string x63(63, 'x');
    // Three labels of 63 characters, each followed by a dot, make 192 characters. Adding 57 and
    // the 4 of \".com\" gives exactly 253, which passes; 58 gives 254, which fails.
    const std::string three = x63 + "." + x63 + "." + x63 + ".";
    // Hyphens are refused at the end of a label and in its third and fourth places together, as in
    // ab--cd, unless the label is a valid A-label. The prefix alone is not enough: xn--abc is
    // rejected, while XN--BCHER-KVA passes in capitals. An empty label fails too, even after a
    // final dot.
    const EmailCase cases[] = {
        {"a@" + x63 + ".com", true},
        {"a@" + three + std::string(57, 'x') + ".com", true},  // a domain of 253 characters
        {"a@" + three + std::string(58, 'x') + ".com", false},
        {"a@ab--cd.com", false},
        {"a@a--.com", false},
        {"a@B-C.D-E.COM", true},
        {"a@XN--BCHER-KVA.DE", true},
        {"a@xn--abc.de", false},
        {"a@b.com.", false},
        {"a@b..com", false},
        {"a@b@", false},
    };
    for (const EmailCase& c : cases) {
        EXPECT_EQ(CRegularUtil::IsValidEmail(c.address), c.valid) << c.address;
    }
}

TEST(CRegularUtilTest, AbsentEmptyAndWhiteSpaceTextsAreNotAddresses) {
    EXPECT_FALSE(CRegularUtil::IsValidEmail(std::nullopt));
    // The last two texts use spaces outside ASCII: the ideographic space, the no-break space and
    // the em space.
    for (const char* text : {"", " ", "\t\r\n", "\u3000", "\u00a0 \u2003"}) {
        EXPECT_FALSE(CRegularUtil::IsValidEmail(text)) << text;
    }
}

TEST(CRegularUtilTest, LongTextsAreCheckedInBoundedTime) {
    const auto start = std::chrono::steady_clock::now();
    // A long run that fails at its last character is the costly case for a matcher that
    // backtracks, since it may retry every split of the run before giving up. The inputs below
    // repeat this with dots, @ signs, quotes and hyphenated labels.
    EXPECT_FALSE(CRegularUtil::IsValidEmail("a@" + std::string(100000, 'a') + "!"));
    EXPECT_FALSE(
        CRegularUtil::IsValidEmail("a@" + std::string(50000, 'a') + "." + std::string(50000, 'a') + "!"));
    EXPECT_FALSE(CRegularUtil::IsValidEmail(std::string(100000, '@') + "\nx"));
    EXPECT_FALSE(CRegularUtil::IsValidEmail("\"" + std::string(100000, '"') + "@a"));
    std::string labels;
    for (int i = 0; i < 20000; ++i) {
        labels += "a-b.";
    }
    EXPECT_FALSE(CRegularUtil::IsValidEmail("x@" + labels + "!"));
    // A long local part is still an address (the domain's own length is limited by its conversion).
    EXPECT_TRUE(CRegularUtil::IsValidEmail(std::string(100000, 'a') + "@example.com"));
    EXPECT_TRUE(CRegularUtil::IsValidEmail("\"" + std::string(100000, 'a') + "\"@example.com"));
    // One budget of two seconds covers all seven checks together. The steady clock keeps changes
    // to the system time out of the measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
