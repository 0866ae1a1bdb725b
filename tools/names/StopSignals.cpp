// SPDX-License-Identifier: Apache-2.0
#include "StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler only writes the signal's number into a socket; the event loop
// reads it from there, where anything may be done.
int g_sockets[2] = {-1, -1};
volatile sig_atomic_t g_requested = 0;

void WriteSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    g_requested = 1;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    if (g_sockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0) {
        g_sockets[0] = g_sockets[1] = -1;
        return;
    }
    mNotifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &StopSignals::ReadPending);

    struct sigaction action = {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write blocked on a full pipe that nobody reads must
    // return, or the signal would wait for the reader.
    action.sa_flags = 0;
    for (const int signalNumber : kSignals) {
        // A signal the caller chose to ignore (nohup, a shell's background
        // job) stays ignored.
        struct sigaction previous = {};
        ::sigaction(signalNumber, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            ::sigaction(signalNumber, &action, nullptr);
    }
}

StopSignals::~StopSignals()
{
    if (!mNotifier)
        return;
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kSignals) {
        struct sigaction current = {};
        ::sigaction(signalNumber, nullptr, &current);
        if (current.sa_handler == WriteSignalNumber) {
            action.sa_handler = SIG_DFL;
            ::sigaction(signalNumber, &action, nullptr);
        }
    }
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

bool StopSignals::Requested()
{
    return g_requested != 0;
}

void StopSignals::ReadPending()
{
    unsigned char byte = 0;
    while (::read(g_sockets[1], &byte, 1) == 1)
        Q_EMIT Received(byte);
}
