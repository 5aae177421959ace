#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Art/GameArt.h"
#include "Assets/Art/TitlePictures.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

// The program keeps the titles it drew in its data folder: a later start reads the very pixels
// drawn, and a damaged copy is drawn again.
TEST(TitleCopies, AreReadBackAsDrawnAndDrawnAgainWhenDamaged) {
    GameArt::registerAll();
    engine::RuntimeOptions options;
    options.logToConsole = false;
    const engine::Runtime runtime(options);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rlr-titlecopies-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const engine::Picture drawn = engine::Pictures::make(ArtNames::kTitleJapanese);

    GameArt::keepCopiesIn(folder);
    EXPECT_EQ(engine::Pictures::make(ArtNames::kTitleJapanese).pixels(), drawn.pixels());
    const std::filesystem::path file = folder / "Title_jp.picture";
    ASSERT_TRUE(std::filesystem::exists(file));
    TitlePictures::keepCopiesIn(folder);  // as a new start: nothing made yet
    EXPECT_EQ(engine::Pictures::make(ArtNames::kTitleJapanese).pixels(), drawn.pixels());

    {
        std::fstream damage(file, std::ios::binary | std::ios::in | std::ios::out);
        damage.seekp(1000);
        damage.put('\x5a');
    }
    TitlePictures::keepCopiesIn(folder);
    EXPECT_EQ(engine::Pictures::make(ArtNames::kTitleJapanese).pixels(), drawn.pixels());
    EXPECT_EQ(std::filesystem::file_size(file), 32u + drawn.pixels().size());

    TitlePictures::registerAll();
    std::filesystem::remove_all(folder);
}
