// SPDX-License-Identifier: Apache-2.0
#include "CodePoint.h"

namespace CodePoint {
namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// Accepts one to five hex digits of either case, so the answer is at most 0xFFFFF; "1F600" gives
// 0x1F600, while "" or "12G" gives kInvalid.
char32_t Value(QStringView hex)
{
    if (hex.isEmpty() || hex.size() > 5)
        return kInvalid;
    char32_t value = 0;
    for (const QChar c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return kInvalid;
        value = value * 16 + char32_t(digit);
    }
    return value;
}

QString Decode(QStringView hex)
{
    char32_t value = Value(hex);
    if (value == kInvalid)
        return QString();
    // A surrogate value, D800 to DFFF, is no character on its own and becomes U+FFFD.
    if (QChar::isSurrogate(value))
        return QString(QChar(QChar::ReplacementCharacter));
    if (value <= 0xffff)
        return QString(QChar(char16_t(value)));
    // Above FFFF the value takes two UTF-16 units.
    return QString::fromUcs4(&value, 1);
}

} // namespace CodePoint
