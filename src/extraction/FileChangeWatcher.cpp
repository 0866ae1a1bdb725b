// SPDX-License-Identifier: Apache-2.0
#include "FileChangeWatcher.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

bool FileChangeWatcher::Stamp::operator==(const Stamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
           && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

FileChangeWatcher::Stamp FileChangeWatcher::StampOf(const QString &filePath)
{
    Stamp stamp;
    struct stat info{};
    if (filePath.isEmpty() || ::stat(QFile::encodeName(filePath).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = qint64(info.st_dev);
    stamp.inode = qint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

FileChangeWatcher::FileChangeWatcher(QObject *parent)
    : QObject(parent)
    , mWatcher(new QFileSystemWatcher(this))
    , mQuiet(new QTimer(this))
{
    mQuiet->setSingleShot(true);
    mQuiet->setInterval(kQuietMs);
    connect(mQuiet, &QTimer::timeout, this, &FileChangeWatcher::Settle);
    connect(mWatcher, &QFileSystemWatcher::fileChanged, this, &FileChangeWatcher::Noticed);
    // A busy folder (a build writing its other outputs) must not hold the
    // file's own change back: only a change that reaches the file counts.
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        const Stamp now = StampOf(mFilePath);
        if (now != mLastSeen)
            Noticed();
    });
}

void FileChangeWatcher::Watch(const QString &filePath)
{
    mQuiet->stop();
    const QStringList watched = mWatcher->files() + mWatcher->directories();
    if (!watched.isEmpty())
        mWatcher->removePaths(watched);
    mFilePath = filePath;
    mStamp = StampOf(filePath);
    mLastSeen = mStamp;
    mGone = false;
    if (filePath.isEmpty())
        return;
    Rewatch();
}

void FileChangeWatcher::Rewatch()
{
    // The folder sees a rename over the file and the file's return after
    // it went away; the file itself sees writes in place, which leave the
    // folder untouched.
    const QString folder = QFileInfo(mFilePath).absolutePath();
    if (!mWatcher->directories().contains(folder))
        mWatcher->addPath(folder);
    if (mStamp.exists && !mWatcher->files().contains(mFilePath))
        mWatcher->addPath(mFilePath);
}

void FileChangeWatcher::Noticed()
{
    // Each change within the burst starts the wait over: a file being
    // written is read once it is whole.
    mLastSeen = StampOf(mFilePath);
    mQuiet->start();
}

void FileChangeWatcher::Settle()
{
    const Stamp now = StampOf(mFilePath);
    // A file renamed over or gone has left the watch on the old one: the
    // new one is watched in its place.
    if (mWatcher->files().contains(mFilePath))
        mWatcher->removePath(mFilePath);
    const bool changed = now != mStamp;
    mStamp = now;
    mLastSeen = now;
    Rewatch();
    if (!now.exists) {
        if (!mGone) {
            mGone = true;
            Q_EMIT Gone();
        }
        return;
    }
    if (changed || mGone) {
        mGone = false;
        Q_EMIT Changed();
    }
}
