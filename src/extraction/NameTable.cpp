// SPDX-License-Identifier: Apache-2.0
#include "NameTable.h"

#include "common/Localized.h"

#include <QSet>

const NameTable::Font &NameTable::font(int index) const
{
    static const Font none;
    return index >= 0 && index < mFonts.size() ? mFonts.at(index) : none;
}

void NameTable::append(const QString &fullName, const QList<NameRecord> &records)
{
    mFonts.append(Font{int(mFonts.size()), fullName, records});
}

QString NameTable::label(int index) const
{
    return labels().value(index);
}

QStringList NameTable::labels() const
{
    // One pass: a collection of many fonts would otherwise compare each with
    // every font before it.
    const QString withoutFullName = kFontWithoutFullName();
    const QString repeated = kRepeatedFullName();
    QStringList out;
    out.reserve(mFonts.size());
    QSet<QString> seen;
    for (const Font &font : mFonts) {
        const int number = font.index + 1;
        if (font.fullName.isEmpty())
            out.append(withoutFullName.arg(number));
        else if (seen.contains(font.fullName))
            // In one pass: a "%1" in a full name is text, not a place to fill.
            out.append(repeated.arg(font.fullName, QString::number(number)));
        else
            out.append(font.fullName);
        seen.insert(font.fullName);
    }
    return out;
}

QString NameTable::kFontWithoutFullName(const QString &languageCode)
{
    return Localized::GetLocalizedString("NameTable.kFontWithoutFullName",
                                         QStringLiteral("Font %1 (no full name)"), languageCode);
}

QString NameTable::kRepeatedFullName(const QString &languageCode)
{
    return Localized::GetLocalizedString("NameTable.kRepeatedFullName", QStringLiteral("%1 (font %2)"),
                                         languageCode);
}
