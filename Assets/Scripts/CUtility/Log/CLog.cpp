/*
 * Writes log lines to the console, with errors going to stderr and the other levels to stdout. The
 * overloads turn their argument into text, exceptions by way of describe, and hand it to
 * writeLine.
 */
#include "Assets/Scripts/CUtility/Log/CLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Assets::Scripts::CUtility::Log {

namespace {

void writeLine(std::FILE* pStream, std::string_view pText) {
    std::string line;
    line.reserve(pText.size() + 1);
    line.append(pText);
    line.push_back('\n');
    // Text and line feed go out in a single call, so the line is not put together from separate
    // writes.
    std::fwrite(line.data(), 1, line.size(), pStream);
    if (pStream == stderr) {
        std::fflush(pStream);
    }
}

}  // namespace

void CLog::d(std::string_view str) {
    writeLine(stdout, str);
}
void CLog::d(std::int32_t pInt) {
    writeLine(stdout, std::to_string(pInt));
}
void CLog::d(std::int64_t pLong) {
    writeLine(stdout, std::to_string(pLong));
}
void CLog::w(std::string_view str) {
    writeLine(stdout, str);
}
void CLog::w(const std::exception& e) {
    writeLine(stdout, describe(e));
}
void CLog::e(std::string_view str) {
    writeLine(stderr, str);
}
void CLog::e(const std::exception& e) {
    writeLine(stderr, describe(e));
}

void CLog::ec(std::string_view pCategory, std::string_view pStr) {
    std::string line = "[";
    line.append(pCategory).append("] ").append(pStr);
    writeLine(stderr, line);
}

std::string CLog::describe(const std::exception& e) {
    // typeid on a reference to a polymorphic class gives the dynamic type, so a std::logic_error
    // passed as std::exception is still named as such.
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter; on failure it
    // returns null and the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string text = status == 0 && demangled ? demangled.get() : mangled;
    text.append(": ").append(e.what());
    return text;
}

}  // namespace Assets::Scripts::CUtility::Log
