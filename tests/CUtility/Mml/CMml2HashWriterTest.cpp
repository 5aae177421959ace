/*
 * Checks the text that CMml2HashWriter builds, first against literal strings and then by reading
 * it back with CMml2HashReader. The writer appends one entry for each call, and its text can be
 * taken at any time. Since it escapes nothing, the random test draws only keys and values that
 * survive the trip.
 */
#include "Assets/Scripts/CUtility/Mml/CMml2HashWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"

using Assets::Scripts::CUtility::Mml::CMml2HashReader;
using Assets::Scripts::CUtility::Mml::CMml2HashWriter;

namespace {

TEST(CMml2HashWriter, WritesOneEntryPerLine) {
    CMml2HashWriter writer;
    writer.addKeyValue("k", "v");
    writer.addKeyValue("n", "");
    EXPECT_EQ(writer.getMml2String(), "k<:>v<;>\r\nn<:><;>\r\n");
}

TEST(CMml2HashWriter, AbsentKeyOrValueIsTheEmptyTextAndNothingIsEscaped) {
    CMml2HashWriter writer;
    writer.addKeyValue(std::nullopt, "v");
    writer.addKeyValue("k", std::nullopt);
    writer.addKeyValue("a<:>b", "c<;>\n");
    // The third entry shows the cost of writing raw text: its key contains a delimiter, so a
    // reader would see three parts instead of a key and a value.
    EXPECT_EQ(writer.getMml2String(), "<:>v<;>\r\nk<:><;>\r\na<:>b<:>c<;>\n<;>\r\n");
}

TEST(CMml2HashWriter, TakingTheTextKeepsTheWriterGoing) {
    CMml2HashWriter writer;
    writer.addKeyValue("a", "1");
    EXPECT_EQ(writer.getMml2String(), "a<:>1<;>\r\n");
    writer.addKeyValue("b", "2");
    // Taking the text does not clear it, so the second result begins with the first.
    EXPECT_EQ(writer.getMml2String(), "a<:>1<;>\r\nb<:>2<;>\r\n");
}

// Random keys and values, heavy in delimiter characters, CR and multi-byte text. Any that break
// the read-back conditions (an empty key; "<:>", "<;>", CR LF or LF inside) are drawn again.
class RandomText {
public:
    explicit RandomText(unsigned pSeed) : mRandom(pSeed) {}

    // Joins random pieces and starts over until the text can be read back. The checks have to look
    // at the joined text, because "<", ":" and ">" are harmless alone but form a delimiter side by
    // side. Refusing LF covers CR LF as well, while a lone CR may stay because the reader keeps
    // it.
    std::string draw(bool pMayBeEmpty) {
        static const std::vector<std::string> kPieces = {"<",  ":", ";", ">", "!",   "\r", "\n", " ",
                                                         "\t", "a", "Z", "0", "$%&", "中", "é",  "<!List>"};
        std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
        // Counts pieces, not bytes; a piece can be several bytes long.
        std::uniform_int_distribution<int> length(pMayBeEmpty ? 0 : 1, 10);
        while (true) {
            std::string text;
            for (int i = length(mRandom); i > 0; --i) {
                text += kPieces[pick(mRandom)];
            }
            if ((pMayBeEmpty || !text.empty()) && text.find("<:>") == std::string::npos &&
                text.find("<;>") == std::string::npos && text.find('\n') == std::string::npos) {
                return text;
            }
        }
    }

    // The upper bound is included, so count(4) gives one of five values.
    int count(int pMax) { return std::uniform_int_distribution<int>(0, pMax)(mRandom); }

private:
    std::mt19937 mRandom;
};

TEST(CMml2HashWriter, WrittenTextsReadBackToTheSameEntries) {
    RandomText random(7331);
    for (int round = 0; round < 3000; ++round) {
        CMml2HashWriter writer;
        std::map<std::string, std::string> expected;
        // Keys used so far, from which about one entry in five picks again. The list must be known
        // to be non-empty before an index is drawn, or the range would end at -1.
        std::vector<std::string> keys;
        for (int i = random.count(8); i > 0; --i) {
            // now and then a key again: the later entry wins
            std::string key =
                !keys.empty() && random.count(4) == 0
                    ? keys[static_cast<std::size_t>(random.count(static_cast<int>(keys.size()) - 1))]
                    : random.draw(false);
            std::string value = random.draw(true);
            writer.addKeyValue(key, value);
            // Assignment overwrites an earlier value for the same key, just as the reader lets the
            // later entry win.
            expected[key] = value;
            keys.push_back(key);
        }
        const std::string text = writer.getMml2String();
        const CMml2HashReader reader(text);
        const std::map<std::string, std::string> read(reader.getHashMap().begin(), reader.getHashMap().end());
        ASSERT_EQ(read, expected) << testing::PrintToString(text);
    }
}

}  // namespace
