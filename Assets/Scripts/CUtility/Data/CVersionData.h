#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Data {

// A three-part version number: main.second.third, also as the int main x 100 + second x 10 + third.
class CVersionData {
public:
    // A text such as "1.2.3"; "1" and "1.2" set the leading numbers only. Any other count of
    // parts, or no text, leaves the version at 0.0.0.
    explicit CVersionData(std::optional<std::string_view> pVersionName);
    // A number such as 123 (1.2.3).
    explicit CVersionData(std::int32_t pAVersionInt);
    virtual ~CVersionData() = default;
    CVersionData(const CVersionData&) = default;
    CVersionData& operator=(const CVersionData&) = default;

    virtual std::string VersionName() const { return mVersionName; }
    virtual std::string VersionNameWithPrefixV() const { return "v" + mVersionName; }
    // Whether this version is the same as or later than the other.
    virtual bool isGreatOrEqual(const CVersionData& pAVersion) const;
    virtual std::int32_t IntValue() const { return mIntValue; }

    std::int32_t mMainSerialNo = 0;
    std::int32_t mSecondSerialNo = 0;
    std::int32_t mThirdSerialNo = 0;
    std::string mVersionName;
    std::int32_t mIntValue = 0;

private:
    void updateNameAndInt();
};

}  // namespace Assets::Scripts::CUtility::Data
