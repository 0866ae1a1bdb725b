// SPDX-License-Identifier: Apache-2.0
#include "EscapeReading.h"

#include <QList>

namespace EscapeReading {
namespace {

int LowerHex(char16_t u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

char16_t Unit(QChar c)
{
    return c.unicode();
}

char16_t Unit(char c)
{
    return uchar(c);
}

bool PrintableAscii(int unit)
{
    return unit >= 0x20 && unit <= 0x7e;
}

struct Escape
{
    qsizetype at;
    int unit;
};

// Every place that may be an escape: a backslash and `digits` lowercase
// hexadecimal digits whose value spot would not have written as itself.
// Escapes cannot overlap, since their digits hold no backslash.
template <typename View>
QList<Escape> Candidates(View written, int digits)
{
    QList<Escape> escapes;
    for (qsizetype i = 0; i + digits < written.size(); ++i) {
        if (Unit(written[i]) != u'\\')
            continue;
        int unit = 0;
        int d = 1;
        for (; d <= digits; ++d) {
            const int digit = LowerHex(Unit(written[i + d]));
            if (digit < 0)
                break;
            unit = unit * 16 + digit;
        }
        if (d > digits && !PrintableAscii(unit)) {
            escapes.append({i, unit});
            i += digits;
        }
    }
    return escapes;
}

bool Lone(const QList<Escape> &escapes, qsizetype i, int digits)
{
    const int unit = escapes.at(i).unit;
    if (digits != 4 || !QChar::isSurrogate(char32_t(unit)))
        return false;
    const auto adjacent = [&](qsizetype a, qsizetype b) {
        return a >= 0 && b < escapes.size() && escapes.at(b).at == escapes.at(a).at + 5
            && QChar::isHighSurrogate(char32_t(escapes.at(a).unit))
            && QChar::isLowSurrogate(char32_t(escapes.at(b).unit));
    };
    return !adjacent(i, i + 1) && !adjacent(i - 1, i);
}

// Which candidates are real. Each real escape is `digits` units shorter than
// its text, so the length tells how many there are; which ones, where it is
// not all or none, is a guess: those that make whole characters first, in
// order.
QList<bool> RealEscapes(const QList<Escape> &escapes, qsizetype writtenUnits, int byteLength, int unitBytes,
                        int digits)
{
    QList<bool> real(escapes.size(), true);
    if (escapes.isEmpty() || byteLength < 0 || byteLength % unitBytes != 0)
        return real;
    const qsizetype shorter = writtenUnits - byteLength / unitBytes;
    if (shorter < 0 || shorter % digits != 0 || shorter / digits >= escapes.size())
        return real;
    qsizetype wanted = shorter / digits;
    real.fill(false);
    for (int pass = 0; pass < 2 && wanted > 0; ++pass) {
        for (qsizetype i = 0; i < escapes.size() && wanted > 0; ++i) {
            if (!real.at(i) && Lone(escapes, i, digits) == (pass == 1)) {
                real[i] = true;
                --wanted;
            }
        }
    }
    return real;
}

} // namespace

QString Units(QStringView written, int byteLength)
{
    const QList<Escape> escapes = Candidates(written, 4);
    if (escapes.isEmpty())
        return written.toString();
    const QList<bool> real = RealEscapes(escapes, written.size(), byteLength, 2, 4);
    QString out;
    out.reserve(written.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < escapes.size(); ++i) {
        if (!real.at(i))
            continue;
        out.append(written.mid(from, escapes.at(i).at - from));
        out.append(QChar(char16_t(escapes.at(i).unit)));
        from = escapes.at(i).at + 5;
    }
    out.append(written.mid(from));
    // Only escapes make surrogates: spot writes no other unit above ASCII.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QByteArray Bytes(QByteArrayView written, int byteLength)
{
    const QList<Escape> escapes = Candidates(written, 2);
    if (escapes.isEmpty())
        return written.toByteArray();
    const QList<bool> real = RealEscapes(escapes, written.size(), byteLength, 1, 2);
    QByteArray out;
    out.reserve(written.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < escapes.size(); ++i) {
        if (!real.at(i))
            continue;
        out.append(written.sliced(from, escapes.at(i).at - from));
        out.append(char(escapes.at(i).unit));
        from = escapes.at(i).at + 3;
    }
    out.append(written.sliced(from));
    return out;
}

} // namespace EscapeReading
