// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QtGlobal>

struct SchedulerTimes;

// What of a spot run counts against its time-out. A font is given the same
// time however busy the machine: time spent waiting for a processor does not
// count, nor time spot spends blocked on a full output pipe while its reader
// (this program, busy with nine other spots) catches up. What counts is the
// time spot runs, and the time it makes no progress at all (no processor
// time, no output), as on a FIFO or a stalled mount, which is what the
// time-out is for.
//
// The run is looked at every kLookMs or so; a look that comes much later
// (the reader's own loop was held up) leaves that stretch out, since a spot
// unread for that long could not show its output.
class RunBudget
{
public:
    static constexpr int kLookMs = 200;

    explicit RunBudget(qint64 limitMs);

    // A look at the run: milliseconds since spot started, the scheduler's
    // times for it (not known: wall time counts, as on other systems), and
    // the output read from it so far.
    void Observe(qint64 elapsedMs, const SchedulerTimes &times, qint64 outputBytes);

    qint64 counted() const { return mCounted; }
    qint64 remaining() const { return qMax<qint64>(mLimitMs - mCounted, 0); }
    bool spent() const { return mCounted >= mLimitMs; }

private:
    qint64 mLimitMs;
    qint64 mCounted = 0;
    qint64 mStalledMs = 0;
    qint64 mLastElapsed = 0;
    qint64 mLastRunning = 0;
    qint64 mLastWaiting = 0;
    qint64 mLastOutput = 0;
};
