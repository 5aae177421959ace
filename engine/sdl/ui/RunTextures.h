#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class FontLibrary;

// Interface texts in one font file and face (the style's font and face; its size is ignored):
// measures runs for the layout and draws each piece once, white, into a texture (tinted by the
// vertices when drawn), kept by (text, size, bold, italic, font, face). Bold and italic are the
// font's synthetic styles. The textures belong to the cache; beginFrame() empties it when it has
// grown past its capacity, so it never does while a frame's quads wait to be drawn.
class RunTextures : public TextMetrics {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    static constexpr std::size_t kCapacity = 1024;

    explicit RunTextures(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~RunTextures() override;
    RunTextures(const RunTextures&) = delete;
    RunTextures& operator=(const RunTextures&) = delete;

    // The font and face later calls use.
    void setStyle(const TextStyle& style);
    // The face in use (the language's when the style leaves it open).
    int face() const { return mFace; }
    void beginFrame();
    // A null texture for an empty text or when no font opens.
    const Entry& texture(std::string_view text, const RunFont& font);
    std::size_t size() const { return mEntries.size(); }

    float width(std::string_view text, const RunFont& font) override;
    float lineHeight(const RunFont& font) override;
    float ascent(const RunFont& font) override;

private:
    // The font at the run's size with its style set; restored by restore().
    _TTF_Font* open(const RunFont& font);
    void restore(_TTF_Font* font);
    void clear();

    SDL_Renderer* mRenderer;
    TextStyle mStyle;
    int mFace = -1;  // the style's face, the language's resolved
    std::unordered_map<std::string, Entry> mEntries;
    std::string mKey;
};

}  // namespace engine
