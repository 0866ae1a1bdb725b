// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// How long a process has run on a processor, and how long it has waited for
// one while ready to run, as the Linux scheduler counts them
// (/proc/PID/schedstat).
struct SchedulerTimes
{
    qint64 runningMs = -1; // -1: not known (another kernel, or the process is gone)
    qint64 waitingMs = -1;

    bool known() const { return runningMs >= 0 && waitingMs >= 0; }

    static SchedulerTimes Of(qint64 pid);
    // The times in a schedstat line, "<run ns> <wait ns> <slices>"; not
    // known for anything else.
    static SchedulerTimes FromSchedstat(QByteArrayView line);
};
