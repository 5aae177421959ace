#pragma once

namespace Assets::Scripts::CUtility::Lang {

class CTypeInfo;

// Base of every class that describes its fields (see CTypeInfo.h): the object texts, the stored
// preference records and CReflect work through it.
class CReflectable {
public:
    virtual ~CReflectable() = default;
    virtual const CTypeInfo& typeInfo() const = 0;

protected:
    CReflectable() = default;
    CReflectable(const CReflectable&) = default;
    CReflectable& operator=(const CReflectable&) = default;
};

}  // namespace Assets::Scripts::CUtility::Lang
