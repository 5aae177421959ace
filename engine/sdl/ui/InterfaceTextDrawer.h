#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/sdl/RichText.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/RunTextures.h"
#include "engine/sdl/ui/TextLayout.h"

struct SDL_Renderer;

namespace engine {

class GeometryBatch;
class Text;
struct RectFrame;

// Lays out interface texts and adds their quads to a batch. The font size (canvas units) times
// pixelsPerUnit is the pixel size the glyphs are drawn at, so texts stay sharp on any screen. The
// text's rich-text tags give styled runs; lines break at line breaks and wrap at the rectangle's
// width; the block sits in the rectangle by the text's alignment and may overflow its height.
// With best fit the largest size between the minimum and maximum at which the wrapped text fits the
// rectangle is used (the minimum when none does); sizes from tags scale with it. Layouts are kept
// by their inputs, so an unchanged text is not measured again.
class InterfaceTextDrawer {
public:
    // A text laid out at a size.
    struct Laid {
        std::vector<RichTextRun> runs;
        std::vector<RunFont> fonts;
        std::vector<float> ascents;  // of each run's font
        TextLayout layout;
        int size = 0;  // canvas units
        float width = 0.0f;
        float height = 0.0f;
    };
    static constexpr std::size_t kLayoutCapacity = 512;

    explicit InterfaceTextDrawer(SDL_Renderer* renderer) : mRuns(renderer) {}

    void beginFrame();
    // The layout of the text in a rectangle of rectSize canvas units; style gives the font and face.
    const Laid& layout(const Text& text, const TextStyle& style, float rectWidth, float rectHeight,
                       float pixelsPerUnit);
    // Adds the quads; false when nothing was drawn.
    bool draw(const Text& text, const TextStyle& style, const RectFrame& frame, float rectWidth,
              float rectHeight, const Color& drawColor, GeometryBatch& batch);

private:
    void layOut(Laid& laid, int size, int ownSize, float pixelsPerUnit, float wrapWidth);

    RunTextures mRuns;
    std::unordered_map<std::string, Laid> mLayouts;
    std::string mKey;
};

}  // namespace engine
