// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

// The finished Japanese translations of the hand-written translation file,
// by message id; an unreadable or broken file answers none.
inline QHash<QString, QString> JapaneseTranslations()
{
    QHash<QString, QString> translations;
    QFile file(QStringLiteral(QUORVANE_TRANSLATIONS));
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (!unfinished && !text.isEmpty())
                translations.insert(id, text);
        }
    }
    if (xml.hasError())
        translations.clear();
    return translations;
}
