// SPDX-License-Identifier: Apache-2.0
#include "OpenFileLimit.h"

#include <QDir>

#include <sys/resource.h>

namespace OpenFileLimit {

int JobsFitting(int jobsAsked, long long limit, int openNow)
{
    // With limit 1024 and 10 descriptors open, the room is (1024 - 10 - 32) / 8 = 122. Asking for
    // 16 gives 16, and asking for 200 gives 122. With limit 40, the room is 0, which gives 1.
    const long long room = (limit - openNow - kReserve) / kPerJob;
    if (room < 1)
        return 1;
    return room < jobsAsked ? int(room) : jobsAsked;
}

int JobsAllowed(int jobsAsked)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return jobsAsked;
    // The soft limit is raised to the hard one only when it is finite and lower. If setrlimit
    // fails, the old limit is kept.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY)
        return jobsAsked;
    // Counts the entries of /proc/self/fd as the descriptors open now. Where that folder cannot be
    // listed, the count is 0.
    const int openNow = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    return JobsFitting(jobsAsked, static_cast<long long>(limit.rlim_cur), openNow);
}

} // namespace OpenFileLimit
