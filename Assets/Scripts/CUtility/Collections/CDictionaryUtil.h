#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CDictionary.h"
#include "Assets/Scripts/CUtility/Collections/CList.h"

namespace Assets::Scripts::CUtility::Collections {

// Map utilities and debug texts of lists and maps.
class CDictionaryUtil {
public:
    CDictionaryUtil() = delete;

    // Removes every entry whose value equals someValue.
    template <class K, class V>
    static void removeByValue(CDictionary<K, V>& dictionary, const V& someValue) {
        std::vector<K> keys;
        for (const auto& [key, value] : dictionary) {
            if (value == someValue) {
                keys.push_back(key);
            }
        }
        for (const K& key : keys) {
            dictionary.erase(key);
        }
    }

    // Appends "Count:" and the count, then a CR LF and the text of each item, then a final CR LF.
    // Nothing for an absent list.
    template <class T>
    static void addDebugInfo(const CList<T>* pList, std::string& sb) {
        if (pList == nullptr) {
            return;
        }
        sb.append("Count:").append(std::to_string(pList->size()));
        for (const T& item : *pList) {
            sb.append("\r\n").append(toDebugText(item));
        }
        sb.append("\r\n");
    }

    // Appends "Count:", the count and CR LF, then "key:value" and CR LF for each entry. Nothing for
    // an absent map.
    template <class K, class V>
    static void addDebugInfo(const CDictionary<K, V>* pDictionary, std::string& sb) {
        if (pDictionary == nullptr) {
            return;
        }
        sb.append("Count:").append(std::to_string(pDictionary->size())).append("\r\n");
        for (const auto& [key, value] : *pDictionary) {
            sb.append(toDebugText(key)).append(":").append(toDebugText(value)).append("\r\n");
        }
    }

    // The text of a value for debug lines: texts as they are, bool as True or False, numbers in the
    // invariant culture (shortest form that reads back), an object as the text of what it points to
    // (empty for none), a type with toString() as its result.
    template <class T>
    static std::string toDebugText(const T& pValue) {
        if constexpr (std::is_same_v<T, bool>) {
            return pValue ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, pValue);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(pValue));
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, pValue);
            return std::string(buffer, result.ptr);
        } else if constexpr (requires {
                                 pValue.get();
                                 *pValue;
                             }) {
            return pValue ? toDebugText(*pValue) : std::string();
        } else if constexpr (requires {
                                 { pValue.toString() } -> std::convertible_to<std::string>;
                             }) {
            return pValue.toString();
        } else {
            static_assert(!sizeof(T), "toDebugText: no text form for this type");
        }
    }
};

}  // namespace Assets::Scripts::CUtility::Collections
