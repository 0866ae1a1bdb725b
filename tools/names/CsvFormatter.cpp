// SPDX-License-Identifier: Apache-2.0
#include "CsvFormatter.h"

#include "NamesFile.h"
#include "OutputStream.h"

#include "names/CellMeaning.h"
#include "output/CsvText.h"

namespace {

// In the order of CellMeaning's columns 0 to 3, which Write appends after each record row.
QStringList MeaningHeader()
{
    return {QStringLiteral("platformMeaning"), QStringLiteral("encodingMeaning"),
            QStringLiteral("languageMeaning"), QStringLiteral("nameIDMeaning")};
}

} // namespace

CsvFormatter::CsvFormatter(const Style &style)
    : mStyle(style)
{
}

// With problems, the value column is replaced by severity, rule and message, so problem rows keep
// one column per header. explain then adds nothing.
QByteArray CsvFormatter::Header() const
{
    QStringList header = CsvText::RecordHeader();
    if (mStyle.problems) {
        header.removeLast();
        header << QStringLiteral("severity") << QStringLiteral("rule") << QStringLiteral("message");
    } else if (mStyle.explain) {
        header << MeaningHeader();
    }
    return CsvText::Row(header).toUtf8();
}

void CsvFormatter::Write(const NamesFile &file, OutputStream &out) const
{
    // A file with an error gives no rows.
    if (!file.error.isEmpty())
        return;
    for (const NameTable::Font &font : file.table.fonts()) {
        if (mStyle.problems) {
            // value() gives an empty list for a font without problems, so such a font adds no
            // rows. The value cell is passed empty and removed just below.
            for (const NameProblem &problem : file.problems.value(font.index)) {
                QStringList row = CsvText::RecordFields(file.path, font.index, file.table.fullName(font.index, mStyle.decode), problem.platformID,
                                                        problem.encodingID, problem.languageID, problem.nameID,
                                                        QString());
                row.removeLast();
                row << problem.severityName() << problem.rule << problem.message;
                out.WriteText(CsvText::Row(row));
            }
            continue;
        }
        for (const NameRecord &record : font.records) {
            QStringList row = CsvText::RecordFields(file.path, font.index, file.table.fullName(font.index, mStyle.decode), record.platformID(),
                                                    record.encodingID(), record.languageID(), record.nameID(),
                                                    record.shownValue(mStyle.decode));
            if (mStyle.explain) {
                for (int column = 0; column < 4; ++column)
                    row << CellMeaning(column, record);
            }
            out.WriteText(CsvText::Row(row));
            // Stops at the first failed write, leaving the caller to see out.Failed().
            if (out.Failed())
                return;
        }
    }
}
