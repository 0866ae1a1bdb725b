// SPDX-License-Identifier: Apache-2.0
#pragma once

// Records written the short way the tests state them: five texts, the IDs
// as spot writes them (hexadecimal platform, encoding and language, decimal
// name ID), and the tab-joined lines of a font's records to compare with.

#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"

#include <QList>
#include <QStringList>

inline NameRecord RecordOf(const QStringList &cells, int position = NameRecord::kNoID)
{
    return NameRecord(NameRecord::HexID(cells.value(0)), NameRecord::HexID(cells.value(1)),
                      NameRecord::HexID(cells.value(2)), NameRecord::DecimalID(cells.value(3)),
                      cells.value(4).toUtf8(), NameRecord::kNoID, position);
}

inline NameRecord RecordOfLine(const QString &line, int position = NameRecord::kNoID)
{
    return RecordOf(line.split(QLatin1Char('\t')), position);
}

inline QList<NameRecord> RecordsOf(const QList<QStringList> &rows)
{
    QList<NameRecord> records;
    for (const QStringList &cells : rows)
        records.append(RecordOf(cells, int(records.size())));
    return records;
}

inline QList<NameRecord> RecordsOfLines(const QStringList &lines)
{
    QList<NameRecord> records;
    for (const QString &line : lines)
        records.append(RecordOfLine(line, int(records.size())));
    return records;
}

inline QStringList LinesOf(const QList<NameRecord> &records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const NameRecord &record : records)
        lines.append(record.line());
    return lines;
}

inline QStringList LinesOf(const NameTable::Font &font)
{
    return LinesOf(font.records);
}
