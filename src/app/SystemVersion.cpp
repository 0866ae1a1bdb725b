// SPDX-License-Identifier: Apache-2.0
#include "SystemVersion.h"

#include <QStringList>

#include <cmath>

namespace {

// Reads the number at the start of the text, as far as it goes: "7beta"
// reads 7, "beta" reads 0.
double LeadingNumber(const QString &text)
{
    int end = 0;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    bool digits = false;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text.at(end) == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    return text.left(end).toDouble();
}

// At least two digits, zero-padded: 7 becomes "07", 15 stays "15".
QString TwoDigits(double value)
{
    const double rounded = std::round(value);
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    if (digits.size() < 2)
        digits.prepend(QLatin1Char('0'));
    return rounded < 0 ? QLatin1Char('-') + digits : digits;
}

// The integer at the start of the text; 0 when there is none or it does not
// fit, so that a strange version never stops start-up.
qint64 LeadingInteger(const QString &text)
{
    int end = 0;
    if (end < text.size() && text.at(end) == QLatin1Char('-'))
        ++end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 value = text.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

qint64 SystemVersion::Parse(const QString &text)
{
    const QString firstWord = text.trimmed().split(QLatin1Char(' ')).constFirst();
    QStringList components = firstWord.split(QLatin1Char('.'));
    if (components.size() == 1)
        components.append(QStringLiteral("0"));
    if (components.size() == 2)
        components.append(QStringLiteral("0"));
    components = components.mid(0, 3);

    QString joined;
    for (const QString &component : std::as_const(components))
        joined += TwoDigits(LeadingNumber(component));
    return LeadingInteger(joined);
}
