#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Assets/Scripts/CUtility/Lang/CEnumInfo.h"
#include "Assets/Scripts/CUtility/Lang/CReflectable.h"
#include "Assets/Scripts/CUtility/Lang/CValue.h"

namespace Assets::Scripts::CUtility::Lang {

// What a described field holds.
enum class CFieldKind : std::uint8_t {
    Value,   // a number, bool, text or date-time: CFieldInfo::valueKind says which
    Enum,    // a described enumeration, read and assigned as its underlying integer
    Object,  // a shared pointer to a CReflectable class (lists included)
    Other,   // anything else (vectors, arrays, ...): not read, not assigned
};

// Raised by CFieldInfo::assign when the value is not of the field's kind.
class CFieldAssignError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct CFieldInfo {
    std::string name;
    CFieldKind kind = CFieldKind::Other;
    // For Value and Enum fields: the kind that read() gives and assign() takes.
    CValueKind valueKind = CValueKind::Absent;
    // "System.Int32", "System.String", ... for values; the full name of an enumeration or class.
    std::string typeName;
    bool isStatic = false;
    // For Enum fields: the members.
    std::span<const CEnumMember> enumMembers;
    // For Object fields: the declared class.
    const CTypeInfo& (*declaredType)() = nullptr;
    // The field's value (absent for Other fields and for empty optional texts and objects).
    std::function<CValue(const CReflectable&)> read;
    // Sets the field. The value must be of valueKind (absent empties an optional text or an
    // object); anything else raises CFieldAssignError. Other fields always raise it.
    std::function<void(CReflectable&, const CValue&)> assign;
};

// The description of a class: its full name ("Assets.Scripts.CUtility.TestFolder.TestData"), its
// fields in declaration order (instance and class-level), and a way to create it empty.
class CTypeInfo {
public:
    CTypeInfo(std::string pFullName, std::vector<CFieldInfo> pFields,
              std::function<std::shared_ptr<CReflectable>()> pFactory);

    const std::string& fullName() const { return mFullName; }
    // The class name: the part after the last ".".
    std::string_view name() const;
    // The namespace: the part before the last "." (empty when there is none).
    std::string_view namespaceName() const;
    const std::vector<CFieldInfo>& fields() const { return mFields; }
    const CFieldInfo* findField(std::string_view pName) const;
    bool canCreate() const { return static_cast<bool>(mFactory); }
    // A new object with every field at its declared default; null when the class cannot be created.
    std::shared_ptr<CReflectable> create() const { return mFactory ? mFactory() : nullptr; }

private:
    std::string mFullName;
    std::vector<CFieldInfo> mFields;
    std::function<std::shared_ptr<CReflectable>()> mFactory;
};

// Classes registered by C_REFLECT_REGISTER, by full name.
class CTypeRegistry {
public:
    static void add(const CTypeInfo& pInfo);
    // Null when no registered class bears the name.
    static const CTypeInfo* find(std::string_view pFullName);
};

// How a member type maps onto a field. Specialise CFieldTraits for further value types.
template <class M, class = void>
struct CFieldTraits {
    static constexpr CFieldKind kind = CFieldKind::Other;
};

namespace detail {
template <class M, CValueKind K>
struct ValueFieldTraits {
    static constexpr CFieldKind kind = CFieldKind::Value;
    static constexpr CValueKind valueKind = K;
    static CValue read(const M& pField) { return CValue(pField); }
    static void assign(M& pField, const CValue& pValue) {
        const M* held = pValue.getIf<M>();
        if (held == nullptr) {
            throw CFieldAssignError(std::string("value is not of kind ") + std::string(toTypeName(K)));
        }
        pField = *held;
    }
};
}  // namespace detail

template <>
struct CFieldTraits<bool> : detail::ValueFieldTraits<bool, CValueKind::Bool> {};
template <>
struct CFieldTraits<std::int8_t> : detail::ValueFieldTraits<std::int8_t, CValueKind::SByte> {};
template <>
struct CFieldTraits<std::uint8_t> : detail::ValueFieldTraits<std::uint8_t, CValueKind::Byte> {};
template <>
struct CFieldTraits<std::int16_t> : detail::ValueFieldTraits<std::int16_t, CValueKind::Short> {};
template <>
struct CFieldTraits<std::uint16_t> : detail::ValueFieldTraits<std::uint16_t, CValueKind::UShort> {};
template <>
struct CFieldTraits<std::int32_t> : detail::ValueFieldTraits<std::int32_t, CValueKind::Int> {};
template <>
struct CFieldTraits<std::uint32_t> : detail::ValueFieldTraits<std::uint32_t, CValueKind::UInt> {};
template <>
struct CFieldTraits<std::int64_t> : detail::ValueFieldTraits<std::int64_t, CValueKind::Long> {};
template <>
struct CFieldTraits<std::uint64_t> : detail::ValueFieldTraits<std::uint64_t, CValueKind::ULong> {};
template <>
struct CFieldTraits<float> : detail::ValueFieldTraits<float, CValueKind::Float> {};
template <>
struct CFieldTraits<double> : detail::ValueFieldTraits<double, CValueKind::Double> {};
template <>
struct CFieldTraits<std::string> : detail::ValueFieldTraits<std::string, CValueKind::String> {
    static void assign(std::string& pField, const CValue& pValue) {
        if (pValue.isAbsent()) {
            pField.clear();
            return;
        }
        detail::ValueFieldTraits<std::string, CValueKind::String>::assign(pField, pValue);
    }
};
template <>
struct CFieldTraits<CDateTime> : detail::ValueFieldTraits<CDateTime, CValueKind::DateTime> {};

// A text field that may hold no text.
template <>
struct CFieldTraits<std::optional<std::string>> {
    static constexpr CFieldKind kind = CFieldKind::Value;
    static constexpr CValueKind valueKind = CValueKind::String;
    static CValue read(const std::optional<std::string>& pField) { return CValue(pField); }
    static void assign(std::optional<std::string>& pField, const CValue& pValue) {
        if (pValue.isAbsent()) {
            pField.reset();
        } else if (const auto* held = pValue.getIf<std::string>()) {
            pField = *held;
        } else {
            throw CFieldAssignError("value is not of kind System.String");
        }
    }
};

template <CDescribedEnum E>
struct CFieldTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr CFieldKind kind = CFieldKind::Enum;
    static constexpr CValueKind valueKind = CFieldTraits<Underlying>::valueKind;
    static CValue read(const E& pField) { return CValue(static_cast<Underlying>(pField)); }
    static void assign(E& pField, const CValue& pValue) {
        Underlying raw{};
        CFieldTraits<Underlying>::assign(raw, pValue);
        pField = static_cast<E>(raw);
    }
};

template <std::derived_from<CReflectable> U>
struct CFieldTraits<std::shared_ptr<U>> {
    static constexpr CFieldKind kind = CFieldKind::Object;
    static CValue read(const std::shared_ptr<U>& pField) { return CValue(pField); }
    static void assign(std::shared_ptr<U>& pField, const CValue& pValue) {
        if (pValue.isAbsent()) {
            pField.reset();
            return;
        }
        const auto* held = pValue.getIf<CValue::Object>();
        auto typed = held != nullptr ? std::dynamic_pointer_cast<U>(*held) : nullptr;
        if (!typed) {
            throw CFieldAssignError("value is not an object of class " + U::staticTypeInfo().fullName());
        }
        pField = std::move(typed);
    }
};

// Collects the fields of class T, in the order they are added. Used inside T::describeFields.
template <class T>
class CFieldList {
public:
    template <class M>
    CFieldList& field(std::string pName, M T::*pMember) {
        CFieldInfo info = makeInfo<M>(std::move(pName), false);
        if constexpr (CFieldTraits<M>::kind != CFieldKind::Other) {
            info.read = [pMember](const CReflectable& pObj) {
                return CFieldTraits<M>::read(static_cast<const T&>(pObj).*pMember);
            };
            info.assign = [pMember](CReflectable& pObj, const CValue& pValue) {
                CFieldTraits<M>::assign(static_cast<T&>(pObj).*pMember, pValue);
            };
        }
        mFields.push_back(std::move(info));
        return *this;
    }

    // A class-level field.
    template <class M>
    CFieldList& staticField(std::string pName, M* pVariable) {
        CFieldInfo info = makeInfo<M>(std::move(pName), true);
        if constexpr (CFieldTraits<M>::kind != CFieldKind::Other) {
            info.read = [pVariable](const CReflectable&) { return CFieldTraits<M>::read(*pVariable); };
            info.assign = [pVariable](CReflectable&, const CValue& pValue) {
                CFieldTraits<M>::assign(*pVariable, pValue);
            };
        }
        mFields.push_back(std::move(info));
        return *this;
    }

    std::vector<CFieldInfo> take() { return std::move(mFields); }

private:
    template <class M>
    static CFieldInfo makeInfo(std::string pName, bool pIsStatic) {
        CFieldInfo info;
        info.name = std::move(pName);
        info.isStatic = pIsStatic;
        info.kind = CFieldTraits<M>::kind;
        if constexpr (CFieldTraits<M>::kind == CFieldKind::Value) {
            info.valueKind = CFieldTraits<M>::valueKind;
            info.typeName = std::string(toTypeName(info.valueKind));
        } else if constexpr (CFieldTraits<M>::kind == CFieldKind::Enum) {
            info.valueKind = CFieldTraits<M>::valueKind;
            info.typeName = std::string(CEnumInfo<M>::fullName);
            info.enumMembers = enumMembers<M>();
        } else if constexpr (CFieldTraits<M>::kind == CFieldKind::Object) {
            using U = typename M::element_type;
            info.valueKind = CValueKind::Object;
            info.declaredType = &U::staticTypeInfo;
        } else {
            info.typeName = typeid(M).name();
            info.assign = [name = info.name](CReflectable&, const CValue&) {
                throw CFieldAssignError("field " + name + " cannot be assigned");
            };
            info.read = [](const CReflectable&) { return CValue(); };
        }
        return info;
    }

    std::vector<CFieldInfo> mFields;
};

template <class T>
CTypeInfo makeTypeInfo(std::string pFullName) {
    CFieldList<T> fields;
    T::describeFields(fields);
    std::function<std::shared_ptr<CReflectable>()> factory;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        factory = [] { return std::make_shared<T>(); };
    }
    return CTypeInfo(std::move(pFullName), fields.take(), std::move(factory));
}

}  // namespace Assets::Scripts::CUtility::Lang

// In the class body of a class derived from CReflectable.
#define C_REFLECTABLE(ClassName)                                                    \
public:                                                                             \
    static const ::Assets::Scripts::CUtility::Lang::CTypeInfo& staticTypeInfo();    \
    const ::Assets::Scripts::CUtility::Lang::CTypeInfo& typeInfo() const override { \
        return staticTypeInfo();                                                    \
    }                                                                               \
    static void describeFields(::Assets::Scripts::CUtility::Lang::CFieldList<ClassName>& pFields);

#define C_REFLECT_CONCAT_INNER(a, b) a##b
#define C_REFLECT_CONCAT(a, b) C_REFLECT_CONCAT_INNER(a, b)

// In one .cpp file, at namespace scope outside any namespace block: defines staticTypeInfo() and
// registers the class under its full name.
#define C_REFLECT_REGISTER(QualifiedClass, FullName)                                                     \
    const ::Assets::Scripts::CUtility::Lang::CTypeInfo& QualifiedClass::staticTypeInfo() {               \
        static const ::Assets::Scripts::CUtility::Lang::CTypeInfo sInfo =                                \
            ::Assets::Scripts::CUtility::Lang::makeTypeInfo<QualifiedClass>(FullName);                   \
        return sInfo;                                                                                    \
    }                                                                                                    \
    namespace {                                                                                          \
    [[maybe_unused]] const bool C_REFLECT_CONCAT(sCReflectRegistered_, __LINE__) =                       \
        (::Assets::Scripts::CUtility::Lang::CTypeRegistry::add(QualifiedClass::staticTypeInfo()), true); \
    }
