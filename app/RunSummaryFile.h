#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/Event.h"

namespace Assets::Scripts::AView::Review {
struct RunSummary;
}

// The program's listener on the summaries of the runs that end: with a file, it appends each as a
// line of JSON (flushed at once, so a run cut short keeps the lines before it); with a number of
// runs, it asks the runtime to quit once that many have ended. A file that cannot be opened or
// written gives one error line and the game goes on without it (isWritten() false).
class RunSummaryFile {
public:
    RunSummaryFile(const std::optional<std::filesystem::path>& pFile, std::optional<int> pRuns);
    ~RunSummaryFile();
    RunSummaryFile(const RunSummaryFile&) = delete;
    RunSummaryFile& operator=(const RunSummaryFile&) = delete;

    bool isOpen() const { return mFile != nullptr; }
    // Every summary asked for was written (true without a file).
    bool isWritten() const { return !mIsFailed; }
    int runsEnded() const { return mRunsEnded; }

private:
    void write(const Assets::Scripts::AView::Review::RunSummary& pSummary);

    std::FILE* mFile = nullptr;
    std::optional<int> mRuns;
    int mRunsEnded = 0;
    bool mIsFailed = false;
    engine::Event<const Assets::Scripts::AView::Review::RunSummary&>::Id mListener = 0;
};
