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

class CMml2HashReader;

// The Mml2 object text: one described object (Lang/CTypeInfo.h) as an Mml key-value text, with
// the entries "_!MmlType" (when tagged), "_!Class" (the full name) and one entry per instance
// field in declaration order. Numbers, bools, texts (escaped), enumerations and dates are written;
// other kinds are skipped with a debug line.
class CMml2Util {
public:
    CMml2Util() = delete;

    // The tagged text of the object; no result for no object. With pIsEconomicSave the fields
    // equal to those of a freshly created empty object are left out.
    static std::optional<std::string> toMml2(const std::shared_ptr<const Lang::CReflectable>& pObject,
                                             bool pIsEconomicSave);
    // The same, tagged only when pIsTagMmlType.
    static std::optional<std::string> _toMml2(const std::shared_ptr<const Lang::CReflectable>& pObject,
                                              bool pIsTagMmlType, bool pIsEconomicSave);
    static std::optional<std::string> _toMml2(const Lang::CReflectable* pObject, bool pIsTagMmlType,
                                              bool pIsEconomicSave);

    // Sets every field that has an entry in the text; other fields keep their values. Always true.
    // Raises Lang::CConvertError when an enumeration value names no member.
    static bool mml2ReflectToObject(std::optional<std::string_view> pMml2_String,
                                    Lang::CReflectable& pObject);
    static bool mml2ReflectToObject(const CMml2HashReader& pCMml2HashReader, Lang::CReflectable& pObject);

    // Replaces the file's content with the tagged text (UTF-8, no byte-order mark). No object, or a
    // file that cannot be written: an error line, and the file is left alone.
    static void toMml2SaveToFile(const std::shared_ptr<const Lang::CReflectable>& pObject,
                                 const std::filesystem::path& pFilePath, bool pIsEconomicSave);

    // The object the text describes, created empty from its "_!Class" and filled; null for no text
    // or the empty text. Any failure writes the error to the standard output and gives null.
    static std::shared_ptr<Lang::CReflectable> getObjectFromMml2(
        std::optional<std::string_view> pMml2_String);
    // The same from a loaded reader.
    static std::shared_ptr<Lang::CReflectable> getObjectFromMml2(const CMml2HashReader& pCMml2HashReader);

    // The reserved keys.
    static constexpr std::string_view KeyMmlType = "_!MmlType";
    static constexpr std::string_view KeyClass = "_!Class";
    // A class whose full name contains this is a list: its fields are not written.
    static constexpr std::string_view ListTypeMark = "System.Collections.Generic.List";
};

}  // namespace Assets::Scripts::CUtility::Mml
