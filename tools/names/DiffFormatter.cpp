// SPDX-License-Identifier: Apache-2.0
#include "DiffFormatter.h"

#include "DiffPair.h"
#include "LineEscape.h"
#include "OutputStream.h"

#include "names/NameComparison.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A side with no valid record gets no "before" or "after" key, so a one-sided change shows only
// the side it has.
QJsonObject ChangeObject(const NameChange &change, bool decode)
{
    QJsonObject object{{QLatin1String("change"), change.kindToken()},
                       {QLatin1String("platformID"), change.id(NameRecord::kPlatform)},
                       {QLatin1String("encodingID"), change.id(NameRecord::kEncoding)},
                       {QLatin1String("languageID"), change.id(NameRecord::kLanguage)},
                       {QLatin1String("nameID"), change.id(NameRecord::kNameID)}};
    if (change.before().isValid())
        object.insert(QLatin1String("before"), change.before().shownValue(decode));
    if (change.after().isValid())
        object.insert(QLatin1String("after"), change.after().shownValue(decode));
    return object;
}

// An empty cell for a missing side keeps the tab-separated line at its full column count.
QString ShownCell(const NameRecord &record, bool decode)
{
    return record.isValid() ? LineEscapeText(record.shownValue(decode)) : QString();
}

} // namespace

DiffFormatter::DiffFormatter(const Style &style)
    : mStyle(style)
{
}

void DiffFormatter::WriteUnreadable(const DiffPair &pair, OutputStream &out) const
{
    if (!mStyle.json)
        return;
    // The older side's error wins when both sides failed.
    const QString error = pair.older.error.isEmpty() ? pair.newer.error : pair.older.error;
    const QJsonObject root{{QLatin1String("old"), QFile::decodeName(pair.older.path)},
                           {QLatin1String("new"), QFile::decodeName(pair.newer.path)},
                           {QLatin1String("error"), error}};
    out.Write(QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n');
}

bool DiffFormatter::Write(const DiffPair &pair, OutputStream &out) const
{
    // A file in one folder only counts as a difference, so the function answers true.
    if (!pair.hasOlder() || !pair.hasNewer()) {
        const bool older = pair.hasOlder();
        if (mStyle.json) {
            QJsonObject root{{older ? QLatin1String("old") : QLatin1String("new"),
                              QFile::decodeName(older ? pair.older.path : pair.newer.path)},
                             {QLatin1String("onlyIn"), older ? QLatin1String("old") : QLatin1String("new")}};
            out.Write(QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n');
        } else {
            out.WriteText(QStringLiteral("Only in %1: %2\n")
                              .arg(LineEscapeText(older ? mStyle.olderRoot : mStyle.newerRoot),
                                   LineEscapeText(pair.relative)));
        }
        return true;
    }

    const QList<NameComparison::Font> fonts =
        NameComparison::CompareFonts(pair.older.table, pair.newer.table, mStyle.decode);
    bool differs = false;
    // The pair differs when any font has a nonzero changeCount, whichever format is written.
    for (const NameComparison::Font &font : fonts)
        differs = differs || font.changeCount > 0;

    if (mStyle.json) {
        QJsonArray fontArray;
        // Every font gets an entry, with an empty changes array when it has no change.
        for (const NameComparison::Font &font : fonts) {
            QJsonArray changes;
            for (const NameChange &change : font.changes) {
                if (change.isChange())
                    changes.append(ChangeObject(change, mStyle.decode));
            }
            fontArray.append(QJsonObject{{QLatin1String("index"), font.index},
                                         {QLatin1String("fullName"), font.fullName},
                                         {QLatin1String("changes"), changes}});
        }
        const QJsonObject root{{QLatin1String("old"), QFile::decodeName(pair.older.path)},
                               {QLatin1String("new"), QFile::decodeName(pair.newer.path)},
                               {QLatin1String("fonts"), fontArray}};
        out.Write(QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n');
        return differs;
    }

    QString prefix = mStyle.withPath ? LineEscapeText(pair.relative) + QLatin1Char('\t') : QString();
    // Decided once per pair: if either side has more than one font, every line carries the index,
    // even for a single-font file compared with a two-font collection.
    const bool withFont = pair.older.table.count() > 1 || pair.newer.table.count() > 1;
    QString line;
    for (const NameComparison::Font &font : fonts) {
        const QString fontPrefix = withFont ? prefix + QString::number(font.index) + QLatin1Char('\t') : prefix;
        for (const NameChange &change : font.changes) {
            if (!change.isChange())
                continue;
            line = fontPrefix + change.kindToken();
            // Covers each integer field from kPlatform to kNameID, giving the four ID columns.
            for (int field = NameRecord::kPlatform; field <= NameRecord::kNameID; ++field)
                line += QLatin1Char('\t') + NameRecord::IDText(field, change.id(field));
            line += QLatin1Char('\t') + ShownCell(change.before(), mStyle.decode) + QLatin1Char('\t')
                  + ShownCell(change.after(), mStyle.decode) + QLatin1Char('\n');
            out.WriteText(line);
            // Stops at a failed write but still answers whether the pair differs.
            if (out.Failed())
                return differs;
        }
    }
    return differs;
}
