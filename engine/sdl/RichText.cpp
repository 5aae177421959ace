#include "engine/sdl/RichText.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

bool isStyleTag(std::string_view tag) {
    // tag is what stands between < and >.
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
    }
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    static constexpr std::array<std::string_view, 5> kNames = {"b", "i", "color", "size", "material"};
    for (const std::string_view known : kNames) {
        if (name.size() != known.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(name[i])) == known[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos && isStyleTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace engine
