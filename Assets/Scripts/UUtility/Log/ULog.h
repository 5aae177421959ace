#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Log/CSourceLocation.h"
#include "engine/math/Vector2.h"

namespace Assets::Scripts::CUtility::Lang {
class CReflectable;
}

namespace Assets::Scripts::UUtility::Log {

// Lines to the engine log at the message, warning and error levels.
class ULog {
public:
    ULog() = delete;

    static void d(std::string_view pStr);
    static void log(std::string_view pStr);
    // "x:" x " y:" y, numbers in their shortest text.
    static void d(engine::Vector2 pVector2);
    // "X:" x " Y:" y, each with one decimal ("0.0").
    static void logFloatXY(float pX, float pY);
    // One message: every described field of the object's class, in declaration order, as
    // name ":" value "\r\n". A null object is refused with an error line.
    static void d_refactor(const CUtility::Lang::CReflectable* pObject);
    // Each value in decimal and "\r\n", in one message; nothing for a null list.
    static void Log(const std::vector<std::int64_t>* pArr);
    static void e(const std::exception& e);
    // errMsg at the error level; the category is not written.
    static void e(std::string_view pCategory, std::string_view errMsg);
    // "Class.method" of the caller, at the message level.
    static void logMethodInfo(
        CUtility::Log::CSourceLocation pCaller = CUtility::Log::CSourceLocation::current());
};

}  // namespace Assets::Scripts::UUtility::Log
