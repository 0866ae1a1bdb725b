// SPDX-License-Identifier: Apache-2.0
#include "output/LineEscape.h"

#include <algorithm>

QString LineEscape(const QString &text)
{
    const auto special = [](QChar c) {
        return c == QLatin1Char('\\') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
    };
    // A text with none of the four characters is returned as it is, without a copy.
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString out;
    // The reserve leaves room for eight added backslashes before the string must grow.
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Doubling the backslash keeps a literal backslash followed by t apart from an escaped
        // tab.
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}
