#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Mml/CMmlListBase.h"

namespace Assets::Scripts::CUtility::Mml {

// A list of objects that the object texts can write and create by name: a CList of shared
// pointers to T, described as a class of its own. T is a described class, or CReflectable itself
// for a list of objects of any class.
//
// Its full name is "System.Collections.Generic.List`1[[" + the full name of T + "]]" (T =
// CReflectable: "System.Object"). The list class registers itself under that name as soon as a
// program uses it: a described field of type std::shared_ptr<CMmlList<T>> is enough. A program
// that only ever reads such a list by name references CMmlList<T>::staticTypeInfo() once.
template <std::derived_from<Lang::CReflectable> T>
class CMmlList : public CMmlListBase, public Collections::CList<std::shared_ptr<T>> {
public:
    using Item = std::shared_ptr<T>;
    using Collections::CList<Item>::CList;

    static const Lang::CTypeInfo& staticTypeInfo();
    const Lang::CTypeInfo& typeInfo() const override { return staticTypeInfo(); }
    // A list has no fields of its own: the object texts write its items.
    static void describeFields(Lang::CFieldList<CMmlList>&) {}

    int itemCount() const override { return this->getCount(); }
    std::shared_ptr<Lang::CReflectable> itemAt(int pIndex) const override {
        return this->containsKey(pIndex) ? (*this)[static_cast<std::size_t>(pIndex)] : nullptr;
    }
    bool addItem(const std::shared_ptr<Lang::CReflectable>& pItem) override {
        if constexpr (std::same_as<T, Lang::CReflectable>) {
            this->add(pItem);
            return true;
        } else {
            auto typed = std::dynamic_pointer_cast<T>(pItem);
            if (pItem && !typed) {
                return false;
            }
            this->add(std::move(typed));
            return true;
        }
    }

private:
    static std::string itemFullName() {
        if constexpr (std::same_as<T, Lang::CReflectable>) {
            return "System.Object";
        } else {
            return T::staticTypeInfo().fullName();
        }
    }

    static inline const bool sIsRegistered = (Lang::CTypeRegistry::add(staticTypeInfo()), true);
};

template <std::derived_from<Lang::CReflectable> T>
const Lang::CTypeInfo& CMmlList<T>::staticTypeInfo() {
    static const Lang::CTypeInfo sInfo =
        Lang::makeTypeInfo<CMmlList<T>>("System.Collections.Generic.List`1[[" + itemFullName() + "]]");
    // Naming the flag instantiates it, so the class is registered before main.
    static_cast<void>(sIsRegistered);
    return sInfo;
}

}  // namespace Assets::Scripts::CUtility::Mml
