#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::UUtility::IO {

// Free key-value texts in the stored settings.
class UPreferencesKeyValue {
public:
    virtual ~UPreferencesKeyValue() = default;

    virtual void setDefaultValueAndSave() = 0;

    // Stores the text under the key; commits when pIsSaveRightNow.
    void saveKeyValueToPreferences(std::string_view pKey, std::string_view pValue, bool pIsSaveRightNow);
    // Commits.
    void saveToPreferences();
    // The stored text; the empty text when the key is missing.
    std::string getValueByKey(std::string_view pKey) const;

protected:
    UPreferencesKeyValue() = default;
    UPreferencesKeyValue(const UPreferencesKeyValue&) = default;
    UPreferencesKeyValue& operator=(const UPreferencesKeyValue&) = default;
};

}  // namespace Assets::Scripts::UUtility::IO
