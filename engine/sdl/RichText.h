#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text without its style tags (<b>, <i>, <color=...>, <size=...>, <material=...> and their
// closing tags, in any case); anything else between < and > is kept as written.
std::string stripRichText(std::string_view text);

}  // namespace engine
