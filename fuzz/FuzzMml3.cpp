// Mml3 list texts from any bytes: a list that was read (without empty entries) writes a text that
// reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Mml/CMml3Util.h"
#include "Assets/Scripts/CUtility/Mml/CMmlList.h"

namespace Fuzz {

class FuzzItem : public Assets::Scripts::CUtility::Lang::CReflectable {
    C_REFLECTABLE(FuzzItem)
public:
    int mId = 0;
    std::string mName = "item";
    double mWeight = 1;
};

}  // namespace Fuzz

C_REFLECT_REGISTER(Fuzz::FuzzItem, "Fuzz.FuzzItem")
void Fuzz::FuzzItem::describeFields(Assets::Scripts::CUtility::Lang::CFieldList<FuzzItem>& pFields) {
    pFields.field("mId", &FuzzItem::mId)
        .field("mName", &FuzzItem::mName)
        .field("mWeight", &FuzzItem::mWeight);
}

namespace {
using Assets::Scripts::CUtility::Mml::CMml3Util;
using Assets::Scripts::CUtility::Mml::CMmlList;
using Assets::Scripts::CUtility::Mml::CMmlListBase;

// Known by name: "System.Collections.Generic.List`1[[Fuzz.FuzzItem]]".
[[maybe_unused]] const bool sIsListKnown = (CMmlList<Fuzz::FuzzItem>::staticTypeInfo(), true);

bool hasEmptyEntry(const CMmlListBase& pList) {
    for (int i = 0; i < pList.itemCount(); ++i) {
        if (!pList.itemAt(i)) {
            return true;
        }
    }
    return false;
}
}  // namespace

// The debug and failure lines of the object texts go to the standard output: dropped here, so
// that the fuzzer's own report (on the error stream) stays readable.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static_cast<void>(std::freopen("/dev/null", "w", stdout));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), pSize);
    const auto list = CMml3Util::getColFromMml3(text);
    if (!list || hasEmptyEntry(*list)) {
        return 0;  // an empty entry writes nothing and is not read back
    }
    const std::string written = CMml3Util::toMml3(list.get(), false).value();
    for (const bool economic : {false, true}) {
        const auto back = CMml3Util::getColFromMml3(CMml3Util::toMml3(list.get(), economic).value());
        if (!back || CMml3Util::toMml3(back.get(), false).value() != written) {
            std::abort();
        }
    }
    return 0;
}
