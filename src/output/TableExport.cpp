// SPDX-License-Identifier: Apache-2.0
#include "TableExport.h"

#include "CsvText.h"
#include "output/LineEscape.h"
#include "RecordJson.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

// Each field goes through LineEscape before the tabs are placed, so only the joining tabs separate
// fields; an empty list gives an empty string, and ["a","b"] gives "a", a tab, "b" when LineEscape
// leaves both as they are.
QString TableExport::TextLine(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char('\t');
        line += LineEscape(fields.at(i));
    }
    return line;
}

// CSV and TSV build one text that is encoded as UTF-8 at the end; JSON builds its own document and
// returns early.
QByteArray TableExport::Bytes(Format format, const QString &file, const QList<NameTable::Font> &fonts, bool decode)
{
    QString text;
    switch (format) {
    case Format::Csv:
        // The header is written even when fonts is empty, so an empty list still yields one header
        // row.
        text = CsvText::Row(CsvText::RecordHeader());
        for (const NameTable::Font &font : fonts) {
            for (const NameRecord &r : font.records) {
                text += CsvText::Row(CsvText::RecordFields(file, font.index, font.fullName, r.platformID(),
                                                           r.encodingID(), r.languageID(), r.nameID(),
                                                           r.shownValue(decode)));
            }
        }
        break;
    case Format::Json: {
        QJsonArray array;
        for (const NameTable::Font &font : fonts)
            array.append(RecordJson::Font(font, decode, false));
        const QJsonObject root{{QLatin1String("file"), file}, {QLatin1String("fonts"), array}};
        // Returns here, skipping the final toUtf8: toJson already produces UTF-8 bytes.
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    }
    case Format::Tsv:
        for (const NameTable::Font &font : fonts) {
            // The escaped full name and its tab are built once per font and prefixed to each of
            // its record lines; TSV has no header, and every line, the last included, ends with a
            // line break.
            const QString fullName = LineEscape(font.fullName) + QLatin1Char('\t');
            for (const NameRecord &r : font.records)
                text += fullName + TextLine(r.fields(r.shownValue(decode))) + QLatin1Char('\n');
        }
        break;
    }
    return text.toUtf8();
}

// Lower case and without the dot, which is what FormatOfPath compares against.
QString TableExport::Suffix(Format format)
{
    switch (format) {
    case Format::Csv: return QStringLiteral("csv");
    case Format::Json: return QStringLiteral("json");
    case Format::Tsv: return QStringLiteral("tsv");
    }
    return QString();
}

TableExport::Format TableExport::FormatOfPath(const QString &path, Format fallback)
{
    // QFileInfo::suffix takes what follows the last dot and toLower ignores case, so "Names.CSV"
    // gives Csv and a name without a dot gives the fallback.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Format format : {Format::Csv, Format::Json, Format::Tsv}) {
        if (suffix == Suffix(format))
            return format;
    }
    if (suffix == QLatin1String("txt") || suffix == QLatin1String("tab"))
        return Format::Tsv;
    return fallback;
}

QString TableExport::Save(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces path only on commit; an early return
    // leaves the old file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile buffers: a full disk shows only when it is committed.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}
