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
    QHash<QByteArray, quint16> offsets;
    QByteArray table;
    Put16(table, 0);
    Put16(table, quint16(records.size()));
    Put16(table, quint16(6 + 12 * records.size()));
    for (const Record &record : std::as_const(records)) {
        // A value many records share, as long as a string may be, is
        // encoded once.
        // Macintosh names are one byte a character (Latin-1 stands in for
        // Mac Roman, which agree on ASCII), unless given as bytes.
        QByteArray encoded = record.bytes;
        if (encoded.isNull()) {
            encoded = QByteArray(""); // not null, for a value that is empty
            if (record.platformID == 1)
                encoded += record.value.toLatin1();
            else
                for (const QChar c : record.value)
                    Put16(encoded, c.unicode());
        }
        if (!offsets.contains(encoded)) {
            offsets.insert(encoded, quint16(storage.size()));
            storage += encoded;
        }
        Put16(table, record.platformID);
        Put16(table, record.encodingID);
        Put16(table, record.languageID);
        Put16(table, record.nameID);
        Put16(table, quint16(encoded.size()));
        Put16(table, offsets.value(encoded));
    }
    return table + storage;
}

QByteArray Head(const Tables &tables)
{
    QByteArray head;
    Put32(head, 0x00010000);
    Put32(head, tables.fontRevision);
    Put32(head, 0);          // checkSumAdjustment
    Put32(head, 0x5f0f3cf5); // magic
    Put16(head, 0x0003);     // flags
    Put16(head, 1000);       // unitsPerEm
    head.append(16, '\0');   // created, modified
    head.append(8, '\0');    // bounding box
    Put16(head, tables.macStyle);
    Put16(head, 8); // lowestRecPPEM
    Put16(head, 2); // fontDirectionHint
    Put16(head, 0); // indexToLocFormat
    Put16(head, 0); // glyphDataFormat
    return head;
}

QByteArray OS2(const Tables &tables)
{
    QByteArray os2;
    Put16(os2, 1); // version
    Put16(os2, 500);
    Put16(os2, tables.weightClass);
    Put16(os2, 5);            // widthClass
    os2.append(2 + 20 + 2 + 10 + 16, '\0'); // fsType to the Unicode ranges
    os2.append("QRVN", 4);
    Put16(os2, tables.fsSelection);
    os2.append(4 + 10 + 8, '\0'); // first and last char, metrics, code pages
    return os2;
}

QByteArray Maxp(const Tables &tables)
{
    QByteArray maxp;
    Put32(maxp, tables.cff ? 0x00005000 : 0x00010000);
    Put16(maxp, 1); // numGlyphs
    if (!tables.cff)
        maxp.append(26, '\0');
    return maxp;
}

// A font whose first byte will be at start in its file: table offsets count
// from the file's beginning, a collection's header included.
QByteArray Sfnt(const QList<std::pair<QByteArray, QByteArray>> &tables, quint32 start = 0)
{
    QByteArray font;
    Put32(font, 0x00010000);
    Put16(font, quint16(tables.size()));
    Put16(font, 16); // search range, which spot does not check
    Put16(font, 0);  // entry selector
    Put16(font, 0);  // range shift
    const quint32 offset = start + quint32(12 + 16 * tables.size());
    QByteArray data;
    // The directory is sorted by tag, as readers expect.
    for (const auto &[tag, table] : tables) {
        font.append(tag);
        Put32(font, 0); // checksum, which spot does not check
        Put32(font, offset + quint32(data.size()));
        Put32(font, quint32(table.size()));
        data += table;
        while (data.size() % 4)
            data += '\0';
    }
    return font + data;
}

// A font of the name table given, whose first byte will be at start in its
// file: table offsets count from the file's beginning, a collection's header
// included.
QByteArray FontOfTable(const QByteArray &name, quint32 start)
{
    return Sfnt({{"name", name}}, start);
}

} // namespace

QByteArray Font(const QList<Record> &records)
{
    return FontOfTable(NameTable(records), 0);
}

QByteArray Font(const QList<Record> &records, const Tables &tables)
{
    QList<std::pair<QByteArray, QByteArray>> list;
    if (tables.os2)
        list.append({"OS/2", OS2(tables)});
    if (tables.head)
        list.append({"head", Head(tables)});
    if (tables.maxp)
        list.append({"maxp", Maxp(tables)});
    list.append({"name", NameTable(records)});
    QByteArray font = Sfnt(list);
    if (tables.os2 && tables.os2PastEnd) {
        // The first directory entry is OS/2's; its offset follows the tag
        // and the checksum.
        const quint32 pastEnd = qToBigEndian(quint32(font.size() + 1024));
        font.replace(12 + 8, 4, reinterpret_cast<const char *>(&pastEnd), 4);
    }
    return font;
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
