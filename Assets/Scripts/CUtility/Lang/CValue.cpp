/*
 * Gives the fixed type name of each value kind. CFieldList puts it into the typeName of value
 * fields, and CFieldTraits quotes it when an assigned value has the wrong kind.
 */
#include "Assets/Scripts/CUtility/Lang/CValue.h"

namespace Assets::Scripts::CUtility::Lang {

std::string_view toTypeName(CValueKind pKind) {
    switch (pKind) {
        case CValueKind::Absent:
            return "null";
        case CValueKind::Bool:
            return "System.Boolean";
        case CValueKind::SByte:
            return "System.SByte";
        case CValueKind::Byte:
            return "System.Byte";
        case CValueKind::Short:
            return "System.Int16";
        case CValueKind::UShort:
            return "System.UInt16";
        case CValueKind::Int:
            return "System.Int32";
        case CValueKind::UInt:
            return "System.UInt32";
        case CValueKind::Long:
            return "System.Int64";
        case CValueKind::ULong:
            return "System.UInt64";
        case CValueKind::Float:
            return "System.Single";
        case CValueKind::Double:
            return "System.Double";
        case CValueKind::String:
            return "System.String";
        case CValueKind::DateTime:
            return "System.DateTime";
        // The same name serves for objects of all classes; the particular class is known only from
        // the object's own typeInfo().
        case CValueKind::Object:
            return "System.Object";
    }
    // Reached only by a number cast to CValueKind that matches no enumerator.
    return "unknown";
}

}  // namespace Assets::Scripts::CUtility::Lang
