/*
 * Measures a text mesh by sizing its text in pixels and converting to the mesh's units; the
 * library is fetched on each call, so one installation follows whichever runtime is current.
 */
#include "engine/sdl/text/TextMeasurer.h"

#include "engine/render/TextMesh.h"
#include "engine/sdl/text/FontLibrary.h"
#include "engine/sdl/text/TextStyle.h"

namespace engine {

void installTextMeasurer() {
    TextMesh::setMeasurer([](const TextMesh& mesh) {
        const int pixels = mesh.fontSize() > 0 ? mesh.fontSize() : TextMesh::kDefaultFontSize;
        // With em 1 and 16 pixels, a text 80 pixels wide measures 5 units.
        const float perPixel = mesh.em() / static_cast<float>(pixels);
        FontLibrary* library = FontLibrary::instance();
        TextStyle style;
        style.font = mesh.font();
        style.size = pixels;
        int width = 0;
        int height = 0;
        if (library == nullptr || !library->measure(mesh.text(), style, width, height)) {
            return Vector2(0.0f, 0.0f);
        }
        return Vector2(static_cast<float>(width) * perPixel,
                       static_cast<float>(height) * perPixel * mesh.lineSpacing());
    });
}

}  // namespace engine
