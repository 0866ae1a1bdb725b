// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QList>
#include <QString>

class NameRecord;
struct FontTables;

// One font as the family rules see it: where it is and the few names and
// bits that tie it to its family. Small on purpose: a run over a whole
// library keeps one per font until every file is read.
struct FamilyMember
{
    QString file;
    int index = 0; // 0-based place in its file

    QString family;     // typographic family (ID 16), else the family (ID 1)
    QString linkFamily; // ID 1: the four styles Windows links under it
    QString style;      // ID 2
    QString fullName;   // ID 4
    QString psName;     // ID 6
    qint64 version = -1; // thousandths: head.fontRevision, else ID 5; -1 unknown

    // The bold and italic bits a menu links the font by; from the subfamily
    // name when the font has no head or OS/2 to say.
    bool styleKnown = false;
    bool bold = false;
    bool italic = false;

    // Names are taken from the English Windows records, else any Windows
    // record, else the English Macintosh ones.
    static FamilyMember Of(const QString &file, int index, const QList<NameRecord> &records,
                           const FontTables &tables);
};
