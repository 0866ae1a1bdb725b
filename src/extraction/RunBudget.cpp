// SPDX-License-Identifier: Apache-2.0
#include "RunBudget.h"

#include "SchedulerTimes.h"

RunBudget::RunBudget(qint64 limitMs)
    : mLimitMs(limitMs)
{
}

void RunBudget::Observe(qint64 elapsedMs, const SchedulerTimes &times, qint64 outputBytes)
{
    // Without scheduler times, only the wall-clock time is counted.
    if (!times.known()) {
        mCounted = elapsedMs;
        return;
    }
    const qint64 interval = elapsedMs - mLastElapsed;
    const bool progressed = times.runningMs > mLastRunning || outputBytes > mLastOutput;
    // A stall is only counted between looks that came on time; after a longer gap the interval is
    // left out.
    const bool lookedOnTime = interval <= 3 * kLookMs;
    if (!progressed && lookedOnTime)
        mStalledMs += qMax<qint64>(interval - (times.waitingMs - mLastWaiting), 0);
    mLastElapsed = elapsedMs;
    mLastRunning = times.runningMs;
    mLastWaiting = times.waitingMs;
    mLastOutput = outputBytes;
    // Running time plus stalled time, so waiting is not charged.
    mCounted = times.runningMs + mStalledMs;
}
