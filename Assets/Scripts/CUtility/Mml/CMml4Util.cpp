/*
 * Saves a root object together with the objects and lists held in its fields, and puts them back
 * together. The writer emits the root section first, then a section per object field that carries
 * the field's name; plain objects go through CMml2Util and lists through CMml3Util. The reader
 * splits off the list sections first, then the object sections, and storeChild attaches each
 * result to the root by name. The root therefore has to come before its children in the text.
 */
#include "Assets/Scripts/CUtility/Mml/CMml4Util.h"

#include <stdexcept>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "Assets/Scripts/CUtility/Mml/CMml2Util.h"
#include "Assets/Scripts/CUtility/Mml/CMml3Util.h"
#include "Assets/Scripts/CUtility/Mml/CMmlListBase.h"
#include "Assets/Scripts/CUtility/Mml/CMmlText.h"
#include "Assets/Scripts/CUtility/Mml/ConstMml.h"

namespace Assets::Scripts::CUtility::Mml {

using Lang::CFieldInfo;
using Lang::CFieldKind;
using Lang::CReflectable;
using Lang::CValue;
using Log::CLog;

namespace {

// Used by getObjectFromMml4 and storeChild to abandon a read; the handler in getObjectFromMml4
// logs it and returns null.
class CMml4ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "key<:>value<;>"
std::string entry(std::string_view pKey, std::string_view pValue) {
    // Neither part is escaped: the callers pass reserved keys, fixed words and field names, not
    // user text.
    std::string text(pKey);
    text.append(ConstMml::Colon).append(pValue).append(ConstMml::Semicolon);
    return text;
}

// Attaches a finished child to the root. A section without a "_!VarName" entry is read but not
// stored, as there is no field to put it in.
void storeChild(const std::shared_ptr<CReflectable>& pRoot, const std::shared_ptr<CReflectable>& pChild,
                const std::optional<std::string>& pVarName) {
    if (!pRoot) {
        throw CMml4ReadError("a section comes before the root object");
    }
    if (pVarName) {
        CMml4Util::subSetChildObject(pRoot, pChild, *pVarName);
    }
}

}  // namespace

std::optional<std::string> CMml4Util::toMml4(const std::shared_ptr<const CReflectable>& pObject,
                                             bool pIsEconomicSave) {
    if (!pObject) {
        return std::nullopt;
    }
    std::string text = entry(CMml2Util::KeyMmlType, "Mml4");
    // The root mark lies in the same section as the root's own entries, which is how the reader
    // recognises that section.
    text.append("\n").append(entry(KeyIsRoot, "true")).append("\n");
    text.append(CMml2Util::_toMml2(pObject.get(), false, pIsEconomicSave).value_or(std::string()));
    text.append(ConstMml::Exclamation).append("\n");
    // Only the root's own fields are walked. A child goes through _toMml2, which does not write
    // object fields, so anything a child holds is not saved.
    for (const CFieldInfo& field : pObject->typeInfo().fields()) {
        if (field.isStatic || field.kind != CFieldKind::Object) {
            continue;
        }
        const CValue value = field.read(*pObject);
        // getIf gives null when the value holds no object, and the pointer it finds may itself be
        // empty; child is null in both cases.
        const auto* held = value.getIf<CValue::Object>();
        const CReflectable* child = held != nullptr ? held->get() : nullptr;
        // The actual object decides the form, not the declared type of the field. The cast gives
        // null for a null child, which then takes the other branch.
        if (const auto* list = dynamic_cast<const CMmlListBase*>(child)) {
            // ListSplit marks enclose the whole list because its text contains Exclamation marks
            // of its own, which would otherwise be taken for the ends of object sections.
            text.append(ConstMml::ListSplit).append("\n");
            text.append(entry(KeyIsList, "true")).append("\n");
            text.append(entry(KeyVarName, field.name)).append("\n");
            text.append(CMml3Util::_toMml3(list, false, pIsEconomicSave).value_or(std::string()));
            text.append(ConstMml::ListSplit).append("\n");
        } else {
            text.append(CMml2Util::_toMml2(child, false, pIsEconomicSave).value_or(std::string()));
            // The name follows the child's entries but precedes the mark, so it belongs to the
            // same section as the child.
            text.append(entry(KeyVarName, field.name)).append("\n");
            text.append(ConstMml::Exclamation).append("\n");
        }
    }
    return text;
}

void CMml4Util::toMml4SaveToFile(const std::shared_ptr<const CReflectable>& pObject,
                                 const std::filesystem::path& pFilePath, bool pIsEconomicSave) {
    const auto text = toMml4(pObject, pIsEconomicSave);
    if (!text) {
        CLog::e("CMml4Util.toMml4SaveToFile: no object to save");
        return;
    }
    CMmlText::writeFile(pFilePath, *text, "CMml4Util.toMml4SaveToFile");
}

std::shared_ptr<CReflectable> CMml4Util::getObjectFromMml4(std::optional<std::string_view> pMml4_String) {
    if (!pMml4_String) {
        CLog::d("CMml4Util.getObjectFromMml4: no text");
        return nullptr;
    }
    try {
        const std::string text = CMmlText::removeLineBreaks(*pMml4_String);
        // Lists are cut out first, while their inner marks are still intact. Two neighbouring
        // lists leave nothing between their ListSplit marks once the line breaks are gone, and
        // split drops that empty piece.
        const std::vector<std::string_view> pieces = CMmlText::split(text, ConstMml::ListSplit);
        if (pieces.empty()) {
            return nullptr;
        }
        // Built with the same entry function as the writer, so the search below compares exactly
        // the text that was written.
        const std::string listMark = entry(KeyIsList, "true");
        const std::string rootMark = entry(KeyIsRoot, "true");
        std::shared_ptr<CReflectable> root;
        for (const std::string_view piece : pieces) {
            if (piece.find(listMark) != std::string_view::npos) {
                // The whole piece is passed on. Its first section holds the list mark and the
                // field name as well as the class entry; the extra keys match no field and are
                // ignored.
                std::shared_ptr<CReflectable> list = CMml3Util::getColFromMml3(piece);
                if (!list) {
                    throw CMml4ReadError("a list section gives no list");
                }
                storeChild(root, list, CMml2HashReader(piece).getString(KeyVarName));
                continue;
            }
            for (const std::string_view section : CMmlText::split(piece, ConstMml::Exclamation)) {
                // If the root cannot be created, root stays null and the next child section makes
                // storeChild throw.
                if (section.find(rootMark) != std::string_view::npos) {
                    root = CMml2Util::getObjectFromMml2(section);
                    continue;
                }
                // A section with only a field name (the field held no object when the text was
                // written) gives no object either: the whole read fails.
                const CMml2HashReader reader(section);
                // One reader serves both the object and the field name, so the section is parsed
                // once.
                std::shared_ptr<CReflectable> child = CMml2Util::getObjectFromMml2(reader);
                if (!child) {
                    throw CMml4ReadError("a section gives no object");
                }
                storeChild(root, child, reader.getString(KeyVarName));
            }
        }
        // Null when no section carried the root mark and no child section followed.
        return root;
    } catch (const std::exception& error) {
        CLog::d(std::string("CMml4Util.getObjectFromMml4: ") + error.what());
    }
    return nullptr;
}

void CMml4Util::subSetChildObject(const std::shared_ptr<CReflectable>& pObjRoot,
                                  const std::shared_ptr<CReflectable>& obj, std::string_view pVarName) {
    if (!pObjRoot) {
        CLog::e("CMml4Util.subSetChildObject: no root object");
        return;
    }
    // The loop does not stop at the first match, so any further object field with the same name is
    // treated alike.
    for (const CFieldInfo& field : pObjRoot->typeInfo().fields()) {
        if (field.isStatic || field.kind != CFieldKind::Object || field.name != pVarName) {
            continue;
        }
        // Open to direct callers only: getObjectFromMml4 throws on a null child before it gets
        // here.
        if (!obj) {
            // Compares the addresses of the type infos, so the classes have to be identical. An
            // object of class D for a field declared with its base B is passed over without a log
            // line.
            field.assign(*pObjRoot, CValue());
        } else if (field.declaredType != nullptr && &field.declaredType() == &obj->typeInfo()) {
            field.assign(*pObjRoot, CValue(obj));
        }
    }
}

}  // namespace Assets::Scripts::CUtility::Mml
