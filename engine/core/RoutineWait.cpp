/*
 * Releases the wait on destruction, provided a scheduler was set.
 */
#include "engine/core/RoutineWait.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

RoutineWait::~RoutineWait() {
    if (mScheduler != nullptr) {
        mScheduler->releaseWait(mWait);
    }
}

}  // namespace engine
