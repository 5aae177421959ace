#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/platform/SystemLanguage.h"

struct _TTF_Font;

namespace engine {

struct TextStyle;

// The open fonts of a runtime (a service), by (file, size, face). The default font is Noto Sans CJK
// from Debian's fonts-noto-cjk; each interface language draws with its own face of the collection,
// as Chinese and Japanese share code points but not glyph shapes: 0 Japanese, 1 Korean, 2 Simplified
// Chinese (also Latin and the other languages), 3 Traditional Chinese. A font file that is missing
// or unreadable gives one error line naming it and the package, and the first readable font among a
// few Debian fonts (DejaVu, Liberation, FreeFont) is used instead; with none, no text is drawn.
class FontLibrary {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The current runtime's library, made when missing; null without a runtime.
    static FontLibrary* instance();

    const std::filesystem::path& defaultFontPath() const { return mDefaultPath; }
    // Closes the open fonts; later texts use the new file.
    void setDefaultFontPath(std::filesystem::path path);

    SystemLanguage language() const { return mLanguage; }
    void setLanguage(SystemLanguage language) { mLanguage = language; }
    static int faceFor(SystemLanguage language);
    // The versions of the font libraries that draw the glyphs (SDL_ttf, FreeType, HarfBuzz).
    static std::string libraryVersions();

    // The font for a style (face -1 resolved through the language), or null when no font can be
    // opened. The library owns it.
    _TTF_Font* font(const TextStyle& style);
    // The file actually used for the style's font (after fallbacks), empty when none.
    std::filesystem::path fileFor(const TextStyle& style);
    int faceIndexFor(const TextStyle& style) const;
    // Width and height in pixels of the text drawn in the style, lines broken at '\n'.
    bool measure(std::string_view text, const TextStyle& style, int& width, int& height);
    // Every character of the text (UTF-8) has a glyph in the style's font.
    bool hasGlyphs(std::string_view text, const TextStyle& style);

private:
    using Key = std::tuple<std::string, int, int>;

    std::filesystem::path requestedFile(const std::string& font) const;
    std::filesystem::path usableFile(const std::filesystem::path& requested);
    void closeAll();

    std::filesystem::path mDefaultPath = kDefaultFontPath;
    SystemLanguage mLanguage = SystemLanguage::English;
    std::map<Key, _TTF_Font*> mFonts;
    std::map<std::string, std::filesystem::path> mResolved;
    std::map<std::string, std::filesystem::path> mByName;
    std::set<std::string> mReported;
    bool mInitialised = false;
};

}  // namespace engine
