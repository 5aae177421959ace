/*
 * Turns values into text and passes them to the engine log, keeping nothing between calls. Numbers
 * go through CNumberText; objects are walked through their type info, with fieldText producing the
 * value part of each line. Lists and objects are gathered into one string before the single log
 * call.
 */
#include "Assets/Scripts/UUtility/Log/ULog.h"

#include <string>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Lang/CNumberText.h"
#include "Assets/Scripts/CUtility/Lang/CReflectable.h"
#include "Assets/Scripts/CUtility/Lang/CTypeInfo.h"
#include "Assets/Scripts/CUtility/Log/CMethodUtil.h"
#include "engine/core/Debug.h"

namespace Assets::Scripts::UUtility::Log {

namespace {

using CUtility::Lang::CFieldInfo;
using CUtility::Lang::CFieldKind;
using CUtility::Lang::CNumberText;

// An enumeration field shows its member's name (the number when no member has the value).
std::string fieldText(const CFieldInfo& pField, const CUtility::Lang::CReflectable& pObject) {
    // A field without a reader still gets its line in d_refactor, with nothing after the colon.
    if (!pField.read) {
        return "";
    }
    const CUtility::Lang::CValue value = pField.read(pObject);
    if (pField.kind == CFieldKind::Enum) {
        const std::int64_t raw = CUtility::Lang::CConvert::toLong(value);
        // The first member with an equal value wins, so of two names for one number the earlier is
        // shown. Without a match the loop ends and the value takes the same path as other kinds.
        for (const auto& member : pField.enumMembers) {
            if (member.value == raw) {
                return std::string(member.name);
            }
        }
    }
    return CUtility::Lang::CConvert::toString(value);
}

}  // namespace

void ULog::d(std::string_view pStr) {
    engine::Debug::log(pStr);
}

void ULog::log(std::string_view pStr) {
    engine::Debug::log(pStr);
}

void ULog::d(engine::Vector2 pVector2) {
    engine::Debug::log("x:" + CNumberText::formatFloat(pVector2.x) +
                       " y:" + CNumberText::formatFloat(pVector2.y));
}

void ULog::logFloatXY(float pX, float pY) {
    // (2, -0.5) gives "X:2.0 Y:-0.5".
    engine::Debug::log("X:" + CNumberText::formatFixed(pX, 1) + " Y:" + CNumberText::formatFixed(pY, 1));
}

void ULog::d_refactor(const CUtility::Lang::CReflectable* pObject) {
    if (pObject == nullptr) {
        engine::Debug::logError("ULog.d_refactor: the object is null");
        return;
    }
    std::string text;
    for (const CFieldInfo& field : pObject->typeInfo().fields()) {
        text += field.name + ":" + fieldText(field, *pObject) + "\r\n";
    }
    engine::Debug::log(text);
}

void ULog::Log(const std::vector<std::int64_t>* pArr) {
    // A null list returns silently, while an empty one still logs an empty message.
    if (pArr == nullptr) {
        return;
    }
    std::string text;
    for (const std::int64_t value : *pArr) {
        text += std::to_string(value) + "\r\n";
    }
    engine::Debug::log(text);
}

void ULog::e(const std::exception& e) {
    engine::Debug::logException(e);
}

void ULog::e(std::string_view /*pCategory*/, std::string_view errMsg) {
    engine::Debug::logError(errMsg);
}

void ULog::logMethodInfo(CUtility::Log::CSourceLocation pCaller) {
    // The location comes from the default argument in the declaration, so a wrapper has to pass on
    // its own caller's location, otherwise the wrapper is the one named.
    engine::Debug::log(CUtility::Log::CMethodUtil::GetParentMethodInfo(1, pCaller));
}

}  // namespace Assets::Scripts::UUtility::Log
