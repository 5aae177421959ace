/*
 * Writes a value into an object's field that is chosen by name. The object's type description
 * supplies the field record, the value is converted to the kind that record asks for, and the
 * record's assign function stores it. An undescribed name does nothing, while a value that does
 * not convert or is refused by assign raises CConvertError.
 */
#include "Assets/Scripts/CUtility/Lang/CReflect.h"

#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CReflectable.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

[[noreturn]] void throwInvalidCast(const std::string& pMessage) {
    throw CConvertError(CConvertError::Reason::InvalidCast, pMessage);
}

// Names the source for error messages: an object by its own class, anything else, an empty object
// pointer included, by its kind.
std::string sourceTypeName(const CValue& pValue) {
    if (const auto* object = pValue.getIf<CValue::Object>(); object != nullptr && *object) {
        return (*object)->typeInfo().fullName();
    }
    return std::string(toTypeName(pValue.kind()));
}

CValue enumValue(const CFieldInfo& pField, const CValue& pValue) {
    if (const auto* text = pValue.getIf<std::string>()) {
        for (const CEnumMember& member : pField.enumMembers) {
            // The match is exact in letter case. A text that names no member goes on to the
            // general conversion below, which covers texts holding a number.
            if (member.name == *text) {
                return CConvert::changeType(CValue(member.value), pField.valueKind);
            }
        }
    }
    return CConvert::changeType(pValue, pField.valueKind);
}

// The value in the kind the field's assign takes.
CValue convertForField(const CFieldInfo& pField, const CValue& pValue) {
    switch (pField.kind) {
        case CFieldKind::Value:
            // Only a text field may receive an absent value; a number or flag has no empty state
            // to store.
            if (pValue.isAbsent() && pField.valueKind != CValueKind::String) {
                throw CConvertError(CConvertError::Reason::InvalidCast,
                                    "Null object cannot be converted to a value type.");
            }
            return CConvert::changeType(pValue, pField.valueKind);
        case CFieldKind::Enum:
            if (pValue.isAbsent()) {
                throw CConvertError(CConvertError::Reason::InvalidCast,
                                    "Null object cannot be converted to a value type.");
            }
            return enumValue(pField, pValue);
        case CFieldKind::Object:
            // Only the kind is checked here, not the object's class. If assign refuses the object
            // with CFieldAssignError, setValue passes that on as CConvertError.
            if (!pValue.isAbsent() && !pValue.is<CValue::Object>()) {
                throwInvalidCast(
                    "Invalid cast from '" + sourceTypeName(pValue) + "' to '" +
                    (pField.declaredType != nullptr ? pField.declaredType().fullName() : "System.Object") +
                    "'.");
            }
            return pValue;
        case CFieldKind::Other:
            break;
    }
    throwInvalidCast("Invalid cast from '" + sourceTypeName(pValue) + "' to '" + pField.typeName + "'.");
}

}  // namespace

void CReflect::setValue(CReflectable& pObj, std::string_view pFieldName, const CValue& pFieldValue) {
    const CFieldInfo* field = pObj.typeInfo().findField(pFieldName);
    if (field == nullptr) {
        return;
    }
    // Converting before anything is written means that a failed conversion leaves the field as it
    // was.
    const CValue converted = convertForField(*field, pFieldValue);
    if (!field->assign) {
        throwInvalidCast("Field '" + field->name + "' cannot be assigned.");
    }
    try {
        field->assign(pObj, converted);
    } catch (const CFieldAssignError& error) {
        throwInvalidCast(error.what());
    }
}

void CReflect::setValue(const std::shared_ptr<CReflectable>& pObj, std::string_view pFieldName,
                        const CValue& pFieldValue) {
    if (!pObj) {
        Log::CLog::e("CReflect.setValue: no object for field " + std::string(pFieldName));
        return;
    }
    setValue(*pObj, pFieldName, pFieldValue);
}

}  // namespace Assets::Scripts::CUtility::Lang
