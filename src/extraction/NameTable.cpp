// SPDX-License-Identifier: Apache-2.0
#include "NameTable.h"

#include "NameRecord.h"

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

QString NameTable::label(int index, bool decode) const
{
    return labels(decode).value(index);
}

QString NameTable::fullName(int index, bool decode) const
{
    const Font &chosen = font(index);
    if (!decode || chosen.fullName.isEmpty())
        return chosen.fullName;
    // The record the full name was taken from: the first name ID 4 that is
    // not empty. Its platform says whether escapes are code points.
    for (const NameRecord &record : chosen.records) {
        if (record.nameID() == 4 && !record.written().isEmpty())
            return record.shownValue(true);
    }
    return chosen.fullName;
}

QStringList NameTable::labels(bool decode) const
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
        const QString name = fullName(font.index, decode);
        if (name.isEmpty())
            out.append(withoutFullName.arg(number));
        else if (seen.contains(name))
            // In one pass: a "%1" in a full name is text, not a place to fill.
            out.append(repeated.arg(name, QString::number(number)));
        else
            out.append(name);
        seen.insert(name);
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
