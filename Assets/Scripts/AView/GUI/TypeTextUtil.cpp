/*
 * Reveals a string in a text control by animating a count of typed characters and setting the
 * matching beginning of the string at each step. walk() is the shared scanner: countCharacters()
 * runs it to the end to get the animation's target, and typedPart() cuts the string at the byte
 * offset it returns, so both agree on what a character is.
 */
#include "Assets/Scripts/AView/GUI/TypeTextUtil.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/sdl/RichText.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

std::size_t TypeTextUtil::characterLength(std::string_view pText, std::size_t pAt) {
    const auto lead = static_cast<unsigned char>(pText[pAt]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // A sequence cut off by the end counts as one byte: a lead byte E2 with a single byte after it
    // asks for 3 and has 2.
    if (pAt + length > pText.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(pText[pAt + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

std::size_t TypeTextUtil::walk(std::string_view pText, std::size_t pCount, std::size_t& pTyped) {
    pTyped = 0;
    std::size_t at = 0;
    while (at < pText.size()) {
        if (const std::size_t tag = engine::styleTagLength(pText, at); tag > 0) {
            at += tag;
            continue;
        }
        // Tested after the tags are skipped, so a closing tag comes with the last character: a
        // 3-byte tag, two letters and a 4-byte tag give offset 9 for a count of 2.
        if (pTyped == pCount) {
            break;
        }
        at += characterLength(pText, at);
        ++pTyped;
    }
    return at;
}

std::size_t TypeTextUtil::countCharacters(std::string_view pText) {
    std::size_t count = 0;
    // A text never has more characters than bytes, so this limit can't end the walk early.
    walk(pText, pText.size(), count);
    return count;
}

std::string TypeTextUtil::typedPart(std::string_view pText, std::size_t pCount) {
    // walk() would pass any leading tags even for a count of 0.
    if (pCount == 0) {
        return {};
    }
    std::size_t typed = 0;
    return std::string(pText.substr(0, walk(pText, pCount, typed)));
}

engine::Tween TypeTextUtil::typeText(const engine::Ref<engine::Text>& pText, std::string pWords,
                                     float pSeconds) {
    const auto count = static_cast<float>(countCharacters(pWords));
    // Shared, because the getter and the setter must work on the same count after this function
    // has returned.
    auto typed = std::make_shared<float>(0.0f);
    auto words = std::make_shared<const std::string>(std::move(pWords));
    engine::Ref<engine::Text> target = pText;
    engine::Tween tween = engine::Tween::to(
        [typed] { return *typed; },
        [typed, words, target](float pTyped) {
            *typed = pTyped;
            if (engine::Text* text = target.get()) {
                text->setText(typedPart(*words, static_cast<std::size_t>(std::floor(pTyped))));
            }
        },
        count, pSeconds);
    tween.setEase(engine::Ease::Linear);
    if (engine::Text* text = target.get()) {
        tween.setLink(*text);
    }
    return tween;
}

}  // namespace Assets::Scripts::AView::GUI
