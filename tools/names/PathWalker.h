// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NamesInput.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Turns the paths of the command line into the files to read, one at a
// time and in output order: a file as named (whatever its name), a folder's
// font files recursively in name order. Links to folders inside a folder are
// not followed, so a link loop cannot make the walk endless; a folder that
// cannot be listed, or whose path is longer than the system takes, becomes an
// entry with the system's reason. Paths are bytes throughout, as the system
// holds them: a name that is no UTF-8 is read all the same.
class PathWalker
{
public:
    explicit PathWalker(const QList<QByteArray> &paths);

    // The next file, or false when the walk is over.
    bool Next(NamesInput &input);

    // Whether the command line can yield more than one file: several paths,
    // or any folder. Decided from the command line alone, so that a script
    // sees the same shape of output whatever a folder happens to hold.
    static bool ManyFiles(const QList<QByteArray> &paths);

    // *.ttf, *.otf, *.ttc, *.otc in any case.
    static bool IsFontName(QByteArrayView name);

private:
    struct Folder
    {
        QByteArray path; // as it is joined to its entries' names
        QList<QByteArray> names;
        qsizetype next = 0;
    };

    // Lists a folder in name order; false with the reason when it cannot.
    bool Enter(const QByteArray &path, QString *error);

    QList<QByteArray> mPaths;
    qsizetype mNextPath = 0;
    QList<Folder> mFolders;
};
