// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals by which a desktop session or a terminal ends a program
// (SIGTERM, SIGINT, SIGHUP) into a Qt signal on the main thread, so that the
// application can shut down the normal way and save its settings.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadPending();

    QSocketNotifier *m_notifier = nullptr;
};
