#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Assets/Art/ArtNames.h"
#include "Assets/Art/GameArt.h"
#include "PngWriter.h"
#include "engine/core/Runtime.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

namespace {

using Matrix = std::array<float, 9>;

// How a picture looks to a viewer: a matrix on linear RGB (Machado, Oliveira and Fernandes 2009, full
// severity), or none for normal sight.
struct Sight {
    const char* name;
    Matrix matrix;
};
const Sight kSights[] = {
    {"normal", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f}},
    {"deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f}},
    {"tritanopia",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f}},
    {"achromatopsia", {0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f}},
};

// The road under the items, and the size every picture is seen at: half its pixels, as on a phone.
constexpr float kRoad[3] = {0.23f, 0.245f, 0.26f};
constexpr int kCell = 80;

float toLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct Lab {
    float l;
    float a;
    float b;
};

Lab toLab(const std::array<float, 3>& pLinear) {
    const float x = (0.4124f * pLinear[0] + 0.3576f * pLinear[1] + 0.1805f * pLinear[2]) / 0.9505f;
    const float y = 0.2126f * pLinear[0] + 0.7152f * pLinear[1] + 0.0722f * pLinear[2];
    const float z = (0.0193f * pLinear[0] + 0.1192f * pLinear[1] + 0.9505f * pLinear[2]) / 1.089f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// A picture seen by a viewer: kCell x kCell colours (linear RGB), the picture halved and centred
// on the road, and where the picture covers it.
struct Seen {
    std::vector<std::array<float, 3>> colours;
    std::vector<bool> covered;
};

Seen see(const engine::Picture& pPicture, const Matrix& pSight) {
    Seen seen;
    seen.colours.resize(kCell * kCell);
    seen.covered.resize(kCell * kCell);
    const int w = pPicture.width() / 2;
    const int h = pPicture.height() / 2;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            // Each cell pixel is the mean of the 2 x 2 picture pixels under it, over the road.
            const int px = x - (kCell - w) / 2;
            const int py = y - (kCell - h) / 2;
            std::array<float, 3> colour{toLinear(kRoad[0]), toLinear(kRoad[1]), toLinear(kRoad[2])};
            float coverage = 0.0f;
            if (px >= 0 && py >= 0 && px < w && py < h) {
                std::array<float, 3> sum{};
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const engine::Color32 c = pPicture.pixel(2 * px + dx, 2 * py + dy);
                        const float alpha = static_cast<float>(c.a) / 255.0f;
                        const float channels[3] = {static_cast<float>(c.r), static_cast<float>(c.g),
                                                   static_cast<float>(c.b)};
                        for (int i = 0; i < 3; ++i) {
                            sum[i] +=
                                toLinear(channels[i] / 255.0f) * alpha + toLinear(kRoad[i]) * (1.0f - alpha);
                        }
                        coverage += alpha / 4.0f;
                    }
                }
                for (int i = 0; i < 3; ++i) {
                    colour[i] = sum[i] / 4.0f;
                }
            }
            std::array<float, 3> sighted{};
            for (int i = 0; i < 3; ++i) {
                sighted[i] = std::clamp(
                    pSight[3 * i] * colour[0] + pSight[3 * i + 1] * colour[1] + pSight[3 * i + 2] * colour[2],
                    0.0f, 1.0f);
            }
            seen.colours[static_cast<std::size_t>(y * kCell + x)] = sighted;
            seen.covered[static_cast<std::size_t>(y * kCell + x)] = coverage > 0.1f;
        }
    }
    return seen;
}

// How far apart two pictures look: the mean colour difference (CIE76) over the pixels either covers.
float difference(const Seen& pA, const Seen& pB) {
    double sum = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < pA.colours.size(); ++i) {
        if (!pA.covered[i] && !pB.covered[i]) {
            continue;
        }
        const Lab a = toLab(pA.colours[i]);
        const Lab b = toLab(pB.colours[i]);
        sum += std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
        ++count;
    }
    return count > 0 ? static_cast<float>(sum / count) : 0.0f;
}

// The kinds a player tells apart at a glance: what lies on the road, what drives on it and what the
// bosses shoot; and the screen-edge markers of those out of sight.
const std::vector<std::vector<const char*>> kGroups = {
    {ArtNames::kPoint, ArtNames::kShieldBonus, ArtNames::kBall, ArtNames::kBanana, ArtNames::kBox,
     ArtNames::kTrash0, ArtNames::kRoadBomb, ArtNames::kPoliceBody, ArtNames::kMissile, ArtNames::kBossBullet,
     ArtNames::kFallBomb, ArtNames::kHelicopterRocket},
    {ArtNames::kMarkerPolice, ArtNames::kMarkerMissile, ArtNames::kMarkerPoint, ArtNames::kMarkerBonus,
     ArtNames::kMarkerBoss},
};

// The least mean colour difference between two kinds: clearly apart at a glance (2.3 is just
// noticeable).
constexpr float kLeastDifference = 12.0f;

// The groups' pictures as each viewer sees them, a row per viewer and a block per group, written
// where RLR_SIGHT_SHEET names:
//   RLR_SIGHT_SHEET=docs/items-by-sight.png build/default/tests/game_art_tests
//   --gtest_filter='ColourBlindness*'
void writeSheet(const std::vector<std::vector<std::vector<Seen>>>& pSeen, const char* pFile) {
    std::size_t columns = 0;
    for (const auto& group : kGroups) {
        columns += group.size();
    }
    engine::Picture sheet(static_cast<int>(columns) * kCell, static_cast<int>(std::size(kSights)) * kCell);
    const auto toByte = [](float linear) {
        const float c =
            linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
        return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    int column = 0;
    for (const auto& group : pSeen) {
        for (std::size_t sight = 0; sight < group.size(); ++sight) {
            for (std::size_t kind = 0; kind < group[sight].size(); ++kind) {
                const Seen& seen = group[sight][kind];
                for (int i = 0; i < kCell * kCell; ++i) {
                    const auto& c = seen.colours[static_cast<std::size_t>(i)];
                    sheet.setPixel((column + static_cast<int>(kind)) * kCell + i % kCell,
                                   static_cast<int>(sight) * kCell + i / kCell,
                                   engine::Color32(toByte(c[0]), toByte(c[1]), toByte(c[2]), 255));
                }
            }
        }
        column += static_cast<int>(group.front().size());
    }
    EXPECT_TRUE(writePng(sheet, pFile));
}

TEST(ColourBlindness, NoTwoKindsLookAlikeToAnyViewer) {
    GameArt::registerAll();
    engine::RuntimeOptions options;
    options.logToConsole = false;
    const engine::Runtime runtime(options);
    std::vector<std::vector<std::vector<Seen>>> sheet;
    for (const auto& group : kGroups) {
        sheet.emplace_back();
        for (const Sight& sight : kSights) {
            std::vector<Seen>& seen = sheet.back().emplace_back();
            for (const char* name : group) {
                seen.push_back(see(engine::Pictures::make(name), sight.matrix));
            }
            for (std::size_t i = 0; i < group.size(); ++i) {
                for (std::size_t j = i + 1; j < group.size(); ++j) {
                    EXPECT_GE(difference(seen[i], seen[j]), kLeastDifference)
                        << group[i] << " and " << group[j] << " look alike with " << sight.name;
                }
            }
        }
    }
    if (const char* file = std::getenv("RLR_SIGHT_SHEET")) {
        writeSheet(sheet, file);
    }
}

}  // namespace
