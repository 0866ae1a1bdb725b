// SPDX-License-Identifier: Apache-2.0
#include "RunQueueWait.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// A pid of 0 or less names no process, so no file is opened and the wait counts as 0.
qint64 RunQueueWait::Milliseconds(qint64 pid)
{
    if (pid <= 0)
        return 0;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%lld/schedstat", static_cast<long long>(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char buffer[128];
    ssize_t size;
    do {
        // At most 127 bytes are read; a read interrupted by a signal is retried.
        size = ::read(fd, buffer, sizeof buffer - 1);
    } while (size < 0 && errno == EINTR);
    ::close(fd);
    // A failed or empty read gives 0, as an unreadable file does.
    return size > 0 ? FromSchedstat(QByteArrayView(buffer, size)) : 0;
}

qint64 RunQueueWait::FromSchedstat(QByteArrayView line)
{
    const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
    if (fields.size() != 3)
        return 0;
    bool ok = false;
    const qint64 waitNs = fields.at(1).toLongLong(&ok);
    // Truncates to whole milliseconds: "5000000 2500000 3" gives 2; an unparsable or negative wait
    // gives 0.
    return ok && waitNs > 0 ? waitNs / 1000000 : 0;
}
