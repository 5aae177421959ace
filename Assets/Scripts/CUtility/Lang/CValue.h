#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

namespace Assets::Scripts::CUtility::Lang {

class CReflectable;

template <class T>
concept NonBoolIntegral = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept EnumType = std::is_enum_v<T>;

// The kinds a CValue can hold, in the order of CValue::Storage.
enum class CValueKind : std::uint8_t {
    Absent,
    Bool,
    SByte,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Float,
    Double,
    String,
    DateTime,
    Object,
};

// The name of a kind, as the type names of the object texts spell it ("System.Int32", ...).
std::string_view toTypeName(CValueKind pKind);

// A loosely typed value: a number of any width, a bool, a text, a date-time, an object that
// describes its fields (CReflectable), or absent. Integers keep their width and signedness;
// enumerations are held as their underlying integer.
class CValue {
public:
    using Object = std::shared_ptr<CReflectable>;
    using Storage = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                                 std::string, CDateTime, Object>;

    CValue() = default;
    CValue(std::nullptr_t) {}
    CValue(std::nullopt_t) {}
    CValue(bool pValue) : mStorage(pValue) {}
    template <NonBoolIntegral T>
    CValue(T pValue) : mStorage(widen(pValue)) {}
    template <EnumType E>
    CValue(E pValue) : CValue(static_cast<std::underlying_type_t<E>>(pValue)) {}
    CValue(float pValue) : mStorage(pValue) {}
    CValue(double pValue) : mStorage(pValue) {}
    CValue(std::string pValue) : mStorage(std::move(pValue)) {}
    CValue(std::string_view pValue) : mStorage(std::string(pValue)) {}
    CValue(const char* pValue) {
        if (pValue != nullptr) {
            mStorage = std::string(pValue);
        }
    }
    CValue(const CDateTime& pValue) : mStorage(pValue) {}
    // Built in the initialiser: assigning in the body trips g++ 12's -Wmaybe-uninitialized.
    template <std::derived_from<CReflectable> T>
    CValue(std::shared_ptr<T> pValue)
        : mStorage(pValue ? Storage(std::in_place_type<Object>, std::move(pValue)) : Storage()) {}
    template <class T>
    CValue(const std::optional<T>& pValue) {
        if (pValue) {
            *this = CValue(*pValue);
        }
    }

    CValueKind kind() const { return static_cast<CValueKind>(mStorage.index()); }
    bool isAbsent() const { return kind() == CValueKind::Absent; }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(mStorage);
    }
    // The held value when it is of type T, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&mStorage);
    }
    const Storage& storage() const { return mStorage; }

    friend bool operator==(const CValue& a, const CValue& b) { return a.mStorage == b.mStorage; }

private:
    template <std::integral T>
    static Storage widen(T pValue) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) == 1) {
                return static_cast<std::int8_t>(pValue);
            } else if constexpr (sizeof(T) == 2) {
                return static_cast<std::int16_t>(pValue);
            } else if constexpr (sizeof(T) == 4) {
                return static_cast<std::int32_t>(pValue);
            } else {
                return static_cast<std::int64_t>(pValue);
            }
        } else {
            if constexpr (sizeof(T) == 1) {
                return static_cast<std::uint8_t>(pValue);
            } else if constexpr (sizeof(T) == 2) {
                return static_cast<std::uint16_t>(pValue);
            } else if constexpr (sizeof(T) == 4) {
                return static_cast<std::uint32_t>(pValue);
            } else {
                return static_cast<std::uint64_t>(pValue);
            }
        }
    }

    Storage mStorage;
};

}  // namespace Assets::Scripts::CUtility::Lang
