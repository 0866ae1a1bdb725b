// SPDX-License-Identifier: Apache-2.0
#include "SingleInstance.h"

#include "common/Localized.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kConnectTimeoutMs = 1000;
// Long enough for a launch that crashed between taking the lock and
// listening to be told apart from one still starting.
const int kLockTimeoutMs = 5000;
// A launch may meet one that is just quitting: it then tries again, and
// takes over.
const int kAttempts = 3;

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::RuntimeFolder()
{
    // The session's own folder, private to the user.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty())
        return session;
    // Without one (a bare X server, a service), a folder of the user's in
    // the temporary folder, used only when it is the user's alone: anyone
    // may have made it first.
    const QString folder = QDir::tempPath() + QStringLiteral("/quorvane-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info{};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return {};
    return folder;
}

QString SingleInstance::ServerPath(const QString &appName)
{
    const QString runtime = RuntimeFolder();
    if (runtime.isEmpty())
        return {};
    // One application per settings folder: launches with different settings
    // (another XDG_CONFIG_HOME) are different applications.
    const QString settings = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                 .filePath(appName);
    const QByteArray key = QCryptographicHash::hash(QDir::cleanPath(settings).toUtf8(), QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    return QDir(runtime).filePath(appName + QLatin1Char('-') + QString::fromLatin1(key));
}

SingleInstance::Role SingleInstance::Start(const QString &appName, const HandOverMessage &message)
{
    mFailure.clear();
    mServerPath = ServerPath(appName);
    if (mServerPath.isEmpty()) {
        mFailure = kCannotListen(QDir::tempPath(), kNoPrivateFolder());
        return Role::First;
    }
    // Between finding no one listening and listening, no other launch may
    // look: the lock makes the two steps one. A lock that cannot be had in
    // time (its folder unwritable, say) does not stop the launch.
    QLockFile lock(mServerPath + QStringLiteral(".lock"));
    lock.tryLock(kLockTimeoutMs);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        switch (Deliver(message)) {
        case Attempt::Delivered:
            return Role::HandedOver;
        case Attempt::NoServer:
            // Without a socket the application still runs, alone.
            if (!Listen())
                mFailure = kCannotListen(mServerPath, mFailure);
            return Role::First;
        case Attempt::Lost:
            continue;
        case Attempt::Silent:
            break;
        }
        break;
    }
    mFailure = kNoAnswer(mServerPath);
    return Role::NoAnswer;
}

SingleInstance::Attempt SingleInstance::Deliver(const HandOverMessage &message)
{
    QLocalSocket socket;
    socket.connectToServer(mServerPath);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        // Nothing there, or a socket a crashed application left behind.
        return socket.error() == QLocalSocket::SocketTimeoutError ? Attempt::Silent : Attempt::NoServer;
    }
    socket.write(message.Encode());
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(int(deadline.remainingTime()));
        else
            socket.waitForReadyRead(int(deadline.remainingTime()));
        answer += socket.readAll();
    }
    answer += socket.readAll();
    if (answer == HandOverMessage::Acknowledgement())
        return Attempt::Delivered;
    // Closed without an answer, the application was quitting: the next
    // attempt finds no one and takes its place.
    return deadline.hasExpired() ? Attempt::Silent : Attempt::Lost;
}

bool SingleInstance::Listen()
{
    delete mServer;
    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file nobody answers on is left from a crash.
    QLocalServer::removeServer(mServerPath);
    if (!mServer->listen(mServerPath)) {
        mFailure = mServer->errorString();
        delete mServer;
        mServer = nullptr;
        return false;
    }
    connect(mServer, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket *socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        ReadFrom(socket);
    }
}

void SingleInstance::ReadFrom(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        // A sender that never ends its line is cut off before it fills
        // the memory.
        if (socket->bytesAvailable() > HandOverMessage::kMaxBytes)
            socket->abort();
        return;
    }
    const std::optional<HandOverMessage> message = HandOverMessage::Decode(socket->readLine());
    if (!message) {
        socket->abort();
        return;
    }
    socket->write(HandOverMessage::Acknowledgement());
    socket->disconnectFromServer();
    Q_EMIT Received(*message);
}

QString SingleInstance::kNoAnswer(const QString &path)
{
    return Localized::GetLocalizedString(
               QT_TRID_NOOP("SingleInstance.kNoAnswer"),
               QStringLiteral("Quorvane is already running, but did not answer within %1 seconds (%2)."))
        .arg(kAnswerTimeoutMs / 1000)
        .arg(path);
}

QString SingleInstance::kNoPrivateFolder()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("SingleInstance.kNoPrivateFolder"),
                                         QStringLiteral("no folder there is the user's alone"));
}

QString SingleInstance::kCannotListen(const QString &path, const QString &reason)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("SingleInstance.kCannotListen"),
                                         QStringLiteral("Could not listen for other launches at %1: %2"))
        .arg(path, reason);
}
