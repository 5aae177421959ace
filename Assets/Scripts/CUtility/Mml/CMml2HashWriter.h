#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Mml {

// Builds an Mml key-value text, one "key<:>value<;>" entry and CR LF per call. Nothing is
// validated or escaped.
class CMml2HashWriter {
public:
    CMml2HashWriter() = default;
    virtual ~CMml2HashWriter() = default;

    // Appends the entry; an absent key or value is written as the empty text.
    virtual void addKeyValue(std::optional<std::string_view> pKey, std::optional<std::string_view> pValue);
    // The whole text so far; the writer keeps it and takes further entries.
    virtual std::string getMml2String() const;

protected:
    std::string mStringBuilder;
};

}  // namespace Assets::Scripts::CUtility::Mml
