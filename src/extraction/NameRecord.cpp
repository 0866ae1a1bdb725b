// SPDX-License-Identifier: Apache-2.0
#include "NameRecord.h"

#include "DecodeUnicode.h"
#include "NameTable.h"

#include <limits>

namespace {

int Digit(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'f')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        digit = u - 'A' + 10;
    return digit < base ? digit : -1;
}

int ReadID(QStringView text, int base)
{
    text = text.trimmed();
    if (text.isEmpty())
        return NameRecord::kNoID;
    qint64 value = 0;
    for (const QChar c : text) {
        const int digit = Digit(c, base);
        if (digit < 0)
            return NameRecord::kNoID;
        value = value * base + digit;
        if (value > std::numeric_limits<int>::max())
            return NameRecord::kNoID;
    }
    return int(value);
}

} // namespace

int NameRecord::HexID(QStringView text)
{
    return ReadID(text, 16);
}

int NameRecord::DecimalID(QStringView text)
{
    return ReadID(text, 10);
}

NameRecord NameRecord::FromLine(const QString &line)
{
    NameRecord record;
    record.mFields = NameTable::Fields(line);
    if (!record.isValid())
        return record;
    record.mPlatformID = HexID(record.mFields.at(0));
    record.mEncodingID = HexID(record.mFields.at(1));
    record.mLanguageID = HexID(record.mFields.at(2));
    record.mNameID = DecimalID(record.mFields.at(3));
    return record;
}

QString NameRecord::ShownValue(int platformID, const QString &raw, bool decode)
{
    return decode && DecodesEscapes(platformID) ? DecodeUnicode(raw) : raw;
}
