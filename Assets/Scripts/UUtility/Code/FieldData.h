#pragma once

#include <string>

namespace Assets::Scripts::UUtility::Code {

// One field of the code to write: its type and its name (the code maker fills only the name).
struct FieldData {
    std::string FieldType;
    std::string FieldName;
};

}  // namespace Assets::Scripts::UUtility::Code
