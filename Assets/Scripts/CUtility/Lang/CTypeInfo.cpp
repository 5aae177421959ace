/*
 * Keeps the descriptions of classes and a process-wide table that finds them by full name.
 * C_REFLECT_REGISTER fills the table through add during static initialisation, and find reads it
 * under the same mutex. The table holds bare pointers, so a description must outlive its entry, as
 * the static ones made by that macro do.
 */
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"

#include <map>
#include <mutex>

namespace Assets::Scripts::CUtility::Lang {

namespace {

struct Registry {
    std::mutex mutex;
    // The transparent std::less<> lets find search with a string_view without building a
    // std::string.
    std::map<std::string, const CTypeInfo*, std::less<>> types;
};

// Built on the first call, so add works from static initialisers whatever order the source files
// are initialised in.
Registry& registry() {
    static Registry sRegistry;
    return sRegistry;
}

}  // namespace

CTypeInfo::CTypeInfo(std::string pFullName, std::vector<CFieldInfo> pFields,
                     std::function<std::shared_ptr<CReflectable>()> pFactory)
    : mFullName(std::move(pFullName)), mFields(std::move(pFields)), mFactory(std::move(pFactory)) {}

std::string_view CTypeInfo::name() const {
    const auto dot = mFullName.rfind('.');
    return dot == std::string::npos ? std::string_view(mFullName)
                                    : std::string_view(mFullName).substr(dot + 1);
}

std::string_view CTypeInfo::namespaceName() const {
    const auto dot = mFullName.rfind('.');
    return dot == std::string::npos ? std::string_view() : std::string_view(mFullName).substr(0, dot);
}

const CFieldInfo* CTypeInfo::findField(std::string_view pName) const {
    for (const auto& field : mFields) {
        if (field.name == pName) {
            return &field;
        }
    }
    return nullptr;
}

void CTypeRegistry::add(const CTypeInfo& pInfo) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A second description under the same full name replaces the first.
    r.types[pInfo.fullName()] = &pInfo;
}

const CTypeInfo* CTypeRegistry::find(std::string_view pFullName) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.types.find(pFullName);
    return it == r.types.end() ? nullptr : it->second;
}

}  // namespace Assets::Scripts::CUtility::Lang
