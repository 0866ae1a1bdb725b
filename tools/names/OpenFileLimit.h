// SPDX-License-Identifier: Apache-2.0
#pragma once

// How many spots may run at once under the process's limit on open files
// (RLIMIT_NOFILE, "ulimit -n"). Each run holds descriptors of its own (the
// output and error pipes, the process handle, for a moment the start pipe
// and the font), and a run that finds none free fails its file with "Too
// many open files", or worse, with a misleading reason.
namespace OpenFileLimit {

// Descriptors one spot run may hold at its busiest.
inline constexpr int kPerJob = 8;
// Kept free for the program itself: the event loop, standard streams,
// folders being walked.
inline constexpr int kReserve = 32;

// The soft limit is first raised to the hard one, as far as allowed; then
// the jobs asked for, or fewer that fit beside the descriptors open now.
// Never fewer than one.
int JobsAllowed(int jobsAsked);

// The same rule on given numbers, for tests.
int JobsFitting(int jobsAsked, long long limit, int openNow);

} // namespace OpenFileLimit
