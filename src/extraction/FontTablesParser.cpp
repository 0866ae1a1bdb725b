// SPDX-License-Identifier: Apache-2.0
#include "FontTablesParser.h"

#include "NameDumpParser.h"

namespace FontTablesParser {
namespace {

enum class Section { None, Head, OS2, Maxp };

// "fontRevision      =2.370 (00025eb8)" -> key "fontRevision", value
// "2.370 (00025eb8)"; spot pads the key with spaces before "=".
bool SplitField(QByteArrayView line, QByteArrayView &key, QByteArrayView &value)
{
    // A line with no "=", or one that begins with it, holds no key and is not a field.
    const qsizetype equals = line.indexOf('=');
    // A line that begins with a space is not taken as a field either.
    if (equals <= 0 || line.front() == ' ')
        return false;
    key = line.first(equals).trimmed();
    value = line.sliced(equals + 1).trimmed();
    return true;
}

// The first word of a value, read in the given base; -1 when it is none.
qint64 Number(QByteArrayView value, int base)
{
    const qsizetype space = value.indexOf(' ');
    bool ok = false;
    const qint64 number = (space < 0 ? value : value.first(space)).toLongLong(&ok, base);
    // A negative number answers -1 like a failed one, so callers clamp it with qMax to 0.
    return ok && number >= 0 ? number : -1;
}

// The hexadecimal in parentheses after a fixed number: "2.370 (00025eb8)"
// holds the exact 16.16 value, which the decimal before it has rounded.
qint64 Parenthesized(QByteArrayView value)
{
    const qsizetype open = value.indexOf('(');
    // The ")" is looked for only after the "(", so a stray ")" before it is not used.
    const qsizetype close = value.indexOf(')', open + 1);
    if (open < 0 || close < 0)
        return -1;
    return Number(value.sliced(open + 1, close - open - 1), 16);
}

void ReadField(Section section, QByteArrayView key, QByteArrayView value, FontTables &tables)
{
    switch (section) {
    case Section::Head:
        if (key == "fontRevision") {
            // A value missing or outside 32 bits leaves fontRevision as it was, 0 unless set.
            if (const qint64 fixed = Parenthesized(value); fixed >= 0 && fixed <= 0xffffffffLL)
                tables.fontRevision = quint32(fixed);
        } else if (key == "macStyle") {
            // A missing value reads as 0; "0021" gives 0x21, kept to 16 bits.
            tables.macStyle = int(qMax(Number(value, 16), qint64(0)) & 0xffff);
        }
        break;
    case Section::OS2:
        if (key == "selection")
            tables.fsSelection = int(qMax(Number(value, 16), qint64(0)) & 0xffff);
        else if (key == "weightClass")
            tables.weightClass = int(qMin(qMax(Number(value, 10), qint64(0)), qint64(0xffff)));
        break;
    case Section::Maxp:
        if (key == "version")
            tables.cff = Parenthesized(value) == 0x5000;
        break;
    case Section::None:
        break;
    }
}

} // namespace

QList<FontTables> Parse(QByteArrayView dump)
{
    QList<FontTables> fonts;
    FontTables current;
    current.read = true;
    Section section = Section::None;
    qsizetype from = 0;
    while (from < dump.size()) {
        qsizetype end = dump.indexOf('\n', from);
        // The last line needs no newline.
        if (end < 0)
            end = dump.size();
        const QByteArrayView line = dump.sliced(from, end - from);
        from = end + 1;
        if (line.startsWith("### [")) {
            // A header of any other table ends field reading until a known one starts.
            section = Section::None;
            // Each marker closes the entry with the tables seen since the previous marker, so the
            // list has one entry per marker and tables after the last one are dropped.
            if (line.startsWith(NameDumpParser::kMarker)) {
                fonts.append(current);
                current = FontTables();
                // Each entry is marked as read, even one whose tables never appeared.
                current.read = true;
            } else if (line.startsWith("### [head]")) {
                section = Section::Head;
                current.hasHead = true;
            } else if (line.startsWith("### [OS/2]")) {
                section = Section::OS2;
                current.hasOS2 = true;
            } else if (line.startsWith("### [maxp]")) {
                section = Section::Maxp;
                current.hasMaxp = true;
            }
            continue;
        }
        // A name record's line never reads as a field: it starts with "[".
        QByteArrayView key, value;
        if (section != Section::None && SplitField(line, key, value))
            ReadField(section, key, value, current);
    }
    return fonts;
}

} // namespace FontTablesParser
