/*
 * Writes a list as text sections separated by the Exclamation mark and rebuilds it from them. The
 * first section describes the list itself and the later ones an item each, all produced and read
 * by CMml2Util. Items pass through the CMmlListBase interface, so this code does not need to know
 * the item class. CMml4Util uses the untagged form for list fields and reads such sections back
 * through getColFromMml3.
 */
#include "Assets/Scripts/CUtility/Mml/CMml3Util.h"

#include <stdexcept>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Mml/CMml2Util.h"
#include "Assets/Scripts/CUtility/Mml/CMmlList.h"
#include "Assets/Scripts/CUtility/Mml/CMmlText.h"
#include "Assets/Scripts/CUtility/Mml/ConstMml.h"

namespace Assets::Scripts::CUtility::Mml {

using Lang::CReflectable;
using Log::CLog;

namespace {
// The list of objects of any class is always known by name.
[[maybe_unused]] const bool sIsObjectListRegistered = (CMmlList<CReflectable>::staticTypeInfo(), true);

// Stays inside getColFromMml3, whose handler logs it and returns null.
class CMml3ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace

std::optional<std::string> CMml3Util::toMml3(const CMmlListBase* pIList, bool pIsEconomicSave) {
    return _toMml3(pIList, true, pIsEconomicSave);
}

// A tagged list of two items gives the type tag, the class entry, "_!Count<:>2<;>", a mark, the
// first item, a mark, the second item and a closing mark. CMml4Util passes false for the tag,
// because its text already starts with its own.
std::optional<std::string> CMml3Util::_toMml3(const CMmlListBase* pIList, bool pIsTagTopMmlType,
                                              bool pIsEconomicSave) {
    if (pIList == nullptr) {
        return std::nullopt;
    }
    std::string text;
    if (pIsTagTopMmlType) {
        text.append(CMml2Util::KeyMmlType).append(ConstMml::Colon).append("Mml3").append(ConstMml::Semicolon);
    }
    text.append("\n");
    // Writes just the class entry, since the full name of a CMmlList contains ListTypeMark and
    // _toMml2 then skips the fields.
    text.append(CMml2Util::_toMml2(pIList, false, pIsEconomicSave).value_or(std::string()));
    const int count = pIList->itemCount();
    text.append(KeyCount).append(ConstMml::Colon).append(std::to_string(count)).append(ConstMml::Semicolon);
    text.append("\n");
    for (int i = 0; i < count; ++i) {
        text.append(ConstMml::Exclamation).append("\n");
        const std::shared_ptr<CReflectable> item = pIList->itemAt(i);
        text.append(CMml2Util::_toMml2(item.get(), false, pIsEconomicSave).value_or(std::string()));
    }
    text.append(ConstMml::Exclamation).append("\n");
    return text;
}

void CMml3Util::toMml3SaveToFile(const CMmlListBase* pIList, const std::filesystem::path& pFilePath,
                                 bool pIsEconomicSave) {
    const auto text = toMml3(pIList, pIsEconomicSave);
    if (!text) {
        CLog::e("CMml3Util.toMml3SaveToFile: no list to save");
        return;
    }
    CMmlText::writeFile(pFilePath, *text, "CMml3Util.toMml3SaveToFile");
}

std::shared_ptr<CMmlListBase> CMml3Util::getColFromMml3(std::optional<std::string_view> pMml3_String) {
    if (!pMml3_String) {
        CLog::d("CMml3Util.getColFromMml3: no text");
        return nullptr;
    }
    try {
        // Has to happen before the split: the line feed after the closing mark would otherwise be
        // a non-empty last piece and add an empty entry to the list.
        const std::string text = CMmlText::removeLineBreaks(*pMml3_String);
        // The pieces are views into text, so text has to outlive them.
        const std::vector<std::string_view> pieces = CMmlText::split(text, ConstMml::Exclamation);
        if (pieces.empty()) {
            return nullptr;
        }
        const std::shared_ptr<CReflectable> head = CMml2Util::getObjectFromMml2(pieces.front());
        auto list = std::dynamic_pointer_cast<CMmlListBase>(head);
        // head is null when the first piece could not be turned into an object, and non-null with
        // a failed cast when its class is not a list; the message tells the two apart.
        if (!list) {
            throw CMml3ReadError(head ? "the class " + CMmlText::quote(head->typeInfo().fullName()) +
                                            " is no list"
                                      : std::string("the first piece gives no list"));
        }
        // Starts at 1 because piece 0 was the list itself. The number of items comes from the
        // pieces, not from the "_!Count" entry.
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            // An item that cannot be read comes back as null and is appended as an empty entry, so
            // it does not stop the rest.
            const std::shared_ptr<CReflectable> item = CMml2Util::getObjectFromMml2(pieces[i]);
            // A wrong item class, in contrast, fails the whole list. addItem accepts null, so item
            // is not null when the message reads its type.
            if (!list->addItem(item)) {
                throw CMml3ReadError("an object of class " + CMmlText::quote(item->typeInfo().fullName()) +
                                     " does not go into the list " +
                                     CMmlText::quote(list->typeInfo().fullName()));
            }
        }
        return list;
    } catch (const std::exception& error) {
        CLog::d(std::string("CMml3Util.getColFromMml3: ") + error.what());
    }
    return nullptr;
}

}  // namespace Assets::Scripts::CUtility::Mml
