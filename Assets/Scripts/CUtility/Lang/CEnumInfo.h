#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace Assets::Scripts::CUtility::Lang {

struct CEnumMember {
    std::int64_t value;
    std::string_view name;
};

// Describes an enumeration's members, in declaration order, and its full name. Specialise it
// beside the enumeration:
//
//   template <> struct CEnumInfo<Ns::CEnumDirection> {
//       static constexpr std::string_view fullName = "Assets.Scripts.CUtility.Enum.CEnumDirection";
//       static constexpr CEnumMember members[] = {{0, "None"}, {1, "Up"}, {2, "Down"}};
//   };
template <class E>
struct CEnumInfo;

template <class E>
concept CDescribedEnum = std::is_enum_v<E> && requires {
    { CEnumInfo<E>::fullName } -> std::convertible_to<std::string_view>;
    {std::span<const CEnumMember>(CEnumInfo<E>::members)};
};

template <CDescribedEnum E>
constexpr std::span<const CEnumMember> enumMembers() {
    return std::span<const CEnumMember>(CEnumInfo<E>::members);
}

}  // namespace Assets::Scripts::CUtility::Lang
