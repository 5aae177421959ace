#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::AView::GUI {

// Typing a text into a text control, character by character. A character is one UTF-8 code point
// (a malformed byte counts as one); a rich-text style tag is never shown in part: the tags before a
// character come with it, those after the last one typed come at once.
class TypeTextUtil {
public:
    TypeTextUtil() = delete;

    // The characters the text types in, its style tags not counted.
    static std::size_t countCharacters(std::string_view pText);
    // The text as it stands once pCount characters are typed: empty for 0, the whole text from
    // countCharacters on.
    static std::string typedPart(std::string_view pText, std::size_t pCount);
    // A value animation that types pWords into the control over pSeconds of game time, evenly (a
    // character every pSeconds / countCharacters), starting empty. Dies with the control.
    static engine::Tween typeText(const engine::Ref<engine::Text>& pText, std::string pWords, float pSeconds);

private:
    // The bytes of the text up to its pCount-th character and the style tags right after it (the
    // whole text when it has fewer); pTyped is the characters passed.
    static std::size_t walk(std::string_view pText, std::size_t pCount, std::size_t& pTyped);
    // The bytes of the character starting at pAt (at least 1).
    static std::size_t characterLength(std::string_view pText, std::size_t pAt);
};

}  // namespace Assets::Scripts::AView::GUI
