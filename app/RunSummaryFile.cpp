/*
 * Listens for finished runs from construction to destruction, writes each summary to the file if
 * there is one, and counts it towards the quit.
 */
#include "app/RunSummaryFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/AView/Review/RunSummary.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/CommandLine.h"

using Assets::Scripts::AView::Review::RunEvents;
using Assets::Scripts::AView::Review::RunSummary;

RunSummaryFile::RunSummaryFile(const std::optional<std::filesystem::path>& pFile, std::optional<int> pRuns)
    : mRuns(pRuns) {
    if (pFile) {
        // Opened for appending, so the lines of earlier sessions stay.
        mFile = std::fopen(pFile->c_str(), "a");
        if (mFile == nullptr) {
            mIsFailed = true;
            engine::Debug::logError("redlightrun: the run summaries cannot be written to " +
                                    engine::CommandLine::shown(pFile->native()) + ": " +
                                    std::strerror(errno));
        }
    }
    mListener = RunEvents::summaryReady.add([this](const RunSummary& pSummary) { write(pSummary); });
}

RunSummaryFile::~RunSummaryFile() {
    // The listener holds this object's address, so it is removed before the object goes away.
    RunEvents::summaryReady.remove(mListener);
    if (mFile != nullptr) {
        std::fclose(mFile);
    }
}

void RunSummaryFile::write(const RunSummary& pSummary) {
    if (mFile != nullptr) {
        const std::string line = pSummary.toJson() + "\n";
        // Flushing is part of the check because buffered data can still fail to reach the file.
        if (std::fwrite(line.data(), 1, line.size(), mFile) != line.size() || std::fflush(mFile) != 0) {
            mIsFailed = true;
            engine::Debug::logError("redlightrun: a run summary could not be written");
        }
    }
    // Counts runs whose line failed or that have no file too, so the quit still comes: with mRuns
    // at 3, at the third summary.
    ++mRunsEnded;
    if (mRuns && mRunsEnded >= *mRuns) {
        if (engine::Runtime* runtime = engine::Runtime::current()) {
            runtime->requestQuit();
        }
    }
}
