// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A font file holding nothing but a name table, which is all spot needs to
// dump one: crafted records without a font editor at test time.
namespace FontMaker {

struct Record
{
    quint16 platformID;
    quint16 encodingID;
    quint16 languageID;
    quint16 nameID;
    QString value; // stored as UTF-16BE (Latin-1 on platform 1); records with equal values share it
    QByteArray bytes = QByteArray(); // stored as they are instead, where not null
};

QByteArray Font(const QList<Record> &records);
// A collection (TTC) of such fonts, in this order.
QByteArray Collection(const QList<QList<Record>> &fonts);

// What the head, OS/2 and maxp tables of a crafted font say; each table can
// be left out.
struct Tables
{
    bool head = true;
    bool os2 = true;
    bool maxp = true;
    quint32 fontRevision = 0x00010000; // 16.16: 1.0
    quint16 macStyle = 0;
    quint16 fsSelection = 0x40; // REGULAR
    quint16 weightClass = 400;
    bool cff = false; // maxp version 0.5 rather than 1.0
    bool os2PastEnd = false; // the OS/2 table's offset points past the file's end
};

// A font with those tables beside its name table.
QByteArray Font(const QList<Record> &records, const Tables &tables);

// Windows English names 1 to 6 as a well-made font has them.
QList<Record> WellMade();

// A font of about 130 KB whose records are many and whose full name is long
// (32,000 characters, written by spot as 160,000): its text output, which
// repeats the full name on every line, is about a gigabyte.
QByteArray Amplifying();

// A font whose records are all different and long, as no sharing of equal
// values can shrink: each is another slice of one string of non-ASCII
// text, starting a character later than the one before. Its dump is about
// records x length x 5 bytes.
QByteArray DistinctSlices(int records, int length);

} // namespace FontMaker
