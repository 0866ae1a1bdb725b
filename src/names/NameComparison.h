// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"
#include "names/NameChange.h"

#include <QList>
#include <QString>

// What changed between two name tables. Records pair by their four IDs
// (platform, encoding, language, name ID); where one font repeats a key, its
// n-th record of that key pairs with the other font's n-th. Values compare
// as the user sees them: decoded with decoding on, as spot wrote them off.
class NameComparison
{
public:
    // One font of a file compared with the font at the same place in the
    // other file; a font on one side only is all added or all removed.
    struct Font
    {
        int index = 0;
        QString fullName; // the newer font's, or the older's when it alone is there
        QList<NameChange> changes; // the same records included
        int changeCount = 0;
    };

    // Every record of both, in the order of their keys (and of their
    // occurrences within a key).
    static QList<NameChange> Compare(const QList<NameRecord> &before, const QList<NameRecord> &after,
                                     bool decode);
    // Font by font, by position in the files.
    static QList<Font> CompareFonts(const NameTable &before, const NameTable &after, bool decode);
    static int ChangeCount(const QList<NameChange> &changes);
};
