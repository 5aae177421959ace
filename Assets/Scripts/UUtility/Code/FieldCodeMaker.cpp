/*
 * Builds source text by appending to one string, walking the fields in their stored order. Both
 * methods begin with the header line and return the text without writing it anywhere.
 */
#include "Assets/Scripts/UUtility/Code/FieldCodeMaker.h"

namespace Assets::Scripts::UUtility::Code {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// An empty collection still gives the header and two empty lines.
std::string FieldCodeMaker::makeChildDeclareCodeByCol(const FieldCol& pFieldCol,
                                                      std::string_view pFatherName) const {
    std::string code;
    code.append(kHeader).append(kLineEnd);
    for (const FieldData& field : pFieldCol) {
        code.append("internal SceneNode mGame").append(field.FieldName).append(";").append(kLineEnd);
    }
    code.append(kLineEnd);
    for (const FieldData& field : pFieldCol) {
        // With father "Menu" and field "Play" this writes mGamePlay =
        // UGetChildUtil.getChildSceneNode(mGameMenu, "Play"); and mGameMenu itself is not declared
        // by this text.
        code.append("mGame")
            .append(field.FieldName)
            .append(" = UGetChildUtil.getChildSceneNode(mGame")
            .append(pFatherName)
            .append(", \"")
            .append(field.FieldName)
            .append("\");")
            .append(kLineEnd);
    }
    code.append(kLineEnd);
    return code;
}

std::string FieldCodeMaker::makeOnClickCodeByCol(const FieldCol& pFieldCol) const {
    std::string code;
    code.append(kHeader).append(kLineEnd);
    for (const FieldData& field : pFieldCol) {
        code.append("public void onClick").append(field.FieldName).append("()").append(kLineEnd);
        // The body is one empty line between the braces, and another empty line separates the
        // handlers.
        code.append("{\r\n").append(kLineEnd).append("}\r\n").append(kLineEnd);
    }
    return code;
}

}  // namespace Assets::Scripts::UUtility::Code
