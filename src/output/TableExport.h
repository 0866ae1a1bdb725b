// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A font's or a whole file's name records saved as a file of their own, in
// the formats quorvane-names writes: CSV (a header, then one row per record,
// IDs in decimal), JSON (the object quorvane-names prints for a file, IDs as
// integers) or tab-separated text (its text lines, IDs as spot writes them).
class TableExport
{
public:
    enum class Format { Csv, Json, Tsv };

    static QByteArray Bytes(Format format, const QString &file, const QList<NameTable::Font> &fonts, bool decode);

    // Fields escaped as one tab-separated line (see LineEscape), without a
    // line break: the text output's lines and the clipboard's.
    static QString TextLine(const QStringList &fields);

    // "csv", "json", "tsv"; and the format a file name's suffix names, or
    // fallback for any other.
    static QString Suffix(Format format);
    static Format FormatOfPath(const QString &path, Format fallback);

    // Writes bytes to path whole or not at all (through QSaveFile): the
    // system's reason on failure, an empty string on success.
    static QString Save(const QString &path, const QByteArray &bytes);
};
