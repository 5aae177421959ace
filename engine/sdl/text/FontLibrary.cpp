/*
 * Turns a TextStyle into an open SDL_ttf font and answers size and glyph questions with it. A font
 * name goes through requestedFile to a path, through usableFile to a file that really opens or a
 * fallback, and then with size and face to a handle in mFonts. Each of these results is
 * remembered, failures included, so drawing every frame costs look-ups only. closeAll empties the
 * caches together, after which font pointers handed out earlier are dangling.
 */
#include "engine/sdl/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/text/TextStyle.h"

namespace engine {

namespace {

constexpr int kMaxSize = 512;
// Tried in this order. The default path comes last, so a missing custom font can still end at the
// default one.
constexpr std::array<const char*, 4> kFallbacks = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
    FontLibrary::kDefaultFontPath,
};

// Opens the file for real, as a regular file may still not be a font. SDL_ttf must be started; the
// error_code keeps a file system error from throwing.
bool readable(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16);
    if (probe == nullptr) {
        return false;
    }
    TTF_CloseFont(probe);
    return true;
}

// Decodes one UTF-8 sequence; malformed bytes read as U+FFFD, one byte at a time.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // A byte that cannot start a sequence, or a sequence cut off by the end of the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: C3 A9 has extra 1, so C3 & 1F gives 3, and (3
    // << 6) | 29 gives U+00E9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() == 0) {
        mInitialised = true;
    } else {
        Debug::logError(std::string("The font library could not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    closeAll();
    if (mInitialised) {
        TTF_Quit();
    }
}

FontLibrary* FontLibrary::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* library = runtime->service<FontLibrary>()) {
        return library;
    }
    return &runtime->emplaceService<FontLibrary>();
}

// mReported is kept, so a path already reported is not logged again after the caches are cleared.
// Null entries in mFonts are remembered failures.
void FontLibrary::closeAll() {
    for (auto& [key, font] : mFonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    mFonts.clear();
    mResolved.clear();
    mByName.clear();
}

// The empty font name may be cached in mByName with the old default file, so the caches have to go
// when the path changes.
void FontLibrary::setDefaultFontPath(std::filesystem::path path) {
    closeAll();
    mDefaultPath = std::move(path);
}

int FontLibrary::faceFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese:
            return 0;
        case SystemLanguage::Korean:
            return 1;
        case SystemLanguage::ChineseTraditional:
            return 3;
        default:
            return 2;
    }
}

std::string FontLibrary::libraryVersions() {
    const auto triple = [](int major, int minor, int patch) {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    };
    const SDL_version* ttf = TTF_Linked_Version();
    int freetype[3] = {0, 0, 0};
    int harfbuzz[3] = {0, 0, 0};
    TTF_GetFreeTypeVersion(&freetype[0], &freetype[1], &freetype[2]);
    TTF_GetHarfBuzzVersion(&harfbuzz[0], &harfbuzz[1], &harfbuzz[2]);
    return "SDL_ttf " + triple(ttf->major, ttf->minor, ttf->patch) + ", FreeType " +
           triple(freetype[0], freetype[1], freetype[2]) + ", HarfBuzz " +
           triple(harfbuzz[0], harfbuzz[1], harfbuzz[2]);
}

// Since the face is part of the font key, a language change needs no closing: the next look-up
// simply uses another key.
int FontLibrary::faceIndexFor(const TextStyle& style) const {
    return style.face >= 0 ? style.face : faceFor(mLanguage);
}

std::filesystem::path FontLibrary::requestedFile(const std::string& font) const {
    if (font.empty()) {
        return mDefaultPath;
    }
    std::error_code ec;
    const std::filesystem::path direct(font);
    if (direct.is_absolute() && std::filesystem::is_regular_file(direct, ec)) {
        return direct;
    }
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        auto path = Resources::resolve(font, extension);
        if (path && std::filesystem::is_regular_file(*path, ec)) {
            return *path;
        }
    }
    // Not found: the name itself goes back as a path, so usableFile tries it as it stands and can
    // name it in the error.
    return direct;
}

std::filesystem::path FontLibrary::usableFile(const std::filesystem::path& requested) {
    auto found = mResolved.find(requested.string());
    if (found != mResolved.end()) {
        return found->second;
    }
    std::filesystem::path chosen;
    if (mInitialised && readable(requested)) {
        chosen = requested;
    } else if (mInitialised) {
        for (const char* fallback : kFallbacks) {
            if (readable(fallback)) {
                chosen = fallback;
                break;
            }
        }
        // insert succeeds once per path, so the error is logged once. When SDL_ttf did not start,
        // nothing is logged here, as the constructor has done so.
        if (mReported.insert(requested.string()).second) {
            Debug::logError("Font file '" + requested.string() +
                            "' is missing or unreadable (install the package fonts-noto-cjk or set the font "
                            "path): " +
                            (chosen.empty() ? std::string("no font found, texts are not drawn")
                                            : "using '" + chosen.string() + "'"));
        }
    }
    mResolved[requested.string()] = chosen;
    return chosen;
}

std::filesystem::path FontLibrary::fileFor(const TextStyle& style) {
    // Looked up once per font name: texts are drawn every frame.
    auto it = mByName.find(style.font);
    if (it == mByName.end()) {
        it = mByName.emplace(style.font, usableFile(requestedFile(style.font))).first;
    }
    return it->second;
}

TTF_Font* FontLibrary::font(const TextStyle& style) {
    const std::filesystem::path file = fileFor(style);
    if (file.empty()) {
        return nullptr;
    }
    const int size = std::clamp(style.size, 1, kMaxSize);
    const int face = faceIndexFor(style);
    const Key key{file.string(), size, face};
    auto it = mFonts.find(key);
    if (it != mFonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(file.string().c_str(), size, face);
    if (font == nullptr && face != 0) {
        // A single-face file (a fallback) has face 0 only.
        font = TTF_OpenFontIndex(file.string().c_str(), size, 0);
    }
    if (font == nullptr) {
        Debug::logError("Font file '" + file.string() + "' could not be opened: " + TTF_GetError());
    }
    // Stored under the face asked for even when face 0 was opened instead, and stored when null,
    // so neither the second try nor the error is repeated for this key.
    mFonts[key] = font;
    return font;
}

bool FontLibrary::measure(std::string_view text, const TextStyle& style, int& width, int& height) {
    width = height = 0;
    TTF_Font* f = font(style);
    if (f == nullptr) {
        return false;
    }
    const int skip = TTF_FontLineSkip(f);
    std::size_t start = 0;
    int lines = 0;
    // The <= counts the empty line after a trailing '\n' and gives an empty text one line:
    // "a\nb\n" has 3 lines, so a line skip of 20 makes it 60 high.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string line(text.substr(start, end - start));
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) {
            width = std::max(width, w);
        }
        ++lines;
        start = end + 1;
    }
    height = lines * skip;
    return true;
}

bool FontLibrary::hasGlyphs(std::string_view text, const TextStyle& style) {
    TTF_Font* f = font(style);
    if (f == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodePoint(text, i);
        // Line breaks are not drawn, so they need no glyph. A malformed byte needs one for U+FFFD.
        if (cp != '\n' && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
