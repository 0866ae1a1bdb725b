// SPDX-License-Identifier: Apache-2.0
#include "NameDumpParser.h"

#include "NameTable.h"

#include <QStringList>

namespace NameDumpParser {
namespace {

// The name is the text between the first "<" and the last ">": spot writes
// "<" and ">" of the name itself unescaped, and an empty name as "<>".
QStringView NameValue(QStringView field)
{
    const qsizetype open = field.indexOf(QLatin1Char('<'));
    const qsizetype close = field.lastIndexOf(QLatin1Char('>'));
    if (open < 0 || close <= open)
        return field;
    return field.mid(open + 1, close - open - 1);
}

// The first field is "[index]={platform": the platform is every digit after
// the brace, which spot writes in hexadecimal and as wide as it needs ("13",
// "a", "fffe"); the record's index before it is no part of it.
QStringView PlatformText(QStringView field)
{
    const qsizetype brace = field.indexOf(QLatin1Char('{'));
    return (brace < 0 ? field : field.mid(brace + 1)).trimmed();
}

void ParseFont(QStringView piece, NameTable &table)
{
    // A piece without a line break holds no record: the dump ended at a marker.
    if (!piece.contains(QLatin1Char('\n')))
        return;
    QStringList lines;
    QString fullName;
    QString nameID;
    QString value;
    qsizetype from = 0;
    while (from <= piece.size()) {
        qsizetype end = piece.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = piece.size();
        // Once the full name is known the two fields are no longer needed.
        const bool wantName = fullName.isEmpty();
        QString line = RecordLine(piece.mid(from, end - from), wantName ? &nameID : nullptr,
                                  wantName ? &value : nullptr);
        if (!line.isNull()) {
            lines.append(std::move(line));
            if (wantName && nameID == QLatin1String("4"))
                fullName = value;
        }
        from = end + 1;
    }
    table.append(fullName, lines);
}

} // namespace

QString RecordLine(QStringView line, QString *nameID, QString *value)
{
    // Not trimmed: a line that starts with anything but "[" is no record.
    if (line.isEmpty() || line.front() != QLatin1Char('['))
        return QString();
    // Five commas separate the six fields; the sixth is the rest of the line,
    // so a name that contains commas (most copyright notices) stays whole.
    qsizetype commas[5];
    qsizetype from = 0;
    for (qsizetype &comma : commas) {
        comma = line.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            return QString();
        from = comma + 1;
    }
    const QStringView encoding = line.mid(commas[0] + 1, commas[1] - commas[0] - 1).trimmed();
    const QStringView language = line.mid(commas[1] + 1, commas[2] - commas[1] - 1).trimmed();
    const QStringView id = line.mid(commas[2] + 1, commas[3] - commas[2] - 1).trimmed();
    const QStringView name = NameValue(line.mid(commas[4] + 1));

    const QStringView platform = PlatformText(line.left(commas[0]));

    QString record;
    record.reserve(platform.size() + encoding.size() + language.size() + id.size() + name.size() + 4);
    record.append(platform).append(QLatin1Char('\t'));
    record.append(encoding).append(QLatin1Char('\t'));
    record.append(language).append(QLatin1Char('\t'));
    record.append(id).append(QLatin1Char('\t'));
    record.append(name);
    if (nameID)
        *nameID = id.toString();
    if (value)
        *value = name.toString();
    return record;
}

namespace {

// spot writes each font's marker at the start of a line, and a line feed
// inside a name as an escape. A marker anywhere else is the text of a name,
// which must not cut its font in two and lose the records after it.
qsizetype NextMarker(QStringView dump, qsizetype from)
{
    qsizetype marker = dump.indexOf(kMarker, from);
    while (marker > 0 && dump.at(marker - 1) != QLatin1Char('\n'))
        marker = dump.indexOf(kMarker, marker + 1);
    return marker;
}

} // namespace

int Parse(QStringView dump, NameTable &table)
{
    int fonts = 0;
    qsizetype marker = NextMarker(dump, 0);
    while (marker >= 0) {
        const qsizetype start = marker + kMarker.size();
        const qsizetype next = NextMarker(dump, start);
        ++fonts;
        ParseFont(dump.mid(start, (next < 0 ? dump.size() : next) - start), table);
        marker = next;
    }
    return fonts;
}

} // namespace NameDumpParser
