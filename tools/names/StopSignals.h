// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP, delivered on the event loop as Received, so
// that the batch can stop its spot runs before the tool exits: a spot left
// running would outlive the pipeline that started it.
class StopSignals : public QObject
{
    Q_OBJECT
public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // Whether a stop signal has arrived, also before the event loop has seen
    // it: safe to ask from a write that the signal interrupted.
    static bool Requested();

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier *mNotifier = nullptr;
};
