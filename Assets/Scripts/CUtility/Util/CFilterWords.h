#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Collections/CList.h"

namespace Assets::Scripts::CUtility::Util {

class CWordMatcher;

// Checks texts that players type for unwanted words and masks them. Chinese entries match anywhere
// in the text; English entries are kept with a space in front and match at the start of a word of
// the lower-cased text padded with one space at each end.
class CFilterWords {
public:
    // A new filter with the default lists (English first, then Chinese).
    CFilterWords();
    virtual ~CFilterWords();
    CFilterWords(const CFilterWords&) = delete;
    CFilterWords& operator=(const CFilterWords&) = delete;

    // The shared filter, created with the default lists on first use.
    static std::shared_ptr<CFilterWords> getInstance();

    // Adds a Chinese entry unless it is already in the list.
    virtual void addWordTW(std::optional<std::string_view> pKey);
    // Adds " " followed by the word unless that is already in the list.
    virtual void addWordEN(std::optional<std::string_view> pOriginStr);
    void clearWordTW();
    void clearWordEN();

    virtual bool isHasDirtyWord(std::optional<std::string_view> pOriginText);
    // The text with every entry masked, lower-cased and with a space at each end; on failure (an
    // absent text, a disposed filter) the text passed in.
    virtual std::optional<std::string> getReplaceFilterWord(std::optional<std::string_view> pOriginText);

    // Empties and drops both lists and forgets the shared filter: the next getInstance() creates a
    // fresh one. A disposed filter finds nothing and masks nothing.
    void dispose();

    const Collections::CList<std::string>& getArrayListTW() const { return mArrayListTW; }
    const Collections::CList<std::string>& getArrayListEN() const { return mArrayListEN; }

    // The mask of a Chinese entry, by its length in characters.
    static std::string_view getMaskTW(std::string_view pWord);
    static constexpr std::string_view MaskEN = "*@#";

private:
    const CWordMatcher& matcherTW();
    const CWordMatcher& matcherEN();

    static std::shared_ptr<CFilterWords> sCFilterWords;

    Collections::CList<std::string> mArrayListTW;
    Collections::CList<std::string> mArrayListEN;
    bool mIsDisposed = false;
    // Built on first use after a change of the lists.
    std::unique_ptr<CWordMatcher> mMatcherTW;
    std::unique_ptr<CWordMatcher> mMatcherEN;
};

}  // namespace Assets::Scripts::CUtility::Util
