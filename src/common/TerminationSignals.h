// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals by which a desktop session or a terminal ends a program
// (SIGTERM, SIGINT, SIGHUP) into a Qt signal on the main thread, so that the
// program can end the normal way: the window saves its settings, the
// command-line tool stops its spot runs.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // What the two programs need differently of the same signals.
    struct Policy
    {
        // Whether a system call the signal interrupts starts again. The
        // window wants it; the command-line tool does not, since its write
        // blocked on a full pipe nobody reads must return to see the signal.
        bool restartInterrupted;
        // Whether a signal the caller chose to ignore (nohup, a shell's
        // background job) stays ignored.
        bool keepIgnored;
        // Whether, once this object is gone, the signals are ignored rather
        // than given back their default: a request arriving in the last
        // moments of a clean end must not turn it into a death by signal.
        bool ignoreAfterwards;
    };

    // One per process: a second would steal the first one's signals, and
    // does nothing.
    explicit TerminationSignals(const Policy &policy, QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether a signal has arrived, also before the event loop has seen it:
    // safe to ask from a write that the signal interrupted.
    static bool Requested();

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier *mNotifier = nullptr;
    bool mIgnoreAfterwards = false;
};
