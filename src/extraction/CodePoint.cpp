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

QString Decode(QStringView hex)
{
    if (hex.isEmpty() || hex.size() > 5)
        return QString();
    char32_t value = 0;
    for (const QChar c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return QString();
        value = value * 16 + char32_t(digit);
    }
    if (QChar::isSurrogate(value))
        return QString(QChar(QChar::ReplacementCharacter));
    return QString::fromUcs4(&value, 1);
}

} // namespace CodePoint
