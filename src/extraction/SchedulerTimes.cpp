// SPDX-License-Identifier: Apache-2.0
#include "SchedulerTimes.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

SchedulerTimes SchedulerTimes::Of(qint64 pid)
{
    // The default times are -1, so a pid of 0 or less gives times not known.
    if (pid <= 0)
        return {};
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/schedstat", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[128];
    ssize_t size;
    do {
        // A read interrupted by a signal is retried; one read is taken as the whole line.
        size = ::read(fd, buffer, sizeof buffer);
    } while (size < 0 && errno == EINTR);
    ::close(fd);
    // A failed or empty read gives times not known, as an unreadable file does.
    return size > 0 ? FromSchedstat(QByteArrayView(buffer, size)) : SchedulerTimes();
}

SchedulerTimes SchedulerTimes::FromSchedstat(QByteArrayView line)
{
    // simplified() drops the trailing newline and collapses runs of spaces, so "12 34 5\n" splits
    // into exactly three fields.
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    if (fields.size() != 3)
        return {};
    bool runningOk = false;
    bool waitingOk = false;
    const qint64 runningNs = fields.at(0).toLongLong(&runningOk);
    const qint64 waitingNs = fields.at(1).toLongLong(&waitingOk);
    // Either field failing to parse or being negative makes both unknown, so known() never sees
    // one time without the other.
    if (!runningOk || !waitingOk || runningNs < 0 || waitingNs < 0)
        return {};
    // Each time truncates to whole milliseconds: "1999999 3000000 4" gives 1 ms running and 3 ms
    // waiting.
    return {runningNs / 1000000, waitingNs / 1000000};
}
