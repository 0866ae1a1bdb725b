// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "SpotRunner.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

// One run of spot on one font file, driven by the event loop: it starts
// spot, collects its output as it arrives and reports once when the run is
// over. Any number may run at once in one thread. The run is bounded as
// SpotRunner's is (time-out, output cap), and cancel() ends it at once,
// killing spot and reaping it, so no run outlives its owner.
class SpotProcess : public QObject
{
    Q_OBJECT
public:
    explicit SpotProcess(const QString &spotPath, QObject *parent = nullptr);
    // Cancels a run still in progress.
    ~SpotProcess() override;

    void setTimeout(int milliseconds) { mTimeoutMs = milliseconds; }
    void setOutputCap(qint64 bytes) { mOutputCap = bytes; }
    // Whether the run dumps head, OS/2 and maxp too (SpotRunner::Arguments).
    void setTables(bool tables) { mTables = tables; }

    // Starts a run; a run of this object still in progress is cancelled.
    void start(const QString &fontPath);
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
    void DrainOutput();
    void DrainError();
    void Stop(SpotRunner::Failure failure);
    void End();

    QString mSpotPath;
    int mTimeoutMs = SpotRunner::kTimeoutMs;
    qint64 mOutputCap = SpotRunner::kOutputCap;
    bool mTables = false;

    QProcess *mProcess = nullptr;
    // The process of the last run that ended, kept until the next one ends:
    // the end is reported from within its own signals.
    QProcess *mSpent = nullptr;
    QTimer mDeadline;
    QDeadlineTimer mDeadlineAt;
    SpotRunner::Result mResult;
    // Set when the run was stopped at a bound: what it failed by.
    SpotRunner::Failure mStopped = SpotRunner::Failure::None;
};
