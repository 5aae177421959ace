#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Lang {
class CReflectable;
}

namespace Assets::Scripts::CUtility::Mml {

// The Mml4 text: a root object's untagged Mml2 text, then one section per object field (one level
// deep): a list (CMmlList) as an Mml3 text between "<!List>" marks, any other object as its
// untagged Mml2 text; each section names its field in "_!VarName".
class CMml4Util {
public:
    CMml4Util() = delete;

    // The text of the object and its object fields; no result for no object.
    static std::optional<std::string> toMml4(const std::shared_ptr<const Lang::CReflectable>& pObject,
                                             bool pIsEconomicSave);
    // Replaces the file's content with the text (UTF-8, no byte-order mark). No object, or a file
    // that cannot be written: an error line, and the file is left alone.
    static void toMml4SaveToFile(const std::shared_ptr<const Lang::CReflectable>& pObject,
                                 const std::filesystem::path& pFilePath, bool pIsEconomicSave);

    // The root object with its object and list fields set from their sections. A section that
    // names a field but holds no object (the field was empty when written) empties that field.
    // Any failure writes the error to the standard output and gives null.
    static std::shared_ptr<Lang::CReflectable> getObjectFromMml4(
        std::optional<std::string_view> pMml4_String);

    // Stores obj in the root's object field named pVarName whose declared class is exactly obj's
    // class (a field declared with a base class is not set). A null obj empties the object field
    // of that name. No root: an error line and nothing else.
    static void subSetChildObject(const std::shared_ptr<Lang::CReflectable>& pObjRoot,
                                  const std::shared_ptr<Lang::CReflectable>& obj, std::string_view pVarName);

    static constexpr std::string_view KeyIsRoot = "_!IsRoot";
    static constexpr std::string_view KeyIsList = "_!IsList";
    static constexpr std::string_view KeyVarName = "_!VarName";
};

}  // namespace Assets::Scripts::CUtility::Mml
