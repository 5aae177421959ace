/*
 * Checks which addresses may be opened, how the handler program is found on PATH, and what it
 * receives. A small shell script in a temporary folder plays the handler and leaves its arguments
 * in a log file. The handler runs as a separate process, so a test opens an address, waits for the
 * log, then waits until the opener has collected the process. Error messages are read from
 * captured stderr, and the capture must last until that collection is done.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/TempFolder.h"

using engine::Environment;
using engine::UrlOpener;
namespace fs = std::filesystem;

namespace {

// Returns an empty string for a file that cannot be opened, the same as for an empty one.
std::string wholeFileText(const fs::path& pFile) {
    std::string text;
    if (std::FILE* file = std::fopen(pFile.c_str(), "rb")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

// A stand-in handler: writes how many arguments it got and each one, then exits with pStatus.
void writeHandler(const fs::path& pFolder, const fs::path& pLog, int pStatus) {
    fs::create_directories(pFolder);
    const fs::path script = pFolder / UrlOpener::kHandlerName;
    // The script writes to a .part file and renames it, so the log appears under its final name
    // only when complete. Writing it directly would let waitForFile return on a half-written file.
    TempFolder::write(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + pLog.native() +
                                  ".part\"\nmv \"" + pLog.native() + ".part\" \"" + pLog.native() +
                                  "\"\nexit " + std::to_string(pStatus) + "\n");
    // Sets the execute permission, without which the script could not be run as a program.
    fs::permissions(script, fs::perms::owner_all);
}

// Polls for up to 500 x 10 ms, about 5 seconds, and looks once more at the end, so a file that
// arrives during the last sleep still counts.
bool waitForFile(const fs::path& pFile) {
    for (int i = 0; i < 500 && !fs::exists(pFile); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fs::exists(pFile);
}

// The log exists before the script has exited, so seeing it is not enough. This polls until
// reapFinished returns 0, giving up after about 5 seconds.
void waitForHandlers(UrlOpener& pOpener) {
    for (int i = 0; i < 500 && pOpener.reapFinished() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreAllowed) {
    // The scheme is matched without regard to case, and a space inside the address is accepted.
    for (const char* url : {"https://play.example.com/store/apps/details?id=a.b", "http://example.com",
                            "HTTPS://EXAMPLE.COM/x", "mailto:someone@example.com", "http://host:8080/a b"}) {
        EXPECT_TRUE(UrlOpener::isAllowed(url)) << url;
    }
    // Besides other schemes this covers text a program could take for an option, web addresses
    // without a host, a leading space and control characters, including 0x7f.
    for (const char* url :
         {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "--help",
          "-e http://x", "http:/example.com", "http://", "https:///path", "market://details?id=x",
          "http://example.com/\nrm", "https://example.com/\x7f", " https://example.com"}) {
        EXPECT_FALSE(UrlOpener::isAllowed(url)) << url;
    }
}

TEST(UrlOpenerTest, MissingHandlerOrRefusedAddressIsAFailure) {
    TempFolder empty;
    // PATH names one existing but empty folder, so the search runs and finds nothing.
    UrlOpener opener(Environment::fromMap({{"PATH", empty.path().native()}}));
    EXPECT_FALSE(opener.findHandler());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(opener.open("https://example.com"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("openURL: no handler to open the address: xdg-open is not on PATH\n"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(
                  "openURL: refused to open an address that is not http, https or mailto (scheme \"file\")"),
              std::string::npos)
        << errors;
}

TEST(UrlOpenerTest, HandlerGetsTheAddressAsOneArgumentWithoutAShell) {
    TempFolder folder;
    const fs::path log = folder / "handler.log";
    const fs::path injected = folder / "injected";
    writeHandler(folder / "bin", log, 0);
    // An empty entry and a relative one come first and name folders holding a handler: they must
    // not be searched, whatever the current folder is.
    writeHandler(folder.path(), folder / "wrong.log", 0);
    writeHandler(folder / "relative" / "bin", folder / "wrong.log", 0);
    const fs::path before = fs::current_path();
    // From here the relative entry and the empty one, which traditionally means the current
    // folder, would both lead to a handler if they were searched.
    fs::current_path(folder.path());
    UrlOpener opener(Environment::fromMap({{"PATH", ":relative/bin:" + (folder / "bin").native()}}));
    const std::optional<std::string> handler = opener.findHandler();
    // Restored before the assertion, so that a failing test does not leave the process inside a
    // folder that is about to be removed.
    fs::current_path(before);
    ASSERT_EQ(handler, (folder / "bin" / UrlOpener::kHandlerName).native());

    // Were the address to pass through a shell, the semicolon, the $( ) or the backquotes would
    // run touch and create the injected file. The spaces and quotes would also split it, and the
    // argument count in the log would no longer be 1.
    const std::string url = "https://example.com/?q=1;touch " + injected.native() + "&x=$(touch " +
                            injected.native() + ")|`touch " + injected.native() + "` 'a b'";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(opener.open(url));
    ASSERT_TRUE(waitForFile(log));
    waitForHandlers(opener);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(wholeFileText(log), "1|" + url);
    EXPECT_FALSE(fs::exists(injected));
}

TEST(UrlOpenerTest, HandlerFailureIsReportedWhenCollected) {
    TempFolder folder;
    const fs::path log = folder / "handler.log";
    writeHandler(folder / "bin", log, 3);
    UrlOpener opener(Environment::fromMap({{"PATH", (folder / "bin").native()}}));
    testing::internal::CaptureStderr();
    // Opening succeeds once the handler has started; exit status 3 becomes known only when the
    // process is collected.
    ASSERT_TRUE(opener.open("mailto:someone@example.com"));
    ASSERT_TRUE(waitForFile(log));
    waitForHandlers(opener);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "openURL: xdg-open failed to open an address (exit status 3)\n");
}

}  // namespace
