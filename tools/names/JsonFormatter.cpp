// SPDX-License-Identifier: Apache-2.0
#include "JsonFormatter.h"

#include "NamesFile.h"

#include "output/RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray Problems(const QList<NameProblem> &problems)
{
    QJsonArray array;
    for (const NameProblem &problem : problems) {
        QJsonObject object{{QLatin1String("rule"), problem.rule},
                           {QLatin1String("severity"), problem.severityName()},
                           {QLatin1String("message"), problem.message}};
        if (problem.hasIDs())
            RecordJson::InsertIDs(object, problem.platformID, problem.encodingID, problem.languageID,
                                  problem.nameID);
        array.append(object);
    }
    return array;
}

QJsonArray Fonts(const QList<FamilyProblem::Font> &fonts)
{
    QJsonArray array;
    for (const FamilyProblem::Font &font : fonts)
        array.append(QJsonObject{{QLatin1String("file"), font.file}, {QLatin1String("index"), font.index}});
    return array;
}

} // namespace

QByteArray JsonFormatter::FamilyLines(const QList<FamilyProblem> &problems) const
{
    QByteArray out;
    for (qsizetype i = 0; i < problems.size();) {
        const FamilyProblem &first = problems.at(i);
        QJsonArray array;
        // A family's problems come together, and all share its fonts.
        for (; i < problems.size() && problems.at(i).family == first.family
               && problems.at(i).familyFonts == first.familyFonts;
             ++i) {
            const FamilyProblem &problem = problems.at(i);
            array.append(QJsonObject{{QLatin1String("rule"), problem.problem.rule},
                                     {QLatin1String("severity"), problem.problem.severityName()},
                                     {QLatin1String("message"), problem.problem.message},
                                     {QLatin1String("fonts"), Fonts(problem.fonts)}});
        }
        const QJsonObject root{{QLatin1String("family"), first.family},
                               {QLatin1String("fonts"), Fonts(first.familyFonts)},
                               {QLatin1String("problems"), array}};
        out += QJsonDocument(root).toJson(QJsonDocument::Compact);
        out += '\n';
    }
    return out;
}

JsonFormatter::JsonFormatter(const Style &style)
    : mStyle(style)
{
}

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
            QJsonObject fontObject = RecordJson::Font(font, mStyle.decode, mStyle.explain);
            fontObject.insert(QLatin1String("fullName"), file.table.fullName(font.index, mStyle.decode));
            if (mStyle.problems)
                fontObject.insert(QLatin1String("problems"), Problems(file.problems.value(font.index)));
            fonts.append(fontObject);
        }
        root.insert(QLatin1String("fonts"), fonts);
    }
    QByteArray line = QJsonDocument(root).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}
