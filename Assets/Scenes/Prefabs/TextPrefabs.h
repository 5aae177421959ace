#pragma once

// The object templates of texts: the floating plus-points text (a TextMesh with its own material
// and a CaptionFadeOutScript).
class TextPrefabs {
public:
    TextPrefabs() = delete;

    static constexpr const char* kPlusPointsPath = "PrefabObject/ThisGame/Text/PlusPoints";

    static void registerPrefabs();
};
