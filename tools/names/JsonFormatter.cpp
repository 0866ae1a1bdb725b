// SPDX-License-Identifier: Apache-2.0
#include "JsonFormatter.h"

#include "NamesFile.h"

#include "RecordCells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Each problem becomes an object with its rule, severity name and message. The four ID fields are
// added, as the texts idTexts gives, only when it gives exactly four, so a problem with any other
// count carries no IDs at all.
QJsonArray Problems(const QList<NameProblem> &problems)
{
    QJsonArray array;
    for (const NameProblem &problem : problems) {
        QJsonObject object{{QLatin1String("rule"), problem.rule},
                           {QLatin1String("severity"), problem.severityName()},
                           {QLatin1String("message"), problem.message}};
        const QStringList ids = problem.idTexts();
        if (ids.size() == 4) {
            object.insert(QLatin1String("platformID"), ids.at(0));
            object.insert(QLatin1String("encodingID"), ids.at(1));
            object.insert(QLatin1String("languageID"), ids.at(2));
            object.insert(QLatin1String("nameID"), ids.at(3));
        }
        array.append(object);
    }
    return array;
}

} // namespace

JsonFormatter::JsonFormatter(const Style &style)
    : mStyle(style)
{
}

// Builds the whole object for one file and serialises it in one go. The "error" and "fonts" keys
// exclude each other: a file with an error gets no "fonts" key, even an empty one.
QByteArray JsonFormatter::Line(const NamesFile &file) const
{
    QJsonObject root;
    // JSON text cannot carry bytes that are no UTF-8: such a name is given
    // as text for people (with U+FFFD where the bytes were) and as its
    // bytes in Base64 for scripts that open the file.
    root.insert(QLatin1String("file"), QString::fromUtf8(file.path));
    if (!QUtf8StringView(file.path).isValidUtf8())
        root.insert(QLatin1String("fileBytes"), QString::fromLatin1(file.path.toBase64()));
    if (!file.error.isEmpty()) {
        root.insert(QLatin1String("error"), file.error);
    } else {
        QJsonArray fonts;
        for (const NameTable::Font &font : file.table.fonts()) {
            QJsonArray records;
            for (const NameRecord &line : font.records) {
                // Cells gives the four ID texts at 0 to 3 and the value at kValue. With explain,
                // it also gives the four meanings from kFirstMeaning on, which the record takes in
                // the same platform, encoding, language and name order.
                const QStringList cells = RecordCells::Cells(line, mStyle.decode, mStyle.explain);
                QJsonObject record{{QLatin1String("platformID"), cells.at(0)},
                                   {QLatin1String("encodingID"), cells.at(1)},
                                   {QLatin1String("languageID"), cells.at(2)},
                                   {QLatin1String("nameID"), cells.at(3)},
                                   {QLatin1String("value"), cells.at(RecordCells::kValue)}};
                if (mStyle.explain) {
                    const int m = RecordCells::kFirstMeaning;
                    record.insert(QLatin1String("platformMeaning"), cells.at(m));
                    record.insert(QLatin1String("encodingMeaning"), cells.at(m + 1));
                    record.insert(QLatin1String("languageMeaning"), cells.at(m + 2));
                    record.insert(QLatin1String("nameIDMeaning"), cells.at(m + 3));
                }
                records.append(record);
            }
            // The full name is looked up in the file's table by the font's index, decoded or left
            // as spot wrote it according to the style.
            QJsonObject fontObject{{QLatin1String("index"), font.index},
                                   {QLatin1String("fullName"), file.table.fullName(font.index, mStyle.decode)},
                                   {QLatin1String("records"), records}};
            if (mStyle.problems)
                fontObject.insert(QLatin1String("problems"), Problems(file.problems.value(font.index)));
            fonts.append(fontObject);
        }
        root.insert(QLatin1String("fonts"), fonts);
    }
    // Compact output holds no line breaks, and strings escape their own, so the appended newline
    // is the only one and ends the JSON Lines record.
    QByteArray line = QJsonDocument(root).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}
