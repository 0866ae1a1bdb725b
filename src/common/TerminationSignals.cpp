// SPDX-License-Identifier: Apache-2.0
#include "common/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing: it writes the signal's number into
// a socket, and the event loop reads it from there in safety.
int g_sockets[2] = {-1, -1};
// Set by the handler first, so Requested sees the signal even while its byte still waits for the
// event loop.
volatile sig_atomic_t g_requested = 0;

void WriteSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    g_requested = 1;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Written to one end of the pair while the notifier watches the other; the socket is
    // non-blocking, so a full buffer loses the byte instead of hanging the handler, and the flag
    // above still records the signal.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

TerminationSignals::TerminationSignals(const Policy &policy, QObject *parent)
    : QObject(parent)
    , mIgnoreAfterwards(policy.ignoreAfterwards)
{
    if (g_sockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0) {
        g_sockets[0] = g_sockets[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);

    struct sigaction action = {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = policy.restartInterrupted ? SA_RESTART : 0;
    for (const int signalNumber : kSignals) {
        struct sigaction previous = {};
        ::sigaction(signalNumber, nullptr, &previous);
        // With keepIgnored, a signal already set to SIG_IGN (nohup, for instance) keeps it;
        // otherwise all three are taken.
        if (!policy.keepIgnored || previous.sa_handler != SIG_IGN)
            ::sigaction(signalNumber, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!mNotifier)
        return;
    struct sigaction action = {};
    action.sa_handler = mIgnoreAfterwards ? SIG_IGN : SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kSignals) {
        // A signal this object never took (one left ignored) keeps what it had.
        struct sigaction current = {};
        ::sigaction(signalNumber, nullptr, &current);
        if (current.sa_handler == WriteSignalNumber)
            ::sigaction(signalNumber, &action, nullptr);
    }
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    // Reset so that a later object can set up the signals again.
    g_sockets[0] = g_sockets[1] = -1;
}

bool TerminationSignals::Requested()
{
    return g_requested != 0;
}

void TerminationSignals::ReadPending()
{
    unsigned char byte = 0;
    // Reads until the non-blocking socket is empty, as several signals may arrive before one
    // activation; each byte gives one Received.
    while (::read(g_sockets[1], &byte, 1) == 1)
        Q_EMIT Received(byte);
}
