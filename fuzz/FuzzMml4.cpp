// Mml4 object-tree texts from any bytes: a root that was read (every object field set, its lists
// without empty entries) writes a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Mml/CMml4Util.h"
#include "Assets/Scripts/CUtility/Mml/CMmlList.h"

namespace Fuzz {

class FuzzLeaf : public Assets::Scripts::CUtility::Lang::CReflectable {
    C_REFLECTABLE(FuzzLeaf)
public:
    int mId = 0;
    std::string mName = "leaf";
};

class FuzzTree : public Assets::Scripts::CUtility::Lang::CReflectable {
    C_REFLECTABLE(FuzzTree)
public:
    std::string mTitle = "tree";
    std::shared_ptr<FuzzLeaf> mLeaf;
    std::shared_ptr<Assets::Scripts::CUtility::Mml::CMmlList<FuzzLeaf>> mLeaves;
    bool mIsOn = false;
    std::shared_ptr<FuzzTree> mOther;
    std::shared_ptr<Assets::Scripts::CUtility::Mml::CMmlList<Assets::Scripts::CUtility::Lang::CReflectable>>
        mAny;
};

}  // namespace Fuzz

C_REFLECT_REGISTER(Fuzz::FuzzLeaf, "Fuzz.FuzzLeaf")
void Fuzz::FuzzLeaf::describeFields(Assets::Scripts::CUtility::Lang::CFieldList<FuzzLeaf>& pFields) {
    pFields.field("mId", &FuzzLeaf::mId).field("mName", &FuzzLeaf::mName);
}

C_REFLECT_REGISTER(Fuzz::FuzzTree, "Fuzz.FuzzTree")
void Fuzz::FuzzTree::describeFields(Assets::Scripts::CUtility::Lang::CFieldList<FuzzTree>& pFields) {
    pFields.field("mTitle", &FuzzTree::mTitle)
        .field("mLeaf", &FuzzTree::mLeaf)
        .field("mLeaves", &FuzzTree::mLeaves)
        .field("mIsOn", &FuzzTree::mIsOn)
        .field("mOther", &FuzzTree::mOther)
        .field("mAny", &FuzzTree::mAny);
}

namespace {
using Assets::Scripts::CUtility::Lang::CReflectable;
using Assets::Scripts::CUtility::Lang::CValue;
using Assets::Scripts::CUtility::Mml::CMml4Util;
using Assets::Scripts::CUtility::Mml::CMmlListBase;

// Whether an object field of the root holds no object (written as a section that does not read
// back), or a list it holds has an empty entry (written as nothing, not read back).
bool hasEmptyEntry(const CReflectable& pRoot) {
    for (const auto& field : pRoot.typeInfo().fields()) {
        const CValue value = field.read(pRoot);
        const auto* held = value.getIf<CValue::Object>();
        if (!field.isStatic && field.kind == Assets::Scripts::CUtility::Lang::CFieldKind::Object &&
            (held == nullptr || !*held)) {
            return true;
        }
        const auto* list = held != nullptr ? dynamic_cast<const CMmlListBase*>(held->get()) : nullptr;
        for (int i = 0; list != nullptr && i < list->itemCount(); ++i) {
            if (!list->itemAt(i)) {
                return true;
            }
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
    const auto root = CMml4Util::getObjectFromMml4(text);
    if (!root || hasEmptyEntry(*root)) {
        return 0;
    }
    const std::string written = CMml4Util::toMml4(root, false).value();
    for (const bool economic : {false, true}) {
        const auto back = CMml4Util::getObjectFromMml4(CMml4Util::toMml4(root, economic).value());
        if (!back || CMml4Util::toMml4(back, false).value() != written) {
            std::abort();
        }
    }
    return 0;
}
