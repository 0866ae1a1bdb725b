#include "DecodeUnicode.h"

#include "CodePoint.h"

namespace {

bool IsLowerHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
}

// The code unit of an escape starting at the backslash at index, or -1.
int EscapeAt(const QString &text, qsizetype index)
{
    if (index + 4 >= text.size() || text.at(index) != QLatin1Char('\\'))
        return -1;
    int value = 0;
    for (qsizetype i = index + 1; i <= index + 4; ++i) {
        const QChar c = text.at(i);
        if (!IsLowerHex(c))
            return -1;
        const char16_t u = c.unicode();
        value = value * 16 + (u <= '9' ? u - '0' : u - 'a' + 10);
    }
    return value;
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
            out.append(CodePoint::Decode(QStringView(raw).mid(backslash + 1, 4)));
            from = backslash + 5;
        }
        backslash = raw.indexOf(QLatin1Char('\\'), from);
    }
    out.append(QStringView(raw).mid(from));
    return out;
}
