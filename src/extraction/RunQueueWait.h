// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// How long a process has waited for a processor while ready to run, as the
// Linux scheduler counts it (/proc/PID/schedstat). A time-out that leaves
// this out is the same on a busy machine and an idle one: ten spots sharing
// two processors each get a fifth of the time, and would otherwise each be
// killed at a fifth of their budget.
class RunQueueWait
{
public:
    // Milliseconds spent waiting so far; 0 when the system does not say
    // (another kernel, or the process is gone).
    static qint64 Milliseconds(qint64 pid);

    // The wait in a schedstat line, "<run ns> <wait ns> <slices>", in
    // milliseconds; 0 for anything else.
    static qint64 FromSchedstat(QByteArrayView line);
};
