#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Mml {

class CMmlListBase;

// The Mml3 text: a list (CMmlList) as the untagged Mml2 text of the list itself and its
// "_!Count", then each item's untagged Mml2 text after a "<!>", and a closing "<!>".
class CMml3Util {
public:
    CMml3Util() = delete;

    // The tagged text of the list; no result for no list.
    static std::optional<std::string> toMml3(const CMmlListBase* pIList, bool pIsEconomicSave);
    // The same, tagged with "_!MmlType" only when pIsTagTopMmlType.
    static std::optional<std::string> _toMml3(const CMmlListBase* pIList, bool pIsTagTopMmlType,
                                              bool pIsEconomicSave);
    // Replaces the file's content with the tagged text (UTF-8, no byte-order mark). No list, or a
    // file that cannot be written: an error line, and the file is left alone.
    static void toMml3SaveToFile(const CMmlListBase* pIList, const std::filesystem::path& pFilePath,
                                 bool pIsEconomicSave);

    // The list the text describes: created from the first piece, then one item per further piece
    // (an item that cannot be created is an empty entry). Null when the text has no pieces; any
    // failure writes the error to the standard output and gives null.
    static std::shared_ptr<CMmlListBase> getColFromMml3(std::optional<std::string_view> pMml3_String);

    static constexpr std::string_view KeyCount = "_!Count";
};

}  // namespace Assets::Scripts::CUtility::Mml
