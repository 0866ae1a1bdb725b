#include "JsonFormatter.h"

#include "NamesFile.h"

#include "extraction/DecodeUnicode.h"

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
    if (!file.error.isNull()) {
        root.insert(QLatin1String("error"), file.error);
    } else {
        QJsonArray fonts;
        const QStringList keys = file.table.keys();
        for (qsizetype index = 0; index < keys.size(); ++index) {
            QJsonArray records;
            const QStringList lines = file.table.value(keys.at(index));
            for (const QString &line : lines) {
                QStringList cells = NameTable::Fields(line);
                if (cells.isEmpty())
                    continue;
                if (mStyle.decode && cells.at(0).toInt() == 3)
                    cells[4] = DecodeUnicode(cells.at(4));
                records.append(QJsonObject{{QLatin1String("platformID"), cells.at(0)},
                                           {QLatin1String("encodingID"), cells.at(1)},
                                           {QLatin1String("languageID"), cells.at(2)},
                                           {QLatin1String("nameID"), cells.at(3)},
                                           {QLatin1String("value"), cells.at(4)}});
            }
            fonts.append(QJsonObject{{QLatin1String("index"), int(index)},
                                     {QLatin1String("fullName"), keys.at(index)},
                                     {QLatin1String("records"), records}});
        }
        root.insert(QLatin1String("fonts"), fonts);
    }
    QByteArray line = QJsonDocument(root).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}
