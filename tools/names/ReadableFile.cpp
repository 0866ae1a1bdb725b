/*
 * Checks a path before it is passed on. The file is opened read-only without blocking and examined
 * through that open descriptor, then closed at once. Only a regular file passes; every other kind
 * gets a short reason.
 */
#include "ReadableFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString ReadableFile::Check(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer that may never come.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status;
    const int statResult = ::fstat(fd, &status);
    // Saved before close, which may overwrite errno.
    const int statError = errno;
    ::close(fd);
    if (statResult != 0)
        return QString::fromLocal8Bit(std::strerror(statError));
    // A folder gets the system's own wording for EISDIR.
    if (S_ISDIR(status.st_mode))
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("Not a regular file (a FIFO)");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("Not a regular file (a device)");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("Not a regular file");
    return QString();
}
