#pragma once

#include <string>

namespace Assets::Scripts::CUtility::Data {

// Carries an error text out of a call.
class CTempOutString {
public:
    std::string ErrorInfo;
};

}  // namespace Assets::Scripts::CUtility::Data
