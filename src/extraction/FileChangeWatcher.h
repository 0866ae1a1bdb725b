// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Watches one file for the changes a rebuild makes: written over in place,
// or replaced by a rename, as build tools do to never leave half a file
// behind. Both the file and its folder are watched, since a rename over the
// file ends the watch on the file itself. Bursts of changes are taken as one:
// the verdict comes once the file has been quiet for a moment.
class FileChangeWatcher : public QObject
{
    Q_OBJECT
public:
    // How long the file must be quiet before a change is reported.
    static constexpr int kQuietMs = 700;

    explicit FileChangeWatcher(QObject *parent = nullptr);

    // Watches this file from now on, as it stands now; an empty path stops
    // watching.
    void Watch(const QString &filePath);
    QString FilePath() const { return mFilePath; }
    // Whether the file was missing when last looked at.
    bool IsGone() const { return mGone; }

    // What is known of a file on disk: a change to any of these is a change
    // of the file. A missing file is all zero.
    struct Stamp
    {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool exists = false;
        bool operator==(const Stamp &other) const;
        bool operator!=(const Stamp &other) const { return !(*this == other); }
    };
    static Stamp StampOf(const QString &filePath);

Q_SIGNALS:
    // The file is there again, different from when it was last seen.
    void Changed();
    // The file is no longer there (deleted, or moved away).
    void Gone();

private:
    void Noticed();
    void Settle();
    void Rewatch();

    QFileSystemWatcher *mWatcher;
    QTimer *mQuiet;
    QString mFilePath;
    // As the file was when last reported, and when last looked at.
    Stamp mStamp;
    Stamp mLastSeen;
    bool mGone = false;
};
