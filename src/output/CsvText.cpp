// SPDX-License-Identifier: Apache-2.0
#include "CsvText.h"

#include <algorithm>

namespace CsvText {

QString Field(const QString &text)
{
    // Only these four characters force quoting; leading or trailing spaces stay as they are,
    // unquoted.
    const auto special = [](QChar c) {
        return c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    };
    // A field holding none of them is written bare, unchanged, and so is the empty string.
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString quoted = text;
    // Quotes are doubled before the field is wrapped, so a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Row(const QStringList &fields)
{
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += QLatin1Char(',');
        row += Field(fields.at(i));
    }
    // Every row, the last one included, ends in CR LF.
    row += QLatin1String("\r\n");
    return row;
}

QStringList RecordHeader()
{
    return {QStringLiteral("file"),       QStringLiteral("font"),       QStringLiteral("fullName"),
            QStringLiteral("platformID"), QStringLiteral("encodingID"), QStringLiteral("languageID"),
            QStringLiteral("nameID"),     QStringLiteral("value")};
}

QStringList RecordFields(const QString &file, int font, const QString &fullName, int platformID, int encodingID,
                         int languageID, int nameID, const QString &value)
{
    // Negative IDs, such as NameProblem::kNone, become empty fields rather than -1.
    const auto id = [](int value) { return value < 0 ? QString() : QString::number(value); };
    return {file, QString::number(font), fullName, id(platformID), id(encodingID), id(languageID), id(nameID), value};
}

} // namespace CsvText
