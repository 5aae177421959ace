/*
 * Draws the pictures of ArtTable.h onto one sheet and turns its sounds into WAV files, so that a
 * person can look at and listen to the game's art. Both tests register the art first, then make
 * the table's entries by name. Environment variables say where the output goes. Without them the
 * tests end as skipped, though the first has by then made and drawn every picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ArtTable.h"
#include "Assets/Art/GameArt.h"
#include "PngWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"
#include "engine/sdl/audio/AudioClips.h"

// Lays every picture out on one checkered sheet. Writes it where ART_SHEET names:
//   ART_SHEET=/tmp/art-sheet.png build/<dir>/tests/game_art_tests --gtest_filter=ArtSheet.*
TEST(ArtSheet, LaysOutEveryPicture) {
    GameArt::registerAll();
    engine::RuntimeOptions options;
    options.logToConsole = false;
    // Stays alive to the end of the test, because the title pictures need its fonts when they are
    // made.
    const engine::Runtime runtime(options);
    const int sheetWidth = 1600;
    const int gap = 12;
    // Place cells in rows.
    struct Cell {
        engine::Picture picture;
        int x;
        int y;
    };
    std::vector<Cell> cells;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    for (const PictureCase& c : pictureCases()) {
        engine::Picture p = engine::Pictures::make(c.name);
        // A picture that would not leave a gap at the right edge starts a new row below the
        // tallest picture of this one. At the table's sizes the first twelve pictures bring x to
        // 1532; the next is 112 wide and would need 1656, so it goes to x 12, y 12 + 256 + 12 =
        // 280.
        if (x + p.width() + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cells.push_back({std::move(p), x, y});
        // p has been moved from, so the size is read from the stored cell.
        x += cells.back().picture.width() + gap;
        rowHeight = std::max(rowHeight, cells.back().picture.height());
    }
    engine::Picture sheet(sheetWidth, y + rowHeight + gap);
    for (int yy = 0; yy < sheet.height(); ++yy) {
        for (int xx = 0; xx < sheet.width(); ++xx) {
            const bool dark = ((xx / 16) + (yy / 16)) % 2 == 0;
            const std::uint8_t v = dark ? 92 : 120;
            sheet.setPixel(xx, yy, engine::Color32(v, v, static_cast<std::uint8_t>(v + 8), 255));
        }
    }
    engine::Canvas2D canvas(sheet);
    for (const Cell& c : cells) {
        canvas.drawPicture(c.picture, c.x, c.y);
    }
    EXPECT_EQ(cells.size(), pictureCases().size());
    const char* path = std::getenv("ART_SHEET");
    if (path == nullptr) {
        GTEST_SKIP() << "set ART_SHEET to a file name to write the sheet";
    }
    EXPECT_TRUE(writePng(sheet, path));
    // ART_SHEET_ZOOM="x y w h k": also writes that part of the sheet k times larger beside it.
    if (const char* zoom = std::getenv("ART_SHEET_ZOOM")) {
        int zx = 0;
        int zy = 0;
        int zw = 0;
        int zh = 0;
        int k = 1;
        // All five numbers must parse, or no enlarged part is written. "100 50 40 30 4" gives a
        // 160 x 120 picture, whose pixel (7, 5) is sheet pixel (101, 51).
        if (std::sscanf(zoom, "%d %d %d %d %d", &zx, &zy, &zw, &zh, &k) == 5 && zw > 0 && zh > 0 && k > 0 &&
            k <= 8) {
            engine::Picture big(zw * k, zh * k);
            for (int yy = 0; yy < big.height(); ++yy) {
                for (int xx = 0; xx < big.width(); ++xx) {
                    big.setPixel(xx, yy, sheet.pixel(zx + xx / k, zy + yy / k));
                }
            }
            EXPECT_TRUE(writePng(big, std::string(path) + ".zoom.png"));
        }
    }
}

// Writes every sound as a 16-bit WAV file into the folder ART_SOUND_DIR names, to listen to:
//   ART_SOUND_DIR=/tmp/art-sounds build/<dir>/tests/game_art_tests --gtest_filter=ArtSheet.*
TEST(ArtSheet, WritesEverySoundToListenTo) {
    GameArt::registerAll();
    const char* dir = std::getenv("ART_SOUND_DIR");
    if (dir == nullptr) {
        GTEST_SKIP() << "set ART_SOUND_DIR to a folder to write the sounds";
    }
    for (const SoundCase& c : soundCases()) {
        const auto clip = engine::AudioClips::make(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        std::string file = c.name;
        // A slash in the name would be taken for a subfolder, which the file stream does not
        // create.
        std::replace(file.begin(), file.end(), '/', '_');
        EXPECT_TRUE(writeWav(clip->samples(), clip->channels(), clip->frequency(),
                             std::string(dir) + "/" + file + ".wav"))
            << c.name;
    }
}
