#pragma once

#include <string>
#include <string_view>

#include "Assets/Scripts/UUtility/Code/FieldCol.h"

namespace Assets::Scripts::UUtility::Code {

// Writes the code a screen component needs for its children, ready to paste; lines end with CR LF.
class FieldCodeMaker {
public:
    static constexpr std::string_view kHeader = "[CodeMaker]";

    // "[CodeMaker]", one declaration line per field, an empty line, one look-up line per field
    // naming mGame + pFatherName as the parent, and an empty line.
    std::string makeChildDeclareCodeByCol(const FieldCol& pFieldCol, std::string_view pFatherName) const;
    // "[CodeMaker]" and one empty click handler per field.
    std::string makeOnClickCodeByCol(const FieldCol& pFieldCol) const;
};

}  // namespace Assets::Scripts::UUtility::Code
