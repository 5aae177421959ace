#pragma once

#include <functional>
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Bounds.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Text in the world, in its node's x/y plane, drawn by the MeshRenderer on the same node (whose
// material colour multiplies the text's colour). One em is characterSize x fontSize / 10 world
// units; a font size of 0 takes the font's default of 16.
class TextMesh final : public Component {
    ENGINE_CLONEABLE(TextMesh)
public:
    static constexpr int kDefaultFontSize = 16;
    static constexpr float kWorldUnitsPerPoint = 0.1f;

    // Measures a text's box (width, height) in world units; the SDL layer installs one that asks
    // the font. Without one, boxes are estimated (see localBounds).
    using Measurer = std::function<Vector2(const TextMesh&)>;
    static void setMeasurer(Measurer measurer);

    TextMesh() = default;
    TextMesh(const TextMesh& other) = default;

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    // The font's resource path or file; empty for the default face.
    const std::string& font() const { return mFont; }
    void setFont(std::string font) { mFont = std::move(font); }
    int fontSize() const { return mFontSize; }
    // Negative sizes become 0 (the default).
    void setFontSize(int size) { mFontSize = size < 0 ? 0 : size; }
    float characterSize() const { return mCharacterSize; }
    void setCharacterSize(float size) { mCharacterSize = size; }
    float lineSpacing() const { return mLineSpacing; }
    void setLineSpacing(float spacing) { mLineSpacing = spacing; }
    TextAnchor anchor() const { return mAnchor; }
    void setAnchor(TextAnchor anchor) { mAnchor = anchor; }
    TextAlignment alignment() const { return mAlignment; }
    void setAlignment(TextAlignment alignment) { mAlignment = alignment; }
    float tabSize() const { return mTabSize; }
    void setTabSize(float size) { mTabSize = size; }
    bool richText() const { return mRichText; }
    void setRichText(bool richText) { mRichText = richText; }
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }

    // The em in world units.
    float em() const;
    // Width and height of the text in world units: measured when a measurer is installed, else
    // estimated at 0.6 em per narrow character and 1 em per wide one (CJK and other full-width
    // code points), and lineSpacing em per line.
    Vector2 size() const;
    // The text's box in its node's space, placed by the anchor.
    Bounds localBounds() const;

private:
    std::string mText;
    std::string mFont;
    int mFontSize = 0;
    float mCharacterSize = 1.0f;
    float mLineSpacing = 1.0f;
    TextAnchor mAnchor = TextAnchor::UpperLeft;
    TextAlignment mAlignment = TextAlignment::Left;
    float mTabSize = 4.0f;
    bool mRichText = true;
    Color mColor = Color::white();
};

}  // namespace engine
