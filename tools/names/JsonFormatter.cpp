#include "JsonFormatter.h"

#include "NamesFile.h"

#include "extraction/NameRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

JsonFormatter::JsonFormatter(const Style &style)
    : mStyle(style)
{
}

QByteArray JsonFormatter::Line(const NamesFile &file) const
{
    QJsonObject root;
    root.insert(QLatin1String("file"), file.path);
    if (!file.error.isEmpty()) {
        root.insert(QLatin1String("error"), file.error);
    } else {
        QJsonArray fonts;
        for (const NameTable::Font &font : file.table.fonts()) {
            QJsonArray records;
            for (const QString &line : font.lines) {
                QStringList cells = NameTable::Fields(line);
                if (cells.isEmpty())
                    continue;
                cells[4] = NameRecord::ShownValue(NameRecord::HexID(cells.at(0)), cells.at(4), mStyle.decode);
                records.append(QJsonObject{{QLatin1String("platformID"), cells.at(0)},
                                           {QLatin1String("encodingID"), cells.at(1)},
                                           {QLatin1String("languageID"), cells.at(2)},
                                           {QLatin1String("nameID"), cells.at(3)},
                                           {QLatin1String("value"), cells.at(4)}});
            }
            fonts.append(QJsonObject{{QLatin1String("index"), font.index},
                                     {QLatin1String("fullName"), font.fullName},
                                     {QLatin1String("records"), records}});
        }
        root.insert(QLatin1String("fonts"), fonts);
    }
    QByteArray line = QJsonDocument(root).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}
