// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "RunBudget.h"
#include "SpotRunner.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

// One run of spot on one font file, driven by the event loop: it starts
// spot, collects its output as it arrives and reports once when the run is
// over. Any number may run at once in one thread. The run is bounded as
// SpotRunner's is (time-out, output cap), and cancel() ends it at once,
// killing spot and reaping it, so no run outlives its owner. The time-out
// counts what RunBudget counts: however many run at once on a busy machine,
// a font is given the same time as alone.
class SpotProcess : public QObject
{
    Q_OBJECT
public:
    explicit SpotProcess(const QString &spotPath, QObject *parent = nullptr);
    // Cancels a run still in progress.
    ~SpotProcess() override;

    void setTimeout(int milliseconds) { mTimeoutMs = milliseconds; }
    void setOutputCap(qint64 bytes) { mOutputCap = bytes; }

    // Starts a run; a run of this object still in progress is cancelled.
    void start(const QString &fontPath);
    // The same for a path as the system holds it, which need not be UTF-8:
    // such a name reaches spot as an open file (/dev/fd/N), since spot's
    // arguments are given as text.
    void start(const QByteArray &nativePath);
    // Ends the run in progress without a Finished signal. Nothing happens
    // when no run is in progress.
    void cancel();
    // Blocks until the run is over, still within the bounds, and answers its
    // result; Finished has been emitted by then. For callers without an event
    // loop of their own (the command-line tools), never for a window.
    const SpotRunner::Result &wait();

    // The running spot's process id, or 0.
    qint64 processId() const;
    // The result of the last run that finished.
    const SpotRunner::Result &result() const { return mResult; }

Q_SIGNALS:
    // Once per run that was not cancelled, when spot has ended (by itself,
    // failing to start or killed at a bound) and its output is complete.
    void Finished();

private:
    // Starts spot on the path given, with passedFd (when not -1) left open
    // for it.
    void Launch(const QString &fontPath, int passedFd);
    void DrainOutput();
    void DrainError();
    void Stop(SpotRunner::Failure failure);
    void End();
    // Looks at the run and stops it once its time is spent.
    void Look();
    // What is left of the time-out, in milliseconds, after a look.
    qint64 Remaining();

    QString mSpotPath;
    int mTimeoutMs = SpotRunner::kTimeoutMs;
    qint64 mOutputCap = SpotRunner::kOutputCap;

    QProcess *mProcess = nullptr;
    // The process of the last run that ended, kept until the next one ends:
    // the end is reported from within its own signals.
    QProcess *mSpent = nullptr;
    // Looks at the run every RunBudget::kLookMs while it lasts.
    QTimer mDeadline;
    QElapsedTimer mClock;
    RunBudget mBudget{0};
    qint64 mOutputSeen = 0;
    // The name spot was given for a file passed as /dev/fd/N, and the file's
    // own, so that spot's messages name the file.
    QByteArray mGivenName;
    QByteArray mFileName;
    SpotRunner::Result mResult;
    // Set when the run was stopped at a bound: what it failed by.
    SpotRunner::Failure mStopped = SpotRunner::Failure::None;
};
