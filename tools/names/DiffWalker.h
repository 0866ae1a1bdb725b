// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "DiffPair.h"

#include <QList>
#include <QString>

// The pairs of files that quorvane-names --diff OLD NEW compares: the two
// files themselves, or the font files of two folders matched by their path
// below each folder, in that path's order. A folder that cannot be listed
// gives a pair whose side carries the system's reason.
class DiffWalker
{
public:
    // Empty when OLD and NEW can be compared; otherwise what is wrong, for a
    // usage error (a file against a folder).
    static QString Problem(const QString &older, const QString &newer);
    // Whether the pairs come from folders: lines then start with the file.
    static bool Folders(const QString &older, const QString &newer);
    static QList<DiffPair> Pairs(const QString &older, const QString &newer);
};
