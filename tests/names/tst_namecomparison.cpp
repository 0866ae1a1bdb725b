// SPDX-License-Identifier: Apache-2.0
// Comparing two fonts' name tables, read from real files by the real spot.

#include "ComparisonCases.h"
#include "RecordLines.h"

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "names/NameComparison.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty string for an invalid record, so a change with no record on one side (an
// addition or a removal) shows that side as empty and never calls shownValue on it.
QString Shown(const NameRecord &record, bool decode)
{
    return record.isValid() ? record.shownValue(decode) : QString();
}

// Flattens the changes of every font into one list, in font order and then change order. Entries
// whose isChange() is false are skipped, so the result matches a case's expected lines, which list
// only real differences.
QStringList ChangeLines(const QList<NameComparison::Font> &fonts, bool decode)
{
    QStringList lines;
    for (const NameComparison::Font &font : fonts) {
        for (const NameChange &change : font.changes) {
            if (!change.isChange())
                continue;
            lines.append(ChangeLine(font.index, change.kindToken(), change.id(NameRecord::kPlatform),
                                    change.id(NameRecord::kEncoding), change.id(NameRecord::kLanguage),
                                    change.id(NameRecord::kNameID), Shown(change.before(), decode),
                                    Shown(change.after(), decode)));
        }
    }
    return lines;
}

} // namespace

class tst_NameComparison : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row reads its fonts through spot, so a missing spot stops the whole run here instead
    // of failing each row on its own.
    void initTestCase() { QVERIFY(AFDKO::GetSpot()); }
    void fonts_data();
    void fonts();
    void records_data();
    void records();
};

void tst_NameComparison::fonts_data()
{
    AddComparisonCaseRows();
}

void tst_NameComparison::fonts()
{
    QFETCH(ComparisonCase, pair);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Index 0 holds the table read from the before side and index 1 the after side, matching the
    // order of sides.
    NameTable tables[2];
    const QList<QList<FontMaker::Record>> sides[2] = {pair.before, pair.after};
    for (int side = 0; side < 2; ++side) {
        // The files are named 0.ttf and 1.ttf inside the temporary folder, which removes them when
        // dir goes out of scope.
        const QString path = dir.filePath(QString::number(side) + QStringLiteral(".ttf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ComparisonCase::File(sides[side]));
        // Closing flushes the written bytes to disk before FontDocument opens the same path.
        file.close();
        FontDocument document;
        QVERIFY2(document.readNow(path), qPrintable(document.failure()));
        tables[side] = document.table();
    }
    const QList<NameComparison::Font> fonts = NameComparison::CompareFonts(tables[0], tables[1], pair.decode);
    // One entry is expected per font index on the longer side. For example, two fonts before and
    // three after give three entries.
    QCOMPARE(fonts.size(), qMax(pair.before.size(), pair.after.size()));
    QCOMPARE(ChangeLines(fonts, pair.decode), pair.changes);
    int count = 0;
    for (const NameComparison::Font &font : fonts)
        count += font.changeCount;
    // The summed changeCount must agree with the number of listed change lines, so a count that
    // disagrees with its own changes fails even when the lines match.
    QCOMPARE(count, pair.changes.size());
}

// What files made by FontMaker cannot hold: values spot would write
// differently but that read the same, and a table out of key order.
void tst_NameComparison::records_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("decode");
    QTest::addColumn<QStringList>("kinds"); // of every pair, in key order

    const QStringList escaped = {QStringLiteral("3\t1\t409\t1\tCaf\\00e9")};
    const QStringList written = {QStringLiteral("3\t1\t409\t1\tCaf\u00e9")};
    // Decoded, the escape reads as the same character as the written value, so the pair is "same".
    // Raw, the two strings differ, so it is "changed".
    QTest::newRow("escape and character, decoded") << escaped << written << true << QStringList{"same"};
    QTest::newRow("escape and character, raw") << escaped << written << false << QStringList{"changed"};
    // A Macintosh name's backslash is no escape: decoding changes nothing.
    QTest::newRow("Macintosh escape stays")
        << QStringList{QStringLiteral("1\t0\t0\t1\tCaf\\00e9")} << QStringList{QStringLiteral("1\t0\t0\t1\tCaf\u00e9")}
        << true << QStringList{"changed"};
    // The before lines are deliberately unsorted. The expected kinds follow key order: 1/0/0/1
    // exists only before (removed), 3/1/409/1 has Q on both sides (same), and 3/1/409/2 goes from
    // Regular to Bold (changed).
    QTest::newRow("out of key order")
        << QStringList{QStringLiteral("3\t1\t409\t2\tRegular"), QStringLiteral("1\t0\t0\t1\tQ"),
                       QStringLiteral("3\t1\t409\t1\tQ")}
        << QStringList{QStringLiteral("3\t1\t409\t1\tQ"), QStringLiteral("3\t1\t409\t2\tBold")} << true
        << QStringList{"removed", "same", "changed"};
    // Two empty tables give no changes at all, not an error.
    QTest::newRow("both empty") << QStringList() << QStringList() << true << QStringList();
}

void tst_NameComparison::records()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, decode);
    QFETCH(QStringList, kinds);
    const QList<NameChange> changes = NameComparison::Compare(RecordsOfLines(before), RecordsOfLines(after), decode);
    QStringList got;
    // Every returned change is recorded, unchanged pairs included, unlike ChangeLines, so "same"
    // shows up in the list.
    for (const NameChange &change : changes)
        got.append(change.kindToken());
    QCOMPARE(got, kinds);
}

QTEST_GUILESS_MAIN(tst_NameComparison)
#include "tst_namecomparison.moc"
