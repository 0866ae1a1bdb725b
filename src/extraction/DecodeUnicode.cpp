// SPDX-License-Identifier: Apache-2.0
#include "DecodeUnicode.h"

#include "CodePoint.h"

namespace {

bool IsLowerHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
}

} // namespace

int EscapeAt(const QString &text, qsizetype index, int digits)
{
    // Uppercase digits form no escape, though CodePoint would read them.
    if (index + digits >= text.size() || text.at(index) != QLatin1Char('\\'))
        return -1;
    const QStringView hex = QStringView(text).mid(index + 1, digits);
    for (const QChar c : hex) {
        if (!IsLowerHex(c))
            return -1;
    }
    return int(CodePoint::Value(hex));
}

QString DecodeUnicode(const QString &raw)
{
    if (raw.isEmpty())
        return QString();
    qsizetype backslash = raw.indexOf(QLatin1Char('\\'));
    if (backslash < 0)
        return raw;

    QString out;
    out.reserve(raw.size());
    qsizetype from = 0;
    while (backslash >= 0) {
        out.append(QStringView(raw).mid(from, backslash - from));
        const int unit = EscapeAt(raw, backslash, 4);
        if (unit < 0) {
            // spot writes a backslash of the name itself unescaped.
            out.append(QLatin1Char('\\'));
            from = backslash + 1;
        } else if (QChar::isHighSurrogate(char32_t(unit))) {
            const int next = EscapeAt(raw, backslash + 5, 4);
            if (next >= 0 && QChar::isLowSurrogate(char32_t(next))) {
                out.append(QChar(char16_t(unit)));
                out.append(QChar(char16_t(next)));
                from = backslash + 10;
            } else {
                out.append(QChar(QChar::ReplacementCharacter));
                from = backslash + 5;
            }
        } else {
            // Four digits are one code unit: what CodePoint::Decode answers
            // (a low surrogate without its high one included), without a
            // string for each escape.
            out.append(QChar::isSurrogate(char32_t(unit)) ? QChar(QChar::ReplacementCharacter)
                                                          : QChar(char16_t(unit)));
            from = backslash + 5;
        }
        backslash = raw.indexOf(QLatin1Char('\\'), from);
    }
    out.append(QStringView(raw).mid(from));
    return out;
}
