/*
 * Stores small pictures in files under a key, reads them back, then damages or blocks those files
 * to see that a read gives nothing rather than a wrong picture. The later tests drive the wrapper
 * that answers from such a file while it is good and runs a maker otherwise, counting how often
 * the maker runs. A fixture gives each test a folder path of its own and a runtime with console
 * output off, whose messages collect in a list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/picture/PictureFile.h"

namespace engine {
namespace {

// Red follows x and green follows y, so swapped axes or shifted rows change the pixels. At the
// largest size used here, 16 by 16, the values end at 15 * 9 = 135 and 15 * 7 = 105 and do not
// wrap.
Picture gradient(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.setPixel(x, y,
                       Color32(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 200, 255));
        }
    }
    return p;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call reads it. The parent folder must exist already.
void replace(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureFileTest : public ::testing::Test {
protected:
    PictureFileTest() {
        mDir = std::filesystem::temp_directory_path() /
               ("rlr-picturefile-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left. The folder is not
        // made here: writing a picture has to create it when it is missing.
        std::filesystem::remove_all(mDir);
        RuntimeOptions o;
        o.logToConsole = false;
        mRuntime = std::make_unique<Runtime>(o);
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType) { mLog.push_back(m); });
    }
    ~PictureFileTest() override {
        // The listener writes into mLog, which as the last member is destroyed first, so the
        // runtime has to go before the members do.
        mRuntime.reset();
        std::filesystem::remove_all(mDir);
    }

    std::filesystem::path mDir;
    std::unique_ptr<Runtime> mRuntime;
    std::vector<std::string> mLog;
};

TEST_F(PictureFileTest, ReadsBackWhatWasWrittenUnderTheSameKeyOnly) {
    const std::filesystem::path file = mDir / "sub" / "a.picture";
    std::string error;
    EXPECT_FALSE(PictureFile::read(file, "k1", error));
    EXPECT_EQ(error, "");  // missing: no complaint
    const Picture p = gradient(13, 7);
    ASSERT_TRUE(PictureFile::write(file, "k1", p, error)) << error;
    const auto back = PictureFile::read(file, "k1", error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 13);
    EXPECT_EQ(back->height(), 7);
    EXPECT_EQ(back->pixels(), p.pixels());
    EXPECT_FALSE(PictureFile::read(file, "k2", error));
    EXPECT_NE(error, "");
    // Nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mDir / "sub"), {}), 1);
}

TEST_F(PictureFileTest, RefusesDamagedFiles) {
    const std::filesystem::path file = mDir / "a.picture";
    std::string error;
    ASSERT_TRUE(PictureFile::write(file, "k", gradient(16, 16), error));
    const std::string good = contents(file);
    std::string flipped = good;
    // One bit changes and the length stays, so only a check of the content can notice it.
    flipped[good.size() / 2] ^= 0x01;
    std::string huge = good;
    huge[16] = '\xff';  // width
    huge[17] = '\xff';
    std::string zero = good;
    std::fill(zero.begin() + 16, zero.begin() + 24, '\0');
    // "another format" swaps the first 13 bytes for 13 others, so the length is right and the
    // start alone is wrong.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut short", good.substr(0, 20)},
        {"pixels cut short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + "x"},
        {"a pixel changed", flipped},
        {"another format", "P6\n16 16\n255\n" + good.substr(13)},
        {"a width beyond the limit", huge},
        {"no width or height", zero},
    };
    for (const auto& c : cases) {
        replace(file, c.bytes);
        EXPECT_FALSE(PictureFile::read(file, "k", error)) << c.what;
        EXPECT_NE(error, "") << c.what;
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(PictureFile::read(file, "k", error));
    EXPECT_NE(error, "");
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // read without a writer: must not wait for one
    EXPECT_FALSE(PictureFile::read(file, "k", error));
    EXPECT_NE(error, "");
}

TEST_F(PictureFileTest, KeepingMakesOncePerKeyAndMakesAgainWhatIsStaleOrDamaged) {
    const std::filesystem::path file = mDir / "kept.picture";
    int made = 0;
    std::string key = "v1";
    const auto generator = PictureFile::keeping(
        file, [&] { return key; },
        [&] {
            ++made;
            // The first making gives 4 + 1 = 5 rows, the second 6 and the third 7, so the height
            // tells a stored picture from a new one.
            return gradient(8, 4 + made);  // each making differs, to tell them apart
        });
    EXPECT_EQ(generator().height(), 5);
    EXPECT_EQ(generator().height(), 5);  // read from the file
    EXPECT_EQ(made, 1);
    // The lambda reads key by reference, so the next call sees v2 and the file kept under v1 is
    // stale.
    key = "v2";
    EXPECT_EQ(generator().height(), 6);
    EXPECT_EQ(generator().height(), 6);
    EXPECT_EQ(made, 2);
    std::string bytes = contents(file);
    bytes.back() ^= 0x10;
    replace(file, bytes);
    mLog.clear();
    EXPECT_EQ(generator().height(), 7);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_NE(mLog[0].find("kept.picture"), std::string::npos) << mLog[0];
    // Still 7 with made at 3: the picture made after the damage was stored again.
    EXPECT_EQ(generator().height(), 7);
    EXPECT_EQ(made, 3);
}

TEST_F(PictureFileTest, KeepingWithoutAKeyOrAPlaceStillGivesThePicture) {
    int made = 0;
    const auto count = [&] {
        ++made;
        return gradient(4, 4);
    };
    const auto unkeyed = PictureFile::keeping(
        mDir / "none.picture", [] { return std::string(); }, count);
    // An empty key turns keeping off: both calls run the maker and no file appears.
    unkeyed();
    unkeyed();
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(std::filesystem::exists(mDir / "none.picture"));
    // The folder's place is taken by a file: nothing can be written, the picture comes all the same.
    std::filesystem::create_directories(mDir);
    replace(mDir / "blocked", "x");
    const auto blocked = PictureFile::keeping(
        mDir / "blocked" / "p.picture", [] { return std::string("k"); }, count);
    mLog.clear();
    EXPECT_EQ(blocked().width(), 4);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(mLog.size(), 1u);
}

}  // namespace
}  // namespace engine
