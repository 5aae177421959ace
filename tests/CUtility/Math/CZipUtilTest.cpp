/*
 * Checks that CZipUtil writes and reads gzip streams, refuses damaged ones, obeys a size limit and
 * wraps the result in URL-safe Base64. To measure memory as well, the global operator new and
 * delete are replaced by versions that keep a running total and a peak in two atomics. The memory
 * test resets the peak, runs one call and reads the peak back. One test also exchanges files with
 * the gzip program of the machine and is skipped when there is none.
 */
#include "Assets/Scripts/CUtility/Math/CZipUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"

// Every allocation through operator new is counted, so that a test can see the most held at once.
namespace {
// Sum of the sizes asked for by the blocks now alive, without their headers.
std::atomic<std::size_t> gHeld{0};
// Highest value gHeld has reached since peakBytesDuring last reset it.
std::atomic<std::size_t> gPeak{0};
// Room in front of each block for its size. Using the strictest ordinary alignment as the width
// keeps the pointer handed out as well aligned as the one malloc returned.
constexpr std::size_t HeaderBytes = alignof(std::max_align_t);

// Takes a block that is one header longer, stores the requested size at its start and hands out
// the address behind the header. countedDelete relies on this layout, so the two must change
// together.
void* countedNew(std::size_t pSize) {
    void* block = std::malloc(pSize + HeaderBytes);
    if (block == nullptr) {
        // A plain operator new may not return null; it has to throw.
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = pSize;
    // fetch_add gives the total from before the addition, so the size is added once more to get
    // the new one.
    const std::size_t held = gHeld.fetch_add(pSize) + pSize;
    std::size_t peak = gPeak.load();
    // Raises the peak without a lock. When the exchange fails, peak is reloaded with the current
    // value, so the loop ends once this total is stored or another thread has stored one at least
    // as high.
    while (held > peak && !gPeak.compare_exchange_weak(peak, held)) {
    }
    return static_cast<char*>(block) + HeaderBytes;
}

// Steps back over the header to the address malloc gave, since free accepts no other. The size
// must be read before the block is freed. Deleting null is allowed and changes nothing.
void countedDelete(void* pBlock) noexcept {
    if (pBlock != nullptr) {
        void* block = static_cast<char*>(pBlock) - HeaderBytes;
        gHeld.fetch_sub(*static_cast<std::size_t*>(block));
        std::free(block);
    }
}
}  // namespace

// These replacements hold for the whole program, not just for this test. The plain, array and
// sized forms all go through the same pair of functions, so each block released here has the
// header that countedDelete expects.
void* operator new(std::size_t pSize) {
    return countedNew(pSize);
}
void* operator new[](std::size_t pSize) {
    return countedNew(pSize);
}
void operator delete(void* pBlock) noexcept {
    countedDelete(pBlock);
}
void operator delete[](void* pBlock) noexcept {
    countedDelete(pBlock);
}
// The size the compiler passes is not needed, because the header already holds it.
void operator delete(void* pBlock, std::size_t) noexcept {
    countedDelete(pBlock);
}
void operator delete[](void* pBlock, std::size_t) noexcept {
    countedDelete(pBlock);
}

namespace {

using Assets::Scripts::CUtility::Math::CEncodingError;
using Assets::Scripts::CUtility::Math::CZipUtil;

std::string textOf(const Bytes& pBytes) {
    return std::string(pBytes.begin(), pBytes.end());
}

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, so they exercise
// the case where the stream is no smaller than the data.
Bytes randomBytes(std::size_t pSize) {
    std::mt19937 random(11);
    Bytes bytes(pSize);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

// Repetitive text of 5000 lines, with multi-byte characters in each, that must shrink to less than
// a quarter when compressed.
std::string sampleText() {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += "line " + std::to_string(i) + ": police car " + std::to_string(i % 17) + " 紅燈\n";
    }
    return text;
}

// "Red Light Run\n" as written by gzip -9, with the file name "rlr.txt" in the header.
const Bytes GzipWithName = {0x1f, 0x8b, 0x08, 0x08, 0x60, 0x26, 0x2b, 0x6b, 0x02, 0x03, 0x72,
                            0x6c, 0x72, 0x2e, 0x74, 0x78, 0x74, 0x00, 0x0b, 0x4a, 0x4d, 0x51,
                            0xf0, 0xc9, 0x4c, 0xcf, 0x28, 0x51, 0x08, 0x2a, 0xcd, 0xe3, 0x02,
                            0x00, 0x9d, 0x1e, 0x1c, 0xc6, 0x0e, 0x00, 0x00, 0x00};
// Two members, "abc" and "def", as `gzip -c >>` appends them.
const Bytes GzipTwoMembers = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x4b, 0x4c,
                              0x4a, 0x06, 0x00, 0xc2, 0x41, 0x24, 0x35, 0x03, 0x00, 0x00, 0x00, 0x1f,
                              0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x4b, 0x49, 0x4d,
                              0x03, 0x00, 0x61, 0xe1, 0xc4, 0x0c, 0x03, 0x00, 0x00, 0x00};

TEST(CZipUtilTest, CompressWritesGzipThatRoundTrips) {
    for (const Bytes& data : {Bytes(), bytesOf("a"), bytesOf(sampleText()), randomBytes(70000)}) {
        const Bytes zipped = CZipUtil::compress(data);
        // A gzip stream has a 10-byte header and an 8-byte trailer, so 18 is the least possible
        // size. The assertion also guards the index reads below.
        ASSERT_GE(zipped.size(), 18u);
        EXPECT_EQ(zipped[0], 0x1f);
        EXPECT_EQ(zipped[1], 0x8b);
        EXPECT_EQ(zipped[2], 0x08);  // deflate
        EXPECT_EQ(CZipUtil::uncompress(zipped), data);
    }
    EXPECT_LT(CZipUtil::compress(bytesOf(sampleText())).size(), sampleText().size() / 4);
}

TEST(CZipUtilTest, ReadsStreamsThatGzipWrote) {
    // The first stream has a file name that must be skipped before the packed data. The second
    // requires the reader to go on after the first trailer and join the output of both members.
    EXPECT_EQ(textOf(CZipUtil::uncompress(GzipWithName)), "Red Light Run\n");
    EXPECT_EQ(textOf(CZipUtil::uncompress(GzipTwoMembers)), "abcdef");
}

// The system's gzip reads what compress writes, and compress's reader takes what gzip writes.
TEST(CZipUtilTest, AgreesWithTheSystemGzip) {
    if (std::system("gzip --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no gzip on this machine";
    }
    TempFolder folder;
    const std::string text = sampleText();
    for (const Bytes& data : {Bytes(), bytesOf(text)}) {
        const Bytes zipped = CZipUtil::compress(data);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before gzip opens the file.
        std::ofstream(folder.str("ours.gz"), std::ios::binary)
            .write(reinterpret_cast<const char*>(zipped.data()), static_cast<std::streamsize>(zipped.size()));
        ASSERT_EQ(std::system(
                      ("gzip -d -c '" + folder.str("ours.gz") + "' > '" + folder.str("ours") + "'").c_str()),
                  0);
        EXPECT_EQ(TempFolder::read(folder.path() / "ours"), textOf(data));
    }
    std::ofstream(folder.str("theirs"), std::ios::binary) << text;
    ASSERT_EQ(std::system(
                  ("gzip -9 -c '" + folder.str("theirs") + "' > '" + folder.str("theirs.gz") + "'").c_str()),
              0);
    EXPECT_EQ(textOf(CZipUtil::uncompress(bytesOf(TempFolder::read(folder.path() / "theirs.gz")))), text);
}

TEST(CZipUtilTest, UncompressRaisesForBytesThatAreNoWholeGzipStream) {
    const Bytes good = CZipUtil::compress(bytesOf(sampleText()));
    Bytes badCrc = good;
    // The trailer is four bytes of CRC followed by four bytes of length, low byte first. Index
    // size - 6 therefore lies in the CRC, and size - 2 below lies in the length. One changed bit
    // in either must be noticed although the packed data is intact.
    badCrc[badCrc.size() - 6] ^= 1;
    Bytes badLength = good;
    badLength[badLength.size() - 2] ^= 1;
    Bytes trailing = good;
    trailing.push_back('x');
    // Each row breaks one thing: the format, the header, the packed data, the trailer, a checksum,
    // the length, or the rule that nothing may follow the last member.
    const Bytes cases[] = {
        bytesOf("not gzip at all"),
        {0x78, 0x9c, 0x4b, 0x4c, 0x4a, 0x06, 0x00, 0x02, 0x4d, 0x01, 0x27},  // zlib, not gzip
        {0x1f, 0x8b},                                                        // header cut off
        Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
        Bytes(good.begin(), good.end() - 1),  // trailer cut off
        badCrc,
        badLength,
        trailing,
    };
    for (const Bytes& data : cases) {
        EXPECT_THROW(CZipUtil::uncompress(data), CEncodingError);
    }
    // No bytes are no gzip stream either.
    try {
        CZipUtil::uncompress(Bytes());
        FAIL() << "no bytes unpacked without an error";
    } catch (const CEncodingError& e) {
        EXPECT_STREQ(e.what(), "The data is not a valid gzip stream: there are no bytes.");
    }
}

TEST(CZipUtilTest, UncompressStopsAtTheLimit) {
    // 16 MiB of zeros pack into about 16 KiB.
    const Bytes bomb = CZipUtil::compress(Bytes(std::size_t{16} << 20, 0));
    ASSERT_LT(bomb.size(), 40000u);
    try {
        // The limit is 1048576 bytes and the data is sixteen times that, so the call has to fail
        // while unpacking a stream of under 40000 bytes.
        CZipUtil::uncompress(bomb, 1 << 20);
        FAIL() << "the limit was not enforced";
    } catch (const CEncodingError& e) {
        EXPECT_STREQ(e.what(), "The uncompressed data is larger than the limit of 1048576 bytes.");
    }
    const Bytes exact = CZipUtil::compress(Bytes(5000, 'z'));
    // The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999.
    EXPECT_EQ(CZipUtil::uncompress(exact, 5000).size(), 5000u);
    EXPECT_THROW(CZipUtil::uncompress(exact, 4999), CEncodingError);
    // Without an explicit limit, the default must leave room for these 16 MiB.
    EXPECT_EQ(CZipUtil::uncompress(bomb).size(), std::size_t{16} << 20);
}

// The most the process held through operator new while pRun ran, beyond what it held before.
template <class Run>
std::size_t peakBytesDuring(Run pRun) {
    // The peak is first lowered to the present total so that earlier, higher peaks do not count.
    // With 1000 bytes held before and a highest total of 5000, the result is 4000. Allocations by
    // other threads would be counted too, while memory taken straight from malloc is not seen.
    const std::size_t before = gHeld.load();
    gPeak.store(before);
    pRun();
    return gPeak.load() - before;
}

// Overwrites the length in the last four bytes, low byte first: 1000 is 0x3E8 and is written as E8
// 03 00 00. The stream comes in by value, so the caller's copy stays intact. It must hold at least
// four bytes.
Bytes withTrailerSize(Bytes pZipped, std::uint32_t pSize) {
    for (int i = 0; i < 4; ++i) {
        pZipped[pZipped.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(pSize >> (8 * i));
    }
    return pZipped;
}

// The output never grows by copying: what uncompress holds stays within the limit and its 64 KiB of
// scratch, whether the stream fits, passes the limit, lies in its trailer or has several members.
TEST(CZipUtilTest, UncompressHoldsAtMostTheLimitAndItsScratch) {
    constexpr std::size_t Limit = std::size_t{8} << 20;
    constexpr std::size_t Slack = std::size_t{256} << 10;
    const Bytes fits = CZipUtil::compress(Bytes(Limit - 100, 7));
    const Bytes past = CZipUtil::compress(Bytes(Limit * 4, 0));
    // The joined stream unpacks to Limit - 100 + 3 = Limit - 97 bytes, while its last trailer
    // speaks of only 3. The length at the end therefore cannot be taken as the size of the whole
    // output.
    Bytes members = CZipUtil::compress(Bytes(Limit - 100, 1));
    const Bytes small = CZipUtil::compress(bytesOf("abc"));
    members.insert(members.end(), small.begin(), small.end());
    struct Case {
        const char* name;
        Bytes zipped;
        std::size_t size;  // 0: passes the limit
        std::size_t most;
    };
    // A stream whose trailer admits to being too large must fail within Slack, before room for the
    // output is taken, and so must one that claims only 1000 bytes. A claim of Limit - 1 is
    // believable, so there the full output may be allocated before the failure. The row that fits
    // leaves just 100 bytes beyond its output.
    const Case cases[] = {
        {"fits", fits, Limit - 100, Limit},
        {"passes the limit", past, 0, Slack},
        {"trailer understates", withTrailerSize(past, 1000), 0, Slack},
        {"trailer just under the limit", withTrailerSize(past, Limit - 1), 0, Limit + Slack},
        {"two members", members, Limit - 97, Limit + Slack},
    };
    for (const Case& item : cases) {
        std::size_t size = 0;
        bool failed = false;
        // Only the size leaves the lambda. The unpacked bytes are released inside it, but the peak
        // has already recorded them.
        const std::size_t peak = peakBytesDuring([&] {
            try {
                size = CZipUtil::uncompress(item.zipped, Limit).size();
            } catch (const CEncodingError&) {
                failed = true;
            }
        });
        // An expected size of 0 marks the rows that must fail. A throw leaves size at 0 as well,
        // so the next check holds for both kinds of row.
        EXPECT_EQ(failed, item.size == 0) << item.name;
        EXPECT_EQ(size, item.size) << item.name;
        EXPECT_LE(peak, item.most) << item.name;
    }
}

TEST(CZipUtilTest, Base64WrappersRoundTripInUrlSafeForm) {
    const std::string text = sampleText();
    const std::optional<std::string> packed = CZipUtil::compressStringAndEncodeBase64WS(text);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->find_first_of("+/="), std::string::npos);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(*packed), text);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(*packed), bytesOf(text));

    const Bytes data = randomBytes(3000);
    const std::optional<std::string> packedBytes = CZipUtil::compressBytesAndEncodeBase64WS(data);
    ASSERT_TRUE(packedBytes);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(*packedBytes), data);

    // An empty text still packs into a complete gzip stream and comes back empty. An empty packed
    // text holds no stream at all, so the call after this one raises.
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(*CZipUtil::compressStringAndEncodeBase64WS("")),
              "");
    EXPECT_THROW(CZipUtil::decodeBase64WS_AndUncompressToString(""), CEncodingError);
    // Bytes that are not UTF-8 come out as replacement characters.
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(
                  *CZipUtil::compressBytesAndEncodeBase64WS(Bytes{'a', 0xFF})),
              "a\xEF\xBF\xBD");
}

TEST(CZipUtilTest, Base64WrappersPassAbsenceAndRaiseOnBadInput) {
    // An absent value goes through all four wrappers as an absent value, which keeps it apart from
    // an empty text and from bad input, which raises.
    EXPECT_EQ(CZipUtil::compressBytesAndEncodeBase64WS(std::nullopt), std::nullopt);
    EXPECT_EQ(CZipUtil::compressStringAndEncodeBase64WS(std::nullopt), std::nullopt);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToBytes(std::nullopt), std::nullopt);
    EXPECT_EQ(CZipUtil::decodeBase64WS_AndUncompressToString(std::nullopt), std::nullopt);
    EXPECT_THROW(CZipUtil::decodeBase64WS_AndUncompressToBytes("a"), CEncodingError);          // not Base64
    EXPECT_THROW(CZipUtil::decodeBase64WS_AndUncompressToBytes("YWJj"), CEncodingError);       // not gzip
    EXPECT_THROW(CZipUtil::decodeBase64WS_AndUncompressToString("H4sIAAAA"), CEncodingError);  // cut short
}

}  // namespace
