// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "NameRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fonts of one file, every one of them in file order, each with its name
// records. A collection may well hold two
// fonts of one full name, or a font with none: each keeps its own place and
// records, so no font is ever out of reach.
class NameTable
{
public:
    struct Font
    {
        int index = 0;     // 0-based position in the file
        QString fullName;  // the first non-empty name ID 4 as spot wrote it; empty when none
        QList<NameRecord> records; // in the table's order
    };

    const QList<Font> &fonts() const { return mFonts; }
    // The font at a 0-based index; an index out of range answers an empty font.
    const Font &font(int index) const;
    int count() const { return int(mFonts.size()); }
    bool isEmpty() const { return mFonts.isEmpty(); }
    void removeAll() { mFonts.clear(); }
    // Adds the next font of the file; its index is its position.
    void append(const QString &fullName, const QList<NameRecord> &records);

    // What a list of the fonts shows for each: the full name; "Font 2 (no
    // full name)" for a font without one; and a full name that an earlier
    // font already has is told apart by its 1-based number, "Alpha Regular
    // (font 4)".
    // The full names are shown as the font's records are: decoded unless
    // asked for raw, so that a name held only in a Japanese Windows record
    // reads as its characters, not as spot's escapes.
    QString label(int index, bool decode = true) const;
    QStringList labels(bool decode = true) const;

    // The full name of the font at a 0-based index, decoded where the
    // decoding rule says so for the record it comes from.
    QString fullName(int index, bool decode = true) const;

    static QString kFontWithoutFullName(const QString &languageCode = QString());
    static QString kRepeatedFullName(const QString &languageCode = QString());

private:
    QList<Font> mFonts;
};
