#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CEnumInfo.h"

namespace Assets::Scripts::CUtility::Enum {

// Operations on any enumeration described by a Lang::CEnumInfo specialisation.
class CEnumUtil {
public:
    CEnumUtil() = delete;

    template <Lang::CDescribedEnum E>
    static int getEnumCount() {
        return static_cast<int>(Lang::enumMembers<E>().size());
    }

    // The member with that value; E's zero value when no member has it.
    template <Lang::CDescribedEnum E>
    static E toEnum(std::int64_t pEnumOrdinal) {
        for (const Lang::CEnumMember& member : Lang::enumMembers<E>()) {
            if (member.value == pEnumOrdinal) {
                return static_cast<E>(member.value);
            }
        }
        return E{};
    }

    // The member whose name is exactly the text (case counts); E's zero value for any other text
    // or an absent one.
    template <Lang::CDescribedEnum E>
    static E toEnum(std::optional<std::string_view> pEnumValueString) {
        if (pEnumValueString) {
            for (const Lang::CEnumMember& member : Lang::enumMembers<E>()) {
                if (member.name == *pEnumValueString) {
                    return static_cast<E>(member.value);
                }
            }
        }
        return E{};
    }

    // The member's value through CConvert::toInt: a value outside the int range is an error and 0.
    template <Lang::CDescribedEnum E>
    static int toInt(E pTEnum) {
        return Lang::CConvert::toInt(Lang::CValue(pTEnum));
    }
};

}  // namespace Assets::Scripts::CUtility::Enum
