#pragma once

#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CReflectable.h"
#include "Assets/Scripts/CUtility/Lang/CValue.h"

namespace Assets::Scripts::CUtility::Lang {
struct CFieldInfo;
}

namespace Assets::Scripts::UUtility::IO {

// A preference record: every described field of the concrete class (C_REFLECTABLE) is kept in the
// stored settings under its field key, the class's full name, "." and the field's name. Values are
// stored plainly: ints, bools (1 or 0) and floats as stored ints and floats; 64-bit ints, texts,
// enumerations (member name) and date-times ("yyyy-MM-dd HH:mm:ss") as stored texts.
class UPreferencesSuper : public CUtility::Lang::CReflectable {
public:
    ~UPreferencesSuper() override = default;

    // Sets the record's first-run values and saves them.
    virtual void setDefaultValueAndSave() = 0;

    // Writes every field, then commits once.
    void saveToPreferences();
    // Writes the first field of that exact name, then commits; nothing at all when no field has it.
    void saveOneFieldToPreferences(std::string_view pFieldName);
    // Reads every field that has a stored key; a field without one keeps its value. No commit.
    void loadFromPreferences();

    // The class's full name, "." and the field's name.
    std::string getFieldKey(std::string_view pFieldName) const;

protected:
    UPreferencesSuper() = default;
    UPreferencesSuper(const UPreferencesSuper&) = default;
    UPreferencesSuper& operator=(const UPreferencesSuper&) = default;

    // Writes one field by its kind; an unsupported kind is an error line.
    virtual void subSetPreferencesByType(const CUtility::Lang::CFieldInfo& pFieldInfo);
    // Stores an int, float or text value under the key; any other kind is not stored.
    virtual void subSetValue(std::string_view pKey, const CUtility::Lang::CValue& pValue);
    // Stores the int 1 or 0.
    virtual void subSetBool(std::string_view pKey, bool pBoolValue);
    // The stored value of the asked kind (Int, Float or String; Short and SByte read as Int); absent
    // for any other kind. A missing key gives 0, 0.0 or the empty text.
    virtual CUtility::Lang::CValue subGetValue(std::string_view pKey, CUtility::Lang::CValueKind pType);
    // True exactly when the stored int is 1.
    virtual bool subGetBool(std::string_view pKey);

    // Why a value that subGetValue gives as absent cannot be read.
    static constexpr const char* kUnreadableReason =
        "it is no value written on this device: changed, damaged, or written with another device identifier";
    // One warning that the value stored under pKey cannot be read (pReason), and what the field gets
    // instead (pInstead, such as "the field reads as 0").
    static void reportUnreadable(std::string_view pKey, std::string_view pReason, std::string_view pInstead);

private:
    void loadField(const CUtility::Lang::CFieldInfo& pFieldInfo);
    // The value converted to pKind; absent, with one warning naming the key and what the field gets
    // instead (pInstead), when it is absent (unreadable) or does not convert.
    static CUtility::Lang::CValue readableAs(std::string_view pKey, const CUtility::Lang::CValue& pValue,
                                             CUtility::Lang::CValueKind pKind, std::string_view pInstead);
};

}  // namespace Assets::Scripts::UUtility::IO
