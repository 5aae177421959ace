#pragma once

namespace engine {

// Installs the TextMesh measurer that asks the runtime's fonts: a text mesh's box is its text drawn
// at fontSize pixels (16 for 0), scaled so one font size is one em, lines lineSpacing line heights
// apart. Without a runtime or a font, the estimate of TextMesh is used. The SDL backend calls it
// once at start.
void installTextMeasurer();

}  // namespace engine
