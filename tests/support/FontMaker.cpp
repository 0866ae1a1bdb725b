// SPDX-License-Identifier: Apache-2.0
#include "FontMaker.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace FontMaker {
namespace {

void Put16(QByteArray &out, quint16 value)
{
    const quint16 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 2);
}

void Put32(QByteArray &out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

QByteArray NameTable(QList<Record> records)
{
    // Stable: records of one key keep the order they were given in.
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        return std::tie(a.platformID, a.encodingID, a.languageID, a.nameID)
            < std::tie(b.platformID, b.encodingID, b.languageID, b.nameID);
    });
    QByteArray storage;
    QHash<QString, quint16> offsets;
    QByteArray table;
    Put16(table, 0);
    Put16(table, quint16(records.size()));
    Put16(table, quint16(6 + 12 * records.size()));
    for (const Record &record : std::as_const(records)) {
        // A value many records share, as long as a string may be, is
        // encoded once.
        if (!offsets.contains(record.value)) {
            offsets.insert(record.value, quint16(storage.size()));
            for (const QChar c : record.value)
                Put16(storage, c.unicode());
        }
        Put16(table, record.platformID);
        Put16(table, record.encodingID);
        Put16(table, record.languageID);
        Put16(table, record.nameID);
        Put16(table, quint16(record.value.size() * 2));
        Put16(table, offsets.value(record.value));
    }
    return table + storage;
}

// A font of the name table given, whose first byte will be at start in its
// file: table offsets count from the file's beginning, a collection's header
// included.
QByteArray FontOfTable(const QByteArray &name, quint32 start)
{
    QByteArray font;
    Put32(font, 0x00010000);
    Put16(font, 1);  // tables
    Put16(font, 16); // search range
    Put16(font, 0);  // entry selector
    Put16(font, 0);  // range shift
    font.append("name", 4);
    Put32(font, 0); // checksum, which spot does not check
    Put32(font, start + 12 + 16);
    Put32(font, quint32(name.size()));
    font += name;
    while (font.size() % 4)
        font += '\0';
    return font;
}

} // namespace

QByteArray Font(const QList<Record> &records)
{
    return FontOfTable(NameTable(records), 0);
}

QByteArray Collection(const QList<QList<Record>> &fonts)
{
    QByteArray header("ttcf", 4);
    Put32(header, 0x00010000);
    Put32(header, quint32(fonts.size()));
    QByteArray body;
    const quint32 headerSize = quint32(12 + 4 * fonts.size());
    for (const QList<Record> &records : fonts) {
        Put32(header, headerSize + quint32(body.size()));
        body += FontOfTable(NameTable(records), headerSize + quint32(body.size()));
    }
    return header + body;
}

QByteArray DistinctSlices(int records, int length)
{
    QByteArray storage;
    for (int i = 0; i < records + length; ++i)
        Put16(storage, quint16(0x0100 + i % 0x2000));
    QByteArray table;
    Put16(table, 0);
    Put16(table, quint16(records));
    Put16(table, quint16(6 + 12 * records));
    for (int i = 0; i < records; ++i) {
        Put16(table, 3);
        Put16(table, 1);
        Put16(table, 0x409);
        Put16(table, quint16(256 + i));
        Put16(table, quint16(length * 2));
        Put16(table, quint16(i * 2));
    }
    return FontOfTable(table + storage, 0);
}

QList<Record> WellMade()
{
    return {{3, 1, 0x409, 1, QStringLiteral("Quorvane")},
            {3, 1, 0x409, 2, QStringLiteral("Regular")},
            {3, 1, 0x409, 3, QStringLiteral("1.000;QRVN;Quorvane-Regular")},
            {3, 1, 0x409, 4, QStringLiteral("Quorvane Regular")},
            {3, 1, 0x409, 5, QStringLiteral("Version 1.000")},
            {3, 1, 0x409, 6, QStringLiteral("Quorvane-Regular")}};
}

QByteArray Amplifying()
{
    QList<Record> records;
    records.append({3, 1, 0x409, 4, QString(32000, QChar(0x00e9))});
    // The string offsets of the table are 16 bits: this many records still
    // fit before the storage, and all but one share one short value.
    for (quint16 id = 256; id < 256 + 5400; ++id)
        records.append({3, 1, 0x409, id, QStringLiteral("x")});
    return Font(records);
}

} // namespace FontMaker
