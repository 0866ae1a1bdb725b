// SPDX-License-Identifier: Apache-2.0
#pragma once

// Pairs of font files built with FontMaker and the changes a comparison of
// them must find, shared by the tests of the comparison itself, of the
// window and of the command line. A change is written as one line:
// font index, change, the four IDs in decimal, before, after (empty where a
// side has no record).

#include "FontMaker.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

struct ComparisonCase
{
    const char *name;
    QList<QList<FontMaker::Record>> before; // one font, or a collection's
    QList<QList<FontMaker::Record>> after;
    bool decode;
    QStringList changes;

    static QByteArray File(const QList<QList<FontMaker::Record>> &fonts)
    {
        return fonts.size() == 1 ? FontMaker::Font(fonts.constFirst()) : FontMaker::Collection(fonts);
    }
};

inline QString ChangeLine(int font, const QString &change, int platform, int encoding, int language, int nameID,
                          const QString &before, const QString &after)
{
    return QStringList{QString::number(font), change,        QString::number(platform),
                       QString::number(encoding), QString::number(language), QString::number(nameID),
                       before, after}
        .join(QLatin1Char('\t'));
}

inline QList<ComparisonCase> ComparisonCases()
{
    using FontMaker::Record;
    const QList<Record> well = FontMaker::WellMade();
    QList<Record> newVersion = well;
    newVersion[4].value = QStringLiteral("Version 1.001");
    QList<Record> withTypoFamily = well;
    withTypoFamily.append({3, 1, 0x409, 16, QStringLiteral("Quorvane Text")});
    QList<Record> withoutPostScript = well.mid(0, 5);
    const QList<Record> repeatedBefore = {{3, 1, 0x409, 1, QStringLiteral("A")},
                                          {3, 1, 0x409, 1, QStringLiteral("B")}};
    const QList<Record> repeatedAfter = {{3, 1, 0x409, 1, QStringLiteral("A")},
                                         {3, 1, 0x409, 1, QStringLiteral("C")},
                                         {3, 1, 0x409, 1, QStringLiteral("D")}};
    const QList<Record> second = {{3, 1, 0x409, 4, QStringLiteral("Quorvane Bold")}};
    const QList<Record> secondRenamed = {{3, 1, 0x409, 4, QStringLiteral("Quorvane Heavy")}};
    const QList<Record> plain = {{3, 1, 0x409, 5, QStringLiteral("Cafe 1.0")}};
    const QList<Record> accented = {{3, 1, 0x409, 5, QStringLiteral("Caf\u00e9 1.0")}};

    return {
        {"same", {well}, {well}, true, {}},
        {"changed value", {well}, {newVersion}, true,
         {ChangeLine(0, QStringLiteral("changed"), 3, 1, 1033, 5, QStringLiteral("Version 1.000"),
                     QStringLiteral("Version 1.001"))}},
        {"added", {well}, {withTypoFamily}, true,
         {ChangeLine(0, QStringLiteral("added"), 3, 1, 1033, 16, QString(), QStringLiteral("Quorvane Text"))}},
        {"removed", {well}, {withoutPostScript}, true,
         {ChangeLine(0, QStringLiteral("removed"), 3, 1, 1033, 6, QStringLiteral("Quorvane-Regular"), QString())}},
        // The n-th record of a key meets the n-th: A stays, B became C, D is new.
        {"repeated key", {repeatedBefore}, {repeatedAfter}, true,
         {ChangeLine(0, QStringLiteral("changed"), 3, 1, 1033, 1, QStringLiteral("B"), QStringLiteral("C")),
          ChangeLine(0, QStringLiteral("added"), 3, 1, 1033, 1, QString(), QStringLiteral("D"))}},
        {"collection, second font changed", {well, second}, {well, secondRenamed}, true,
         {ChangeLine(1, QStringLiteral("changed"), 3, 1, 1033, 4, QStringLiteral("Quorvane Bold"),
                     QStringLiteral("Quorvane Heavy"))}},
        {"font on one side only", {well}, {well, second}, true,
         {ChangeLine(1, QStringLiteral("added"), 3, 1, 1033, 4, QString(), QStringLiteral("Quorvane Bold"))}},
        {"decode on", {plain}, {accented}, true,
         {ChangeLine(0, QStringLiteral("changed"), 3, 1, 1033, 5, QStringLiteral("Cafe 1.0"),
                     QStringLiteral("Caf\u00e9 1.0"))}},
        {"decode off", {plain}, {accented}, false,
         {ChangeLine(0, QStringLiteral("changed"), 3, 1, 1033, 5, QStringLiteral("Cafe 1.0"),
                     QStringLiteral("Caf\\00e9 1.0"))}},
    };
}

Q_DECLARE_METATYPE(ComparisonCase)

// The table as the rows of a data-driven test, in a column "pair".
inline void AddComparisonCaseRows()
{
    QTest::addColumn<ComparisonCase>("pair");
    for (const ComparisonCase &pair : ComparisonCases())
        QTest::newRow(pair.name) << pair;
}
