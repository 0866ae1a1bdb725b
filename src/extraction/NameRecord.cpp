// SPDX-License-Identifier: Apache-2.0
#include "NameRecord.h"

#include "DecodeUnicode.h"

#include <limits>

namespace {

char16_t Unit(QChar c)
{
    return c.unicode();
}

// A char goes through uchar, so bytes of 0x80 and above stay positive and never match a digit.
char16_t Unit(char c)
{
    return uchar(c);
}

int Digit(char16_t u, int base)
{
    int digit = -1;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'f')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        digit = u - 'A' + 10;
    // A letter beyond the base is rejected: in base 10, 'a' gives 10, which answers -1.
    return digit < base ? digit : -1;
}

template <typename View>
int ReadID(View text, int base)
{
    // Only the ends are trimmed; a space between digits is no digit and fails the whole ID.
    text = text.trimmed();
    if (text.isEmpty())
        return NameRecord::kNoID;
    // Held in 64 bits and checked after each digit, so the next step cannot overflow: hex
    // "80000000" reaches 2147483648 and answers kNoID.
    qint64 value = 0;
    for (const auto c : text) {
        const int digit = Digit(Unit(c), base);
        if (digit < 0)
            return NameRecord::kNoID;
        value = value * base + digit;
        if (value > std::numeric_limits<int>::max())
            return NameRecord::kNoID;
    }
    return int(value);
}

} // namespace

NameRecord::NameRecord(int platformID, int encodingID, int languageID, int nameID, QByteArray written,
                       int byteLength, int position)
    : mWritten(std::move(written))
    , mPlatformID(platformID)
    , mEncodingID(encodingID)
    , mLanguageID(languageID)
    , mNameID(nameID)
    , mByteLength(byteLength)
    , mPosition(position)
{
}

int NameRecord::HexID(QStringView text)
{
    return ReadID(text, 16);
}

int NameRecord::DecimalID(QStringView text)
{
    return ReadID(text, 10);
}

int NameRecord::HexID(QByteArrayView text)
{
    return ReadID(text, 16);
}

int NameRecord::DecimalID(QByteArrayView text)
{
    return ReadID(text, 10);
}

int NameRecord::id(int field) const
{
    // The value has no ID, so kValue answers kNoID, as any unknown field does.
    switch (field) {
    case kPlatform:
        return mPlatformID;
    case kEncoding:
        return mEncodingID;
    case kLanguage:
        return mLanguageID;
    case kNameID:
        return mNameID;
    default:
        return kNoID;
    }
}

QString NameRecord::IDText(int field, int id)
{
    if (id < 0 || field < kPlatform || field > kNameID)
        return QString();
    // A negative ID, or a field outside the four IDs (kValue included), answers empty; language
    // 1033, for example, shows as "409".
    return QString::number(id, field == kNameID ? 10 : 16);
}

QStringList NameRecord::fields(const QString &value) const
{
    return {idText(kPlatform), idText(kEncoding), idText(kLanguage), idText(kNameID), value};
}

QString NameRecord::ShownValue(int platformID, const QString &raw, bool decode)
{
    return decode && DecodesEscapes(platformID) ? DecodeUnicode(raw) : raw;
}
