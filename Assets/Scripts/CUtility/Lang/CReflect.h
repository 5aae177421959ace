#pragma once

#include <memory>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CValue.h"

namespace Assets::Scripts::CUtility::Lang {

class CReflectable;

// Sets a described field (CTypeInfo) by its name.
class CReflect {
public:
    CReflect() = delete;

    // Sets the field of that name (instance or class-level) to the value converted by
    // CConvert::changeType to the field's kind. Nothing when the class has no such field.
    // - Enumeration fields take the underlying integer, or a text that names a member (exact case)
    //   or holds a number.
    // - Object fields take an object of the field's class, or absent (empties the field).
    // - Absent empties a text field; for any other value field it does not convert.
    // Raises CConvertError when the value does not convert to the field's kind.
    static void setValue(CReflectable& pObj, std::string_view pFieldName, const CValue& pFieldValue);
    // No object: an error line and nothing else.
    static void setValue(const std::shared_ptr<CReflectable>& pObj, std::string_view pFieldName,
                         const CValue& pFieldValue);
};

}  // namespace Assets::Scripts::CUtility::Lang
