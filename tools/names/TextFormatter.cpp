// SPDX-License-Identifier: Apache-2.0
#include "TextFormatter.h"

#include "LineEscape.h"
#include "NamesFile.h"
#include "OutputStream.h"
#include "RecordCells.h"

#include <QLocale>

TextFormatter::TextFormatter(const Style &style)
    : mStyle(style)
{
}

QString TextFormatter::Refusal(const NamesFile &file) const
{
    // A file that failed writes no lines, so there is nothing to refuse.
    if (!file.error.isEmpty())
        return QString();
    // For a dump of 100 KiB: 2 * 102400 + 1048576 = 1253376 bytes may be repeated.
    const qint64 budget = 2 * file.dumpSize + kRepeatedAllowance;
    const QList<NameTable::Font> &fonts = file.table.fonts();
    const QStringList labels = mStyle.problems ? file.table.labels(mStyle.decode) : QStringList();
    qint64 repeated = 0;
    qsizetype longest = 0;
    qint64 lines = 0;
    for (const NameTable::Font &font : fonts) {
        // This is the escaped length, which is what every line repeats: the label with problems,
        // the full name otherwise.
        const qsizetype size = LineEscape(mStyle.problems ? labels.value(font.index)
                                                          : file.table.fullName(font.index, mStyle.decode))
                                   .size();
        const qint64 count = mStyle.problems ? file.problems.value(font.index).size() : font.records.size();
        // A full name of 1000 bytes on 2000 records gives 2000000 bytes, over the budget above, so
        // that file is refused.
        repeated += qint64(size) * count;
        longest = qMax(longest, size);
        lines += count;
    }
    if (repeated <= budget)
        return QString();
    // The C locale makes the numbers read the same whatever the user's language.
    const QLocale c = QLocale::c();
    return QStringLiteral("not printed as text: a full name of up to %1 bytes would be repeated on each of "
                          "%2 lines, %3 MiB from a dump of %4 MiB (--json holds it once)")
        .arg(c.toString(qlonglong(longest)), c.toString(lines),
             c.toString(double(repeated) / (1024 * 1024), 'f', 1),
             c.toString(double(file.dumpSize) / (1024 * 1024), 'f', 1));
}

void TextFormatter::Write(const NamesFile &file, OutputStream &out) const
{
    if (!file.error.isEmpty())
        return;
    if (mStyle.problems) {
        WriteProblems(file, out);
        return;
    }
    // The escaped path and its tab are built once per file and then written before every line.
    const QByteArray path = mStyle.withPath ? LineEscapeBytes(file.path) + '\t' : QByteArray();
    QByteArray line;
    for (const NameTable::Font &font : file.table.fonts()) {
        // The full name is escaped once per font, since every record line of that font repeats it.
        const QByteArray fullName = LineEscape(file.table.fullName(font.index, mStyle.decode));
        for (const NameRecord &record : font.records) {
            const QStringList cells = RecordCells::Cells(record, mStyle.decode, mStyle.explain);
            line.clear();
            for (const QString &cell : std::as_const(cells))
                line += '\t' + LineEscape(cell);
            line += '\n';
            // Writing the three pieces separately spares joining them into one line. The check
            // after each record stops the loop once a write has failed.
            out.Write(QByteArrayView(path));
            out.Write(QByteArrayView(fullName));
            out.Write(QByteArrayView(line));
            if (out.Failed())
                return;
        }
    }
}

void TextFormatter::WriteProblems(const NamesFile &file, OutputStream &out) const
{
    const QByteArray path = LineEscapeBytes(file.path);
    // The label tells apart fonts without a full name or sharing one; all of
    // a collection's labels come from one pass over its fonts.
    const QStringList labels = file.table.labels(mStyle.decode);
    for (qsizetype font = 0; font < file.problems.size(); ++font) {
        const QByteArray fontLabel = LineEscape(labels.value(font));
        for (const NameProblem &problem : file.problems.at(font)) {
            QStringList ids = problem.idTexts();
            // A problem with fewer than four IDs gets empty cells, so every problem line has the
            // same columns. Two IDs, for example, become two IDs and two empty cells.
            while (ids.size() < 4)
                ids << QString();
            QByteArray line = path + '\t' + fontLabel;
            for (const QString &id : std::as_const(ids))
                line += '\t' + LineEscape(id);
            line += '\t' + LineEscape(problem.severityName()) + '\t' + LineEscape(problem.message) + '\n';
            out.Write(QByteArrayView(line));
        }
    }
}
