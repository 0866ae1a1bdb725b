// SPDX-License-Identifier: Apache-2.0
#include "PathWalker.h"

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

PathWalker::PathWalker(const QList<QByteArray> &paths)
    : mPaths(paths)
{
}

bool PathWalker::ManyFiles(const QList<QByteArray> &paths)
{
    if (paths.size() != 1)
        return true;
    struct stat status;
    return ::stat(paths.first().constData(), &status) == 0 && S_ISDIR(status.st_mode);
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
            const QByteArray native = mPaths.at(mNextPath++);
            struct stat status;
            // A folder named on the command line is walked even through a
            // link: the user asked for it. Anything else is a file to read,
            // whose failure the reader reports in the system's words.
            if (::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
                QString error;
                if (!Enter(native, &error)) {
                    input = {native, error};
                    return true;
                }
                continue;
            }
            input = {native, QString()};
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
            // Gone since it was listed: say so if it was a font's name. Any
            // other failure (a path past PATH_MAX, say) hides what may be a
            // whole folder of fonts, and is reported whatever the name.
            const int error = errno;
            if (IsFontName(name) || error != ENOENT) {
                input = {native, SystemReason(error)};
                return true;
            }
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            QString error;
            if (!Enter(native, &error)) {
                input = {native, error};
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
        input = {native, QString()};
        return true;
    }
}
