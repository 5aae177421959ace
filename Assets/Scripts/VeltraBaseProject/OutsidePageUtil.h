#pragma once

#include <string_view>

// Opens the outside pages the prompts point to (store page, social page) and tells the player, in
// the interface language, when one cannot be opened.
class OutsidePageUtil {
public:
    // Authored texts (translation keys) of the messages.
    static constexpr const char* kTextPageNotAvailable = "目前無法開啟這個頁面";
    static constexpr const char* kTextShareNotAvailable = "目前無法使用分享功能";

    OutsidePageUtil() = delete;

    // An https address with a host, free of control characters.
    static bool isPageAddress(std::string_view pUrl);
    // Opens the https address with the system's handler; true when the handler started. An empty
    // address (nothing set), another kind of address, or a handler that cannot start shows the
    // not-available message instead, with a log line naming pSetting.
    static bool openPage(std::string_view pUrl, std::string_view pSetting);
    // Shows the authored text, translated, as a toast over every screen; a message already showing
    // is not queued again.
    static void showMessage(std::string_view pAuthoredText);
};
