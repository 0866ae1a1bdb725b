// SPDX-License-Identifier: Apache-2.0
#include "NameDumpParser.h"

#include "NameRecord.h"
#include "NameTable.h"

#include <QHash>

namespace NameDumpParser {
namespace {

// The name is the text between the first "<" and the last ">": spot writes
// "<" and ">" of the name itself unescaped, and an empty name as "<>".
QByteArrayView NameValue(QByteArrayView field)
{
    const qsizetype open = field.indexOf('<');
    const qsizetype close = field.lastIndexOf('>');
    if (open < 0 || close <= open)
        return field;
    return field.sliced(open + 1, close - open - 1);
}

// The first field is "[index]={platform": the platform is every digit after
// the brace, which spot writes in hexadecimal and as wide as it needs ("13",
// "a", "fffe"); the record's index before it is no part of it.
QByteArrayView PlatformText(QByteArrayView field)
{
    const qsizetype brace = field.indexOf('{');
    return brace < 0 ? field : field.sliced(brace + 1);
}

// A record line's numbers and the value's place in it.
struct RecordText
{
    int platform = NameRecord::kNoID;
    int encoding = NameRecord::kNoID;
    int language = NameRecord::kNoID;
    int nameID = NameRecord::kNoID;
    int length = NameRecord::kNoID;
    QByteArrayView value;
};

bool ReadRecord(QByteArrayView line, RecordText &text)
{
    // Not trimmed: a line that starts with anything but "[" is no record.
    if (line.isEmpty() || line.front() != '[')
        return false;
    // Five commas separate the six fields; the sixth is the rest of the line,
    // so a name that contains commas (most copyright notices) stays whole.
    qsizetype commas[5];
    qsizetype from = 0;
    for (qsizetype &comma : commas) {
        comma = line.indexOf(',', from);
        if (comma < 0)
            return false;
        from = comma + 1;
    }
    const auto field = [&](int i) { return line.sliced(commas[i] + 1, commas[i + 1] - commas[i] - 1); };
    text.platform = NameRecord::HexID(PlatformText(line.first(commas[0])));
    text.encoding = NameRecord::HexID(field(0));
    text.language = NameRecord::HexID(field(1));
    text.nameID = NameRecord::DecimalID(field(2));
    // An ID that is no number makes no record: every record is keyed by its
    // four IDs wherever it goes.
    if (text.platform < 0 || text.encoding < 0 || text.language < 0 || text.nameID < 0)
        return false;
    text.length = NameRecord::DecimalID(field(3));
    text.value = NameValue(line.sliced(commas[4] + 1));
    return true;
}

// Values are held once however many records share them: a crafted table
// can point thousands of records at one long string, and a dump of such a
// font is mostly that string again and again.
class ValuePool
{
public:
    QByteArray Get(QByteArrayView value)
    {
        if (value.size() < kSmall)
            return value.toByteArray();
        const size_t key = qHash(value);
        auto found = mValues.constFind(key);
        if (found != mValues.cend() && QByteArrayView(*found) == value)
            return *found;
        QByteArray copy = value.toByteArray();
        mValues.insert(key, copy);
        return copy;
    }

private:
    // Short values cost less to copy than to look up.
    static constexpr qsizetype kSmall = 64;
    QHash<size_t, QByteArray> mValues;
};

void ParseFont(QByteArrayView piece, NameTable &table, ValuePool &pool)
{
    // A piece without a line break holds no record: the dump ended at a marker.
    if (!piece.contains('\n'))
        return;
    QList<NameRecord> records;
    QString fullName;
    qsizetype from = 0;
    RecordText text;
    while (from <= piece.size()) {
        qsizetype end = piece.indexOf('\n', from);
        if (end < 0)
            end = piece.size();
        if (ReadRecord(piece.sliced(from, end - from), text)) {
            records.append(NameRecord(text.platform, text.encoding, text.language, text.nameID,
                                      pool.Get(text.value), text.length, int(records.size())));
            if (fullName.isEmpty() && text.nameID == 4)
                fullName = records.constLast().value();
        }
        from = end + 1;
    }
    table.append(fullName, records);
}

// spot writes each font's marker at the start of a line, and a line feed
// inside a name as an escape. A marker anywhere else is the text of a name,
// which must not cut its font in two and lose the records after it.
qsizetype NextMarker(QByteArrayView dump, qsizetype from)
{
    qsizetype marker = dump.indexOf(kMarker, from);
    while (marker > 0 && dump.at(marker - 1) != '\n')
        marker = dump.indexOf(kMarker, marker + 1);
    return marker;
}

} // namespace

bool ParseRecord(QByteArrayView line, NameRecord &record)
{
    RecordText text;
    if (!ReadRecord(line, text))
        return false;
    record = NameRecord(text.platform, text.encoding, text.language, text.nameID, text.value.toByteArray(),
                        text.length);
    return true;
}

int Parse(QByteArrayView dump, NameTable &table)
{
    ValuePool pool;
    int fonts = 0;
    qsizetype marker = NextMarker(dump, 0);
    while (marker >= 0) {
        const qsizetype start = marker + kMarker.size();
        const qsizetype next = NextMarker(dump, start);
        ++fonts;
        ParseFont(dump.sliced(start, (next < 0 ? dump.size() : next) - start), table, pool);
        marker = next;
    }
    return fonts;
}

int Parse(QStringView dump, NameTable &table)
{
    return Parse(dump.toUtf8(), table);
}

} // namespace NameDumpParser
