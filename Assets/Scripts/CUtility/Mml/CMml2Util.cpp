/*
 * Turns one described object into key-value text and back by walking the field list of its
 * CTypeInfo. On writing, _toMml2 reads the instance fields, fieldText turns a value into text by
 * its kind, and a CMml2HashWriter collects the entries. On reading, getObjectFromMml2 looks the
 * class up by name, creates an empty object and passes it to mml2ReflectToObject, where
 * valueFromReader and assignEnum undo what fieldText did, so both directions have to change
 * together. Object fields are only logged here; CMml4Util writes them, and CMml3Util writes the
 * items of lists.
 */
#include "Assets/Scripts/CUtility/Mml/CMml2Util.h"

#include <stdexcept>
#include <variant>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashWriter.h"
#include "Assets/Scripts/CUtility/Mml/CMmlText.h"

namespace Assets::Scripts::CUtility::Mml {

using Lang::CConvert;
using Lang::CConvertError;
using Lang::CFieldInfo;
using Lang::CFieldKind;
using Lang::CReflectable;
using Lang::CTypeInfo;
using Lang::CValue;
using Lang::CValueKind;
using Log::CLog;

namespace {

// The name shown in the debug lines. declaredType is a function that yields the type info, so it
// is tested for null before it is called; without it the stored typeName is used.
std::string typeNameOf(const CFieldInfo& pField) {
    if (pField.kind == CFieldKind::Object && pField.declaredType != nullptr) {
        return pField.declaredType().fullName();
    }
    return pField.typeName;
}

// Widens whichever integer type the value holds to 64 bits, so that one comparison with the
// enumeration members serves all underlying types. Anything that is not an integer counts as 0.
std::int64_t integerOf(const CValue& pValue) {
    return std::visit(
        [](const auto& held) -> std::int64_t {
            using H = std::decay_t<decltype(held)>;
            // bool is an integral type in C++, so it has to be excluded by name to fall into the 0
            // branch.
            if constexpr (std::is_integral_v<H> && !std::is_same_v<H, bool>) {
                return static_cast<std::int64_t>(held);
            } else {
                return 0;
            }
        },
        pValue.storage());
}

// The value text of a field, or none when the field is not written.
std::optional<std::string> fieldText(const CFieldInfo& pField, const CValue& pValue) {
    switch (pField.kind) {
        case CFieldKind::Value:
            if (pValue.isAbsent()) {
                return std::nullopt;  // a text field that holds no text
            }
            // Written as a digit, not as a word: true gives "1" and false gives "0". This test has
            // to stay ahead of the general toString below.
            if (const auto* flag = pValue.getIf<bool>()) {
                return std::string(*flag ? "1" : "0");
            }
            // Escaping keeps a separator inside the text from ending the entry early;
            // valueFromReader undoes it with unescape.
            if (const auto* text = pValue.getIf<std::string>()) {
                return CMmlText::escape(*text);
            }
            if (const auto* date = pValue.getIf<Lang::CDateTime>()) {
                return CConvert::toDateTimeString(*date);
            }
            return CConvert::toString(pValue);
        case CFieldKind::Enum: {
            const std::int64_t raw = integerOf(pValue);
            // The first member with the value wins, so of two members that share a number the
            // later name is not written.
            for (const Lang::CEnumMember& member : pField.enumMembers) {
                if (member.value == raw) {
                    return std::string(member.name);
                }
            }
            // A value without a member is written as its number, for example 7 when no member has
            // the value 7; assignEnum accepts that form.
            return CConvert::toString(pValue);
        }
        case CFieldKind::Object:
        case CFieldKind::Other:
            break;
    }
    // Object fields end here too, so saving a root through CMml4Util also logs a line for an
    // object field that reaches this point, although its section is written afterwards.
    CLog::d("[Warnning] toMml2... UnDefine Type:" + typeNameOf(pField));
    return std::nullopt;
}

// An unsigned field of 16, 32 or 64 bits, read in its own range.
CValue unsignedValue(const std::optional<std::string>& pText, CValueKind pKind) {
    try {
        return CConvert::changeType(CValue(pText), pKind);
    } catch (const CConvertError& error) {
        CLog::e(std::string("CMml2Util.mml2ReflectToObject: ") + error.what());
    }
    // The field is set to zero after a failed conversion, not left as it was. Converting the 0 to
    // pKind gives the value the same kind as a successful read.
    return CConvert::changeType(CValue(0), pKind);
}

// Picks the getter by the field's valueKind, with the field name as the key. mml2ReflectToObject
// calls it only for keys that the text contains, so a missing entry does not overwrite a field.
CValue valueFromReader(const CMml2HashReader& pReader, const CFieldInfo& pField) {
    const std::string_view key = pField.name;
    switch (pField.valueKind) {
        case CValueKind::Bool:
            return pReader.getBool(key);
        case CValueKind::SByte:
            return pReader.getSByte(key);
        case CValueKind::Byte:
            return pReader.getByte(key);
        case CValueKind::Short:
            return pReader.getShort(key);
        case CValueKind::Int:
            return pReader.getInt(key);
        case CValueKind::Long:
            return pReader.getLong(key);
        case CValueKind::UShort:
        case CValueKind::UInt:
        case CValueKind::ULong:
            return unsignedValue(pReader.getString(key), pField.valueKind);
        case CValueKind::Float:
            return pReader.getFloat(key);
        case CValueKind::Double:
            return pReader.getDouble(key);
        case CValueKind::String:
            // An absent text becomes the empty string before unescaping, so a text field read from
            // an entry always receives a string.
            return CMmlText::unescape(pReader.getString(key).value_or(std::string()));
        case CValueKind::DateTime:
            return CConvert::stringToDate(pReader.getString(key));
        default:
            return CValue();
    }
}

// An enumeration field from its member name (exact case) or, as the writer gives for a value
// without a member, its number. An empty value leaves the field as it is.
void assignEnum(const CMml2HashReader& pReader, const CFieldInfo& pField, CReflectable& pObject) {
    const std::string text = pReader.getString(pField.name).value_or(std::string());
    if (text.empty()) {
        return;
    }
    for (const Lang::CEnumMember& member : pField.enumMembers) {
        if (member.name == text) {
            // The member's number is converted to the field's own value kind before it is
            // assigned.
            pField.assign(pObject, CConvert::changeType(CValue(member.value), pField.valueKind));
            return;
        }
    }
    CValue number;
    try {
        // Reached when no member name matches. With a member "Red", the text "red" fails both the
        // exact comparison and this conversion, while "7" converts and is stored even if no member
        // has that value.
        number = CConvert::changeType(CValue(text), pField.valueKind);
    } catch (const CConvertError&) {
        // Whatever the reason of the failed conversion, the caller sees a Format error that quotes
        // the text.
        throw CConvertError(CConvertError::Reason::Format,
                            "Requested value " + CMmlText::quote(text) + " was not found.");
    }
    pField.assign(pObject, number);
}

// Raised and caught inside getObjectFromMml2, which turns it into a debug line and null; callers
// do not see it.
class CMml2ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

std::optional<std::string> CMml2Util::toMml2(const std::shared_ptr<const CReflectable>& pObject,
                                             bool pIsEconomicSave) {
    return _toMml2(pObject.get(), true, pIsEconomicSave);
}

std::optional<std::string> CMml2Util::_toMml2(const std::shared_ptr<const CReflectable>& pObject,
                                              bool pIsTagMmlType, bool pIsEconomicSave) {
    return _toMml2(pObject.get(), pIsTagMmlType, pIsEconomicSave);
}

// Does the work for both other overloads. Takes a plain pointer so that CMml3Util and CMml4Util
// can pass a list or a child without owning it.
std::optional<std::string> CMml2Util::_toMml2(const CReflectable* pObject, bool pIsTagMmlType,
                                              bool pIsEconomicSave) {
    if (pObject == nullptr) {
        return std::nullopt;
    }
    const CTypeInfo& type = pObject->typeInfo();
    // A fresh object supplies the default values for the economic save. If the class cannot create
    // one, the pointer stays null and no field is left out.
    const std::shared_ptr<CReflectable> empty = pIsEconomicSave ? type.create() : nullptr;
    CMml2HashWriter writer;
    if (pIsTagMmlType) {
        writer.addKeyValue(KeyMmlType, "Mml2");
    }
    writer.addKeyValue(KeyClass, type.fullName());
    // A list contributes only its class entry here; its items follow from CMml3Util.
    if (type.fullName().find(ListTypeMark) == std::string::npos) {
        for (const CFieldInfo& field : type.fields()) {
            if (field.isStatic) {
                continue;
            }
            const CValue value = field.read(*pObject);
            if (empty) {
                const CValue emptyValue = field.read(*empty);
                // A field whose default is 5 is skipped while it holds 5 and written when it holds
                // 0. Reading relies on create() giving the same defaults again, so changing a
                // default changes what an older economic text yields. Absent values are not
                // compared and go on to fieldText.
                if (!value.isAbsent() && !emptyValue.isAbsent() && value == emptyValue) {
                    continue;
                }
            }
            // No result means no entry at all, whereas an empty text still gets an entry with an
            // empty value.
            if (const auto text = fieldText(field, value)) {
                writer.addKeyValue(field.name, *text);
            }
        }
    }
    return writer.getMml2String();
}

bool CMml2Util::mml2ReflectToObject(std::optional<std::string_view> pMml2_String, CReflectable& pObject) {
    const CMml2HashReader reader(pMml2_String);
    return mml2ReflectToObject(reader, pObject);
}

bool CMml2Util::mml2ReflectToObject(const CMml2HashReader& pCMml2HashReader, CReflectable& pObject) {
    // The loop runs over the object's fields, not over the keys of the text, so reserved keys and
    // keys without a matching field are ignored. An exception from assignEnum leaves the fields
    // handled before it already changed.
    for (const CFieldInfo& field : pObject.typeInfo().fields()) {
        if (field.isStatic || !pCMml2HashReader.containsKey(field.name)) {
            continue;
        }
        switch (field.kind) {
            case CFieldKind::Value:
                field.assign(pObject, valueFromReader(pCMml2HashReader, field));
                break;
            case CFieldKind::Enum:
                assignEnum(pCMml2HashReader, field, pObject);
                break;
            case CFieldKind::Object:
            case CFieldKind::Other:
                CLog::d("[Warnning] mml2ReflectToObject... UnDefine Type:" + typeNameOf(field));
                break;
        }
    }
    return true;
}

void CMml2Util::toMml2SaveToFile(const std::shared_ptr<const CReflectable>& pObject,
                                 const std::filesystem::path& pFilePath, bool pIsEconomicSave) {
    // The text is built before the file is opened, so a null object does not touch an existing
    // file.
    const auto text = toMml2(pObject, pIsEconomicSave);
    if (!text) {
        CLog::e("CMml2Util.toMml2SaveToFile: no object to save");
        return;
    }
    CMmlText::writeFile(pFilePath, *text, "CMml2Util.toMml2SaveToFile");
}

std::shared_ptr<CReflectable> CMml2Util::getObjectFromMml2(std::optional<std::string_view> pMml2_String) {
    if (!pMml2_String || pMml2_String->empty()) {
        return nullptr;
    }
    const CMml2HashReader reader(pMml2_String);
    return getObjectFromMml2(reader);
}

// Needs a "_!Class" entry whose name is registered in CTypeRegistry. Exceptions caught here cost
// the caller the whole object: a partly filled one is dropped and null is returned.
std::shared_ptr<CReflectable> CMml2Util::getObjectFromMml2(const CMml2HashReader& pCMml2HashReader) {
    try {
        const auto className = pCMml2HashReader.getString(KeyClass);
        if (!className) {
            throw CMml2ReadError("the text has no " + std::string(KeyClass) + " entry");
        }
        const CTypeInfo* type = Lang::CTypeRegistry::find(*className);
        if (type == nullptr) {
            throw CMml2ReadError("no class bears the name " + CMmlText::quote(*className));
        }
        std::shared_ptr<CReflectable> object = type->create();
        if (!object) {
            // Not every described class can be created empty, so the result of create() is tested
            // before it is dereferenced.
            throw CMml2ReadError("the class " + CMmlText::quote(*className) + " cannot be created empty");
        }
        mml2ReflectToObject(pCMml2HashReader, *object);
        return object;
    } catch (const std::exception& error) {
        CLog::d(std::string("CMml2Util.getObjectFromMml2: ") + error.what());
    }
    return nullptr;
}

}  // namespace Assets::Scripts::CUtility::Mml
