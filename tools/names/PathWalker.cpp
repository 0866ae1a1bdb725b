// SPDX-License-Identifier: Apache-2.0
#include "PathWalker.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

bool EndsWithNoCase(QByteArrayView name, QByteArrayView suffix)
{
    if (name.size() < suffix.size())
        return false;
    const QByteArrayView tail = name.last(suffix.size());
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        char c = tail.at(i);
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != suffix.at(i))
            return false;
    }
    return true;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

PathWalker::PathWalker(const QStringList &paths)
    : mPaths(paths)
{
}

bool PathWalker::ManyFiles(const QStringList &paths)
{
    if (paths.size() != 1)
        return true;
    struct stat status;
    return ::stat(QFile::encodeName(paths.first()).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool PathWalker::IsFontName(QByteArrayView name)
{
    for (const char *suffix : {".ttf", ".otf", ".ttc", ".otc"}) {
        if (EndsWithNoCase(name, suffix))
            return true;
    }
    return false;
}

bool PathWalker::Enter(const QByteArray &path, QString *error)
{
    DIR *dir = ::opendir(path.constData());
    if (!dir) {
        *error = SystemReason(errno);
        return false;
    }
    Folder folder;
    folder.path = path.endsWith('/') ? path : path + '/';
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Only what could be read or walked into is kept: a folder of
        // thousands of images costs nothing later.
        if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN || IsFontName(name))
            folder.names.append(name.toByteArray());
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        *error = SystemReason(readError);
        return false;
    }
    // Byte order of the names, as "ls" sorts in the C locale: the same order
    // on every machine, whatever its language.
    std::sort(folder.names.begin(), folder.names.end());
    mFolders.append(std::move(folder));
    return true;
}

bool PathWalker::Next(NamesInput &input)
{
    while (true) {
        if (mFolders.isEmpty()) {
            if (mNextPath >= mPaths.size())
                return false;
            const QString path = mPaths.at(mNextPath++);
            const QByteArray native = QFile::encodeName(path);
            struct stat status;
            // A folder named on the command line is walked even through a
            // link: the user asked for it. Anything else is a file to read,
            // whose failure the reader reports in the system's words.
            if (::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
                QString error;
                if (!Enter(native, &error)) {
                    input = {path, error};
                    return true;
                }
                continue;
            }
            input = {path, QString()};
            return true;
        }

        Folder &folder = mFolders.last();
        if (folder.next >= folder.names.size()) {
            mFolders.removeLast();
            continue;
        }
        const QByteArray &name = folder.names.at(folder.next++);
        const QByteArray native = folder.path + name;
        struct stat status;
        if (::lstat(native.constData(), &status) != 0) {
            // Gone since it was listed: say so if it was a font's name.
            if (IsFontName(name)) {
                input = {QFile::decodeName(native), SystemReason(errno)};
                return true;
            }
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            QString error;
            if (!Enter(native, &error)) {
                input = {QFile::decodeName(native), error};
                return true;
            }
            continue;
        }
        if (!IsFontName(name))
            continue;
        if (S_ISLNK(status.st_mode)) {
            struct stat target;
            // A link to a folder is not followed; a dangling or looping link
            // with a font's name is reported by the reader.
            if (::stat(native.constData(), &target) == 0 && S_ISDIR(target.st_mode))
                continue;
        }
        input = {QFile::decodeName(native), QString()};
        return true;
    }
}
