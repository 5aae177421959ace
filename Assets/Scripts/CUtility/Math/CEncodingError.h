#pragma once

#include <stdexcept>

namespace Assets::Scripts::CUtility::Math {

// Raised by the byte-level decoders: a text that is not Base64, bytes that are not a gzip stream,
// a stream that unpacks to more than the allowed size.
class CEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Assets::Scripts::CUtility::Math
