#include "Assets/Art/TitlePictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "Assets/Art/ArtKit.h"
#include "Assets/Art/ArtNames.h"
#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Picture.h"
#include "engine/picture/PictureFile.h"
#include "engine/picture/Pictures.h"
#include "engine/platform/BuildId.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/sdl/text/TextRenderer.h"
#include "engine/sdl/text/TextStyle.h"

using engine::Canvas2D;
using engine::Color;
using engine::Color32;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;

struct Title {
    const char* words;
    // The English name on a ribbon below, for the titles in another script; null for none.
    const char* subtitle;
    engine::SystemLanguage face;
};

// The words in white at the largest size up to pSize that fits pMaxWidth x pMaxHeight.
Picture words(const std::string& pWords, engine::SystemLanguage pFace, int pSize, int pMaxWidth,
              int pMaxHeight) {
    engine::TextRenderer* renderer = engine::TextRenderer::instance();
    if (renderer == nullptr) {
        return {};
    }
    engine::TextStyle style;
    style.font = Assets::Scripts::AView::GUI::TextStyleScript::boldFontPath();
    style.face = engine::FontLibrary::faceFor(pFace);
    style.alignment = engine::TextAlignment::Center;
    style.size = pSize;
    Picture mask = renderer->renderPicture(pWords, style);
    for (int i = 0; i < 4 && !mask.empty() && (mask.width() > pMaxWidth || mask.height() > pMaxHeight); ++i) {
        const float shrink = std::min(static_cast<float>(pMaxWidth) / static_cast<float>(mask.width()),
                                      static_cast<float>(pMaxHeight) / static_cast<float>(mask.height()));
        style.size = std::max(8, static_cast<int>(static_cast<float>(style.size) * shrink));
        mask = renderer->renderPicture(pWords, style);
    }
    return mask;
}

// The mask's coverage grown by pRadius pixels (the largest alpha within the disc), padded by the
// radius on every side. The disc is taken row by row: span holds the largest alpha within k pixels
// to either side, widened one pixel at a time, and each row of the disc whose half width is k takes
// it.
std::vector<float> grown(const Picture& pMask, int pRadius, int& pWidth, int& pHeight) {
    pWidth = pMask.width() + 2 * pRadius;
    pHeight = pMask.height() + 2 * pRadius;
    const auto size = static_cast<std::size_t>(pWidth * pHeight);
    std::vector<float> span(size, 0.0f);
    for (int y = 0; y < pMask.height(); ++y) {
        for (int x = 0; x < pMask.width(); ++x) {
            span[static_cast<std::size_t>((y + pRadius) * pWidth + x + pRadius)] =
                static_cast<float>(pMask.pixel(x, y).a) / 255.0f;
        }
    }
    std::vector<float> wider(size);
    std::vector<float> out(size, 0.0f);
    for (int k = 0; k <= pRadius; ++k) {
        if (k > 0) {
            for (int y = 0; y < pHeight; ++y) {
                const float* from = span.data() + static_cast<std::size_t>(y * pWidth);
                float* to = wider.data() + static_cast<std::size_t>(y * pWidth);
                for (int x = 0; x < pWidth; ++x) {
                    float best = from[x];
                    if (x > 0) {
                        best = std::max(best, from[x - 1]);
                    }
                    if (x + 1 < pWidth) {
                        best = std::max(best, from[x + 1]);
                    }
                    to[x] = best;
                }
            }
            span.swap(wider);
        }
        for (int dy = -pRadius; dy <= pRadius; ++dy) {
            // The disc's half width in the row dy away: the largest k with k * k + dy * dy <= r * r.
            const bool isHalfWidth =
                k * k + dy * dy <= pRadius * pRadius && (k + 1) * (k + 1) + dy * dy > pRadius * pRadius;
            if (!isHalfWidth) {
                continue;
            }
            for (int y = std::max(0, -dy); y < std::min(pHeight, pHeight - dy); ++y) {
                const float* from = span.data() + static_cast<std::size_t>((y + dy) * pWidth);
                float* to = out.data() + static_cast<std::size_t>(y * pWidth);
                for (int x = 0; x < pWidth; ++x) {
                    to[x] = std::max(to[x], from[x]);
                }
            }
        }
    }
    return out;
}

// Coverage painted over the picture at (pLeft, pTop) in the paint's colours.
void paintCoverage(Picture& pTarget, const std::vector<float>& pCoverage, int pWidth, int pHeight, int pLeft,
                   int pTop, const Paint& pPaint, float pOpacity = 1.0f) {
    Picture layer(pWidth, pHeight);
    for (int y = 0; y < pHeight; ++y) {
        for (int x = 0; x < pWidth; ++x) {
            const float a = pCoverage[static_cast<std::size_t>(y * pWidth + x)];
            if (a <= 0.0f) {
                continue;
            }
            Color c = pPaint.at(static_cast<float>(pLeft + x) + 0.5f, static_cast<float>(pTop + y) + 0.5f);
            c.a *= a;
            layer.setPixel(x, y, Color32(c));
        }
    }
    Canvas2D(pTarget).drawPicture(layer, pLeft, pTop, pOpacity);
}

// The mask drawn as an arcade title at (pLeft, pTop): a drop shadow, a dark outer and a red inner
// outline, a yellow-to-orange fill with a gloss on its upper half.
void arcadeLettering(Picture& pTarget, const Picture& pMask, int pLeft, int pTop, int pOuter, int pInner) {
    if (pMask.empty()) {
        return;
    }
    int w = 0;
    int h = 0;
    const std::vector<float> outer = grown(pMask, pOuter, w, h);
    paintCoverage(pTarget, outer, w, h, pLeft - pOuter, pTop - pOuter + 6, ArtKit::hex(0x000000), 0.45f);
    paintCoverage(pTarget, outer, w, h, pLeft - pOuter, pTop - pOuter, ArtKit::hex(0x190B12));
    int iw = 0;
    int ih = 0;
    const std::vector<float> inner = grown(pMask, pInner, iw, ih);
    paintCoverage(pTarget, inner, iw, ih, pLeft - pInner, pTop - pInner,
                  Paint::linear({0, static_cast<float>(pTop)}, {0, static_cast<float>(pTop + pMask.height())},
                                {{0.0f, ArtKit::hex(0xFF5A36)}, {1.0f, ArtKit::hex(0xB3000C)}}));
    std::vector<float> fill(static_cast<std::size_t>(pMask.width() * pMask.height()));
    std::vector<float> gloss(fill.size(), 0.0f);
    for (int y = 0; y < pMask.height(); ++y) {
        for (int x = 0; x < pMask.width(); ++x) {
            const float a = static_cast<float>(pMask.pixel(x, y).a) / 255.0f;
            fill[static_cast<std::size_t>(y * pMask.width() + x)] = a;
            if (y < pMask.height() * 45 / 100) {
                gloss[static_cast<std::size_t>(y * pMask.width() + x)] = a;
            }
        }
    }
    const auto top = static_cast<float>(pTop);
    const auto bottom = static_cast<float>(pTop + pMask.height());
    paintCoverage(pTarget, fill, pMask.width(), pMask.height(), pLeft, pTop,
                  Paint::linear({0, top}, {0, bottom},
                                {{0.0f, ArtKit::hex(0xFFFDE7)},
                                 {0.35f, ArtKit::hex(0xFFE54C)},
                                 {0.7f, ArtKit::hex(0xFFB300)},
                                 {1.0f, ArtKit::hex(0xFF6D00)}}));
    paintCoverage(pTarget, gloss, pMask.width(), pMask.height(), pLeft, pTop, ArtKit::hex(0xFFFFFF), 0.25f);
}

// A traffic light lying across the top, its red lamp lit.
void trafficLight(Canvas2D& c) {
    c.setShadow(Vector2(0.0f, 4.0f), 5.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    c.fillRoundedRect(166, 8, 180, 58, 22, ArtKit::hex(0x111318));
    c.clearShadow();
    c.fillRoundedRect(
        168, 10, 176, 54, 20,
        Paint::linear({0, 10}, {0, 64}, {{0.0f, ArtKit::hex(0x3A3F4B)}, {1.0f, ArtKit::hex(0x15181F)}}));
    c.strokeRoundedRect(168, 10, 176, 54, 20, 2.5f, ArtKit::hex(0xFFC107));
    // Speed streaks off both sides.
    for (int i = 0; i < 3; ++i) {
        const float y = 22.0f + 15.0f * static_cast<float>(i);
        const float len = 54.0f - 12.0f * static_cast<float>(i % 2);
        c.line({150 - len, y}, {150, y}, 5, ArtKit::hex(0xFFFFFF, 0.55f));
        c.line({362, y}, {362 + len, y}, 5, ArtKit::hex(0xFFFFFF, 0.55f));
    }
    const float lampsX[] = {208, 256, 304};
    c.fillCircle({lampsX[0], 37}, 34, ArtKit::glow({lampsX[0], 37}, 34, ArtKit::hex(0xFF1744), 0.75f));
    c.fillCircle(
        {lampsX[0], 37}, 17,
        Paint::radial(
            {lampsX[0] - 5, 32}, 20,
            {{0.0f, ArtKit::hex(0xFFF1F1)}, {0.45f, ArtKit::hex(0xFF3D3D)}, {1.0f, ArtKit::hex(0xC40018)}}));
    c.fillCircle({lampsX[1], 37}, 17, ArtKit::hex(0x5C4300));
    c.fillCircle({lampsX[2], 37}, 17, ArtKit::hex(0x0F3D1E));
    for (float x : lampsX) {
        c.strokeCircle({x, 37}, 17, 2, ArtKit::hex(0x000000, 0.6f));
    }
}

// The English name on a red ribbon.
void subtitleRibbon(Picture& p, const char* pWords) {
    Canvas2D c(p);
    c.setShadow(Vector2(0.0f, 3.0f), 3.0f, Color(0.0f, 0.0f, 0.0f, 0.5f));
    c.fillRoundedRect(
        126, 210, 260, 38, 16,
        Paint::linear({0, 210}, {0, 248}, {{0.0f, ArtKit::hex(0xFF5252)}, {1.0f, ArtKit::hex(0xB71C1C)}}));
    c.clearShadow();
    c.strokeRoundedRect(126, 210, 260, 38, 16, 2, ArtKit::hex(0xFFCDD2, 0.9f));
    const Picture label = words(pWords, engine::SystemLanguage::English, 24, 236, 32);
    if (!label.empty()) {
        c.drawPicture(label, 256 - label.width() / 2, 229 - label.height() / 2);
    }
}

Picture title(const Title& pTitle) {
    Picture p(kWidth, kHeight);
    Canvas2D c(p);
    trafficLight(c);
    const bool hasSubtitle = pTitle.subtitle != nullptr;
    const int boxTop = 72;
    const int boxHeight = hasSubtitle ? 128 : 170;
    const Picture mask = words(pTitle.words, pTitle.face, 120, 468, boxHeight);
    if (!mask.empty()) {
        arcadeLettering(p, mask, (kWidth - mask.width()) / 2, boxTop + (boxHeight - mask.height()) / 2, 9, 5);
    }
    if (hasSubtitle) {
        subtitleRibbon(p, pTitle.subtitle);
    }
    return p;
}

// The four titles by name.
struct Named {
    const char* name;
    Title title;
};
const Named kTitles[] = {
    {ArtNames::kTitleEnglish, {"RED LIGHT\nRUN", nullptr, engine::SystemLanguage::English}},
    {ArtNames::kTitleChineseTraditional,
     {"紅燈狂飆", "RED LIGHT RUN", engine::SystemLanguage::ChineseTraditional}},
    {ArtNames::kTitleChineseSimplified,
     {"红灯狂飙", "RED LIGHT RUN", engine::SystemLanguage::ChineseSimplified}},
    {ArtNames::kTitleJapanese, {"レッドライト・ラン", "RED LIGHT RUN", engine::SystemLanguage::Japanese}},
};

// Everything a title is drawn from: this build of the program (its code and words), the font file
// (by path, size and time of change) and the libraries that draw its glyphs. Empty, so that nothing
// is kept, without a build identifier or a font file.
std::string copyKey(const char* pName) {
    static const std::string sBuild = engine::programBuildId();
    engine::FontLibrary* fonts = engine::FontLibrary::instance();
    if (sBuild.empty() || fonts == nullptr) {
        return {};
    }
    const std::string& bold = Assets::Scripts::AView::GUI::TextStyleScript::boldFontPath();
    const std::filesystem::path font = bold.empty() ? fonts->defaultFontPath() : std::filesystem::path(bold);
    std::error_code error;
    const auto size = std::filesystem::file_size(font, error);
    const auto changed = std::filesystem::last_write_time(font, error);
    if (error) {
        return {};
    }
    return std::string("title 1\n") + sBuild + "\n" + pName + "\n" + font.string() + "\n" +
           std::to_string(size) + "\n" + std::to_string(changed.time_since_epoch().count()) + "\n" +
           engine::FontLibrary::libraryVersions();
}

}  // namespace

void TitlePictures::registerAll() {
    for (const Named& named : kTitles) {
        engine::Pictures::registerGenerator(named.name, [entry = named.title] { return title(entry); });
    }
}

void TitlePictures::keepCopiesIn(const std::filesystem::path& folder) {
    for (const Named& named : kTitles) {
        const std::string file = std::filesystem::path(named.name).filename().string() + ".picture";
        engine::Pictures::registerGenerator(named.name,
                                            engine::PictureFile::keeping(
                                                folder / file, [name = named.name] { return copyKey(name); },
                                                [entry = named.title] { return title(entry); }));
    }
}
