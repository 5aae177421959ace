#pragma once

#include <string_view>

namespace Assets::Scripts::CUtility::Mml {

// The delimiters of the Mml texts, each with the escaped form that a text value of an object text
// uses to carry the delimiter itself.
class ConstMml {
public:
    ConstMml() = default;

    // Separates key and value.
    static constexpr std::string_view Colon = "<:>";
    // Ends an entry.
    static constexpr std::string_view Semicolon = "<;>";
    // Separates the objects of a list or an object tree.
    static constexpr std::string_view Exclamation = "<!>";
    // Encloses a list member of an object tree.
    static constexpr std::string_view ListSplit = "<!List>";

    static constexpr std::string_view _Replace_Colon = "<:$%&>";
    static constexpr std::string_view _Replace_Semicolon = "<;$%&>";
    static constexpr std::string_view _Replace_Exclamation = "<!$%&>";
    static constexpr std::string_view _Replace_ListSplit = "<!List$%&>";
};

}  // namespace Assets::Scripts::CUtility::Mml
