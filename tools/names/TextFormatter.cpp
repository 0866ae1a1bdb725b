// SPDX-License-Identifier: Apache-2.0
#include "TextFormatter.h"

#include "LineEscape.h"
#include "NamesFile.h"
#include "OutputStream.h"
#include "RecordCells.h"


TextFormatter::TextFormatter(const Style &style)
    : mStyle(style)
{
}

void TextFormatter::Write(const NamesFile &file, OutputStream &out) const
{
    if (!file.error.isEmpty())
        return;
    if (mStyle.problems) {
        WriteProblems(file, out);
        return;
    }
    const QByteArray path = mStyle.withPath ? (LineEscape(file.path) + QLatin1Char('\t')).toUtf8() : QByteArray();
    QString line;
    for (const NameTable::Font &font : file.table.fonts()) {
        const QByteArray fullName = LineEscape(font.fullName).toUtf8();
        for (const NameRecord &record : font.records) {
            const QStringList cells = RecordCells::Cells(record, mStyle.decode, mStyle.explain);
            line.clear();
            for (const QString &cell : std::as_const(cells))
                line += QLatin1Char('\t') + LineEscape(cell);
            line += QLatin1Char('\n');
            out.Write(QByteArrayView(path));
            out.Write(QByteArrayView(fullName));
            out.WriteText(line);
            if (out.Failed())
                return;
        }
    }
}

void TextFormatter::WriteProblems(const NamesFile &file, OutputStream &out) const
{
    const QString path = LineEscape(file.path);
    // The label tells apart fonts without a full name or sharing one; all of
    // a collection's labels come from one pass over its fonts.
    const QStringList labels = file.table.labels();
    for (qsizetype font = 0; font < file.problems.size(); ++font) {
        const QString fontLabel = LineEscape(labels.value(font));
        for (const NameProblem &problem : file.problems.at(font)) {
            QStringList ids = problem.idTexts();
            while (ids.size() < 4)
                ids << QString();
            out.WriteText(path + QLatin1Char('\t') + fontLabel + QLatin1Char('\t') + ids.join(QLatin1Char('\t'))
                          + QLatin1Char('\t') + problem.severityName() + QLatin1Char('\t')
                          + LineEscape(problem.message) + QLatin1Char('\n'));
        }
    }
}
