#pragma once

#include <string>
#include <utility>

#include "engine/core/Cloneable.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text in the node's rectangle. Data only: the drawing layer lays it out. With best fit the
// drawing layer may shrink the size between the minimum and maximum to fit the rectangle. Not a
// raycast target by default.
class Text : public Graphic {
    ENGINE_CLONEABLE(Text)
public:
    Text() { setRaycastTarget(false); }
    Text(const Text&) = default;

    const std::string& text() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    int fontSize() const { return mFontSize; }
    // Sizes below 1 become 1.
    void setFontSize(int size) { mFontSize = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return mAlignment; }
    void setAlignment(TextAnchor alignment) { mAlignment = alignment; }
    bool resizeTextForBestFit() const { return mBestFit; }
    void setResizeTextForBestFit(bool fit) { mBestFit = fit; }
    int resizeTextMinSize() const { return mMinSize; }
    void setResizeTextMinSize(int size) { mMinSize = size < 1 ? 1 : size; }
    int resizeTextMaxSize() const { return mMaxSize; }
    void setResizeTextMaxSize(int size) { mMaxSize = size < 1 ? 1 : size; }

private:
    std::string mText;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mBestFit = false;
    int mMinSize = 10;
    int mMaxSize = 40;
};

}  // namespace engine
