// SPDX-License-Identifier: Apache-2.0
#include "DecodeUnicode.h"

#include "CodePoint.h"

namespace {

bool IsLowerHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
}

// The code unit of an escape starting at the backslash at index, or -1.
// Uppercase digits form no escape, though CodePoint would read them.
int EscapeAt(const QString &text, qsizetype index)
{
    if (index + 4 >= text.size() || text.at(index) != QLatin1Char('\\'))
        return -1;
    const QStringView digits = QStringView(text).mid(index + 1, 4);
    for (const QChar c : digits) {
        if (!IsLowerHex(c))
            return -1;
    }
    return int(CodePoint::Value(digits));
}

} // namespace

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
        const int unit = EscapeAt(raw, backslash);
        if (unit < 0) {
            // spot writes a backslash of the name itself unescaped.
            out.append(QLatin1Char('\\'));
            from = backslash + 1;
        } else if (QChar::isHighSurrogate(char32_t(unit))) {
            const int next = EscapeAt(raw, backslash + 5);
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
