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
    QString value; // stored as UTF-16BE; records with equal values share it
};

QByteArray Font(const QList<Record> &records);
// A collection (TTC) of such fonts, in this order.
QByteArray Collection(const QList<QList<Record>> &fonts);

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
