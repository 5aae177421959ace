/*
 * Builds a key-value text by appending one line per entry to a buffer, in call order and without
 * merging repeated keys.
 */
#include "Assets/Scripts/CUtility/Mml/CMml2HashWriter.h"

#include "Assets/Scripts/CUtility/Mml/ConstMml.h"

namespace Assets::Scripts::CUtility::Mml {

// An absent key or value is written as empty text; both delimiters are still appended.
void CMml2HashWriter::addKeyValue(std::optional<std::string_view> pKey,
                                  std::optional<std::string_view> pValue) {
    const std::string_view key = pKey.value_or(std::string_view());
    const std::string_view value = pValue.value_or(std::string_view());
    mStringBuilder.append(key)
        .append(ConstMml::Colon)
        .append(value)
        .append(ConstMml::Semicolon)
        .append("\r\n");
}

std::string CMml2HashWriter::getMml2String() const {
    return mStringBuilder;
}

}  // namespace Assets::Scripts::CUtility::Mml
