// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "app/HandOverMessage.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One application per user session and settings: the first launch listens
// on a local socket in the user's runtime folder; a later one hands its
// files to it and ends. The socket's name follows the settings folder, so
// that exactly one process writes each settings file.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // How long a launch waits for the running application to take its files.
    static constexpr int kAnswerTimeoutMs = 10000;

    enum class Role {
        // Listening: this process is the application.
        First,
        // The files went to the application already running.
        HandedOver,
        // The running application did not take them; Failure() says why.
        NoAnswer,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's private folder for sockets; empty when there is none.
    static QString RuntimeFolder();
    // The socket for the settings of this application name; empty without
    // a private folder for it.
    static QString ServerPath(const QString &appName);

    // Hands the message to the application already running, or, when there
    // is none, starts listening for later launches. A socket left behind by
    // one that crashed is cleared; two launches at once settle on one.
    Role Start(const QString &appName, const HandOverMessage &message);

    // Why the last Start could not hand over, or could not listen (then the
    // application runs alone); empty otherwise.
    QString Failure() const { return mFailure; }
    QString ServerName() const { return mServerPath; }

    static QString kNoAnswer(const QString &path);
    static QString kCannotListen(const QString &path, const QString &reason);
    static QString kNoPrivateFolder();

Q_SIGNALS:
    // A later launch asked for these files (none: only to come to the front).
    void Received(const HandOverMessage &message);

private:
    enum class Attempt { Delivered, NoServer, Lost, Silent };
    Attempt Deliver(const HandOverMessage &message);
    bool Listen();
    void Accept();
    void ReadFrom(QLocalSocket *socket);

    QLocalServer *mServer = nullptr;
    QString mServerPath;
    QString mFailure;
};
