// SPDX-License-Identifier: Apache-2.0
#include "extraction/NameDumpParser.h"
#include "extraction/NameRecord.h"
#include "extraction/NameTable.h"

#include "RecordLines.h"

#include <QFile>
#include <QTest>

namespace {

// Reads a captured spot dump from fixtures/dumps as UTF-8; a missing fixture stops the whole run
// with qFatal rather than failing a single test.
QString Dump(const QString &name)
{
    QFile file(QStringLiteral(QUORVANE_FIXTURES "/dumps/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// The whole table as "full name => record" lines, in order.
QStringList Flatten(const NameTable &table)
{
    // Putting the font's full name before each record lets one list show both which font a record
    // went to and the order of records within it.
    QStringList out;
    for (const NameTable::Font &font : table.fonts()) {
        for (const QString &line : LinesOf(font))
            out << font.fullName + QStringLiteral(" => ") + line;
    }
    return out;
}

// The marker line spot writes before each name table, then its column legend; a test puts it in
// front of records to begin a font.
const char *const kHead = "### [name] \n--- record[index]={platformId,scriptId,languageId,nameId,length,offset} = <name value>\n";

} // namespace

// Feeds NameDumpParser hand-written and captured spot dumps and checks how records are split into
// fonts, which full name each font takes, and how each record comes out as a line of platform,
// encoding, language, name ID and value separated by tabs.
class TestNameDumpParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the dump text, the font count Parse must return, and the flattened records.
    void shapes_data()
    {
        QTest::addColumn<QString>("dump");
        QTest::addColumn<int>("fonts");
        QTest::addColumn<QStringList>("expected");

        const QString head = QString::fromLatin1(kHead);
        // The first name ID 4 record names the font whatever its platform, so the platform 1 value
        // "Mac" wins over the later "Win".
        QTest::newRow("full name from platform 1")
            << head + "[ 0]={ 1, 0,   0,   4,   3,0000} [0000]=<Mac>\n"
                      "[ 1]={ 3, 1, 409,   4,   6,0003} [0003]=<Win>\n"
            << 1
            << QStringList{"Mac => 1\t0\t0\t4\tMac", "Mac => 3\t1\t409\t4\tWin"};
        // An empty name ID 4 value does not name the font, yet it stays a record of that font.
        QTest::newRow("empty full name passed over")
            << head + "[ 0]={ 0, 3,   0,   4,   0,0000} [0000]=<>\n"
                      "[ 1]={ 3, 1, 409,   4,   6,0003} [0003]=<Win>\n"
            << 1 << QStringList{"Win => 0\t3\t0\t4\t", "Win => 3\t1\t409\t4\tWin"};
        // Records before any marker belong to no font and are dropped.
        QTest::newRow("record before the first marker ignored")
            << "[ 0]={ 3, 1, 409,   4,   6,0003} [0003]=<Early>\n" + head
                   + "[ 0]={ 3, 1, 409,   4,   6,0003} [0003]=<Late>\n"
            << 1 << QStringList{"Late => 3\t1\t409\t4\tLate"};
        // A marker at the very end still opens a font, so Parse returns 2 though the second font
        // has no record.
        QTest::newRow("output ends at a marker")
            << head + "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n### [name]"
            << 2 << QStringList{"A => 3\t1\t409\t4\tA"};
        QTest::newRow("no marker") << "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n" << 0 << QStringList();
        QTest::newRow("empty output") << "" << 0 << QStringList();
        // A record line must begin in the first column.
        QTest::newRow("line with a leading space not taken")
            << head + " [ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
                      "[ 1]={ 3, 1, 409,   4,   1,0000} [0000]=<B>\n"
            << 1 << QStringList{"B => 3\t1\t409\t4\tB"};
        // The name ID is compared as a number, so "04" and "4 " both count as 4 and the first of
        // them, A, names the font.
        QTest::newRow("name ID 04 is name ID 4")
            << head + "[ 0]={ 3, 1, 409,  04,   1,0000} [0000]=<A>\n"
                      "[ 1]={ 3, 1, 409, 4 ,   1,0000} [0000]=<B>\n"
            << 1 << QStringList{"A => 3\t1\t409\t4\tA", "A => 3\t1\t409\t4\tB"};
        QTest::newRow("no full name: kept with an empty one")
            << head + "[ 0]={ 3, 1, 409,   1,   1,0000} [0000]=<A>\n" << 1 << QStringList{" => 3\t1\t409\t1\tA"};
        QTest::newRow("full name keeps its escapes")
            << head + "[ 0]={ 3, 1, 409,   4,   8,0000} [0000]=<Caf\\00e9>\n"
            << 1 << QStringList{"Caf\\00e9 => 3\t1\t409\t4\tCaf\\00e9"};
        QTest::newRow("commas in the name")
            << head + "[ 0]={ 3, 1, 409,   4,   9,0000} [0000]=<Foo, Inc., Bar>\n"
            << 1 << QStringList{"Foo, Inc., Bar => 3\t1\t409\t4\tFoo, Inc., Bar"};
        // A record with fewer than six fields inside the braces is skipped, and the record after
        // it is still kept.
        QTest::newRow("too few fields")
            << head + "[ 0]={ 3, 1, 409,   4} [0000]=<A>\n[ 1]={ 3, 1, 409,   4,   1,0000} [0000]=<B>\n"
            << 1 << QStringList{"B => 3\t1\t409\t4\tB"};
        QTest::newRow("angle brackets in the name")
            << head + "[ 0]={ 3, 1, 409,   4,   5,0000} [0000]=<x<y>z>\n"
            << 1 << QStringList{"x<y>z => 3\t1\t409\t4\tx<y>z"};
        // Without a bracketed value, all text after the fifth comma becomes the value, "0000}
        // plain" here.
        QTest::newRow("sixth field without brackets unchanged")
            << head + "[ 0]={ 3, 1, 409,   4,   1,0000} plain\n"
            << 1 << QStringList{"0000} plain => 3\t1\t409\t4\t0000} plain"};
        // The platform is all that follows the brace, however wide: the
        // record's index before it must not stand in for it.
        QTest::newRow("platform of two hexadecimal digits")
            << head + "[ 5]={13,1234,abcd,   4,   1,0036} [0036]=<x>\n"
            << 1 << QStringList{"x => 13\t1234\tabcd\t4\tx"};
        QTest::newRow("platform of one hexadecimal letter")
            << head + "[ 1]={ a, 0,   0,   4,   1,0035} [0035]=<y>\n"
            << 1 << QStringList{"y => a\t0\t0\t4\ty"};
        // The name ID is written in decimal, 65535, while the other three fields are hexadecimal;
        // that record is not ID 4, so A from the next record names the font.
        QTest::newRow("platform of four hexadecimal digits")
            << head + "[12]={fffe,ffff,ffff,65535,   1,0037} [0037]=<z>\n"
                      "[13]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
            << 1 << QStringList{"A => fffe\tffff\tffff\t65535\tz", "A => 3\t1\t409\t4\tA"};
        // A record whose platform is no number is dropped, but the font still counts.
        QTest::newRow("platform field that is no number: no record")
            << head + "[x]={ x, 1, 409,   4,   1,0000} [0000]=<A>\n"
            << 1 << QStringList{};
        QTest::newRow("platform field without a brace: no record")
            << head + "[ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
            << 1 << QStringList{};
        // Text after the marker on the same line is read as a record.
        QTest::newRow("rest of the marker line is read")
            << "### [name][ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
            << 1 << QStringList{"A => 3\t1\t409\t4\tA"};
        // spot prints a name's own "### [name]" as it stands: only a marker
        // at the start of a line begins a font.
        QTest::newRow("marker inside a name starts no font")
            << head + "[ 0]={ 3, 1, 409,   8,  22,001a} [001a]=<### [name]x>\n"
                      "[ 1]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
            << 1 << QStringList{"A => 3\t1\t409\t8\t### [name]x", "A => 3\t1\t409\t4\tA"};
        // Fonts sharing a full name are kept apart and in order, and "again" stays with the third
        // font.
        QTest::newRow("same full name: each font in its own place")
            << head + "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
                   + head + "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<B>\n"
                   + head + "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<A>\n"
                            "[ 1]={ 3, 1, 409,   1,   1,0000} [0000]=<again>\n"
            << 3
            << QStringList{"A => 3\t1\t409\t4\tA", "B => 3\t1\t409\t4\tB", "A => 3\t1\t409\t4\tA",
                           "A => 3\t1\t409\t1\tagain"};
    }
    void shapes()
    {
        QFETCH(QString, dump);
        QFETCH(int, fonts);
        QFETCH(QStringList, expected);
        NameTable table;
        QCOMPARE(NameDumpParser::Parse(dump, table), fonts);
        QCOMPARE(Flatten(table), expected);
    }

    // Real spot output of the fixture font that holds every awkward name.
    void singleFont()
    {
        NameTable table;
        QCOMPARE(NameDumpParser::Parse(Dump("Single.ttf.txt"), table), 1);
        QCOMPARE(table.count(), 1);
        QCOMPARE(table.font(0).fullName, "Quorvane Single");
        const QStringList records = LinesOf(table.font(0));
        QCOMPARE(records.size(), 21);
        // Values keep spot's backslash escapes as they stand, and empty values stay records with
        // an empty fifth field.
        QCOMPARE(records.at(0), "0\t3\t0\t1\tQuorvane");
        QCOMPARE(records.at(1), "0\t3\t0\t4\t");
        QCOMPARE(records.at(6), "1\t0\t0\t11\tCaf\\8e");
        QCOMPARE(records.at(7),
                 "3\t1\t409\t0\t\\00a9 2026 Quorvane Type, Inc. (http://example.com/), Tokyo, Japan");
        QCOMPARE(records.at(11), "3\t1\t409\t7\tx<y>z");
        QCOMPARE(records.at(12), "3\t1\t409\t8\t");
        QCOMPARE(records.at(13), "3\t1\t409\t9\ta\\b");
        QCOMPARE(records.at(14), "3\t1\t409\t10\tCaf\\00e9 \\d83d\\de00 \\65e5\\672c");
        QCOMPARE(records.at(15), "3\t1\t409\t11\t<>");
        QCOMPARE(records.at(17), "3\t1\t409\t13\tOne, two, three, four, five, six");
        QCOMPARE(records.at(20), "3\ta\t409\t19\t\\d842\\df9f\\5bb6");
        // Every record splits into exactly five fields, so no value brought in an extra tab to
        // shift the columns.
        for (const QString &record : records)
            QCOMPARE(record.split(QLatin1Char('\t')).size(), 5);
    }

    // Real spot output of a font with IDs of every width spot writes, read
    // back as the numbers the font holds.
    void wideIDs()
    {
        NameTable table;
        QCOMPARE(NameDumpParser::Parse(Dump("Wide.ttf.txt"), table), 1);
        QCOMPARE(table.font(0).fullName, "Quorvane Wide");
        QList<QList<int>> ids;
        const QStringList lines = LinesOf(table.font(0));
        for (const QString &line : lines) {
            // RecordOfLine turns each line back into numbers: platform, encoding and language as
            // hexadecimal, name ID as decimal, as 0x409 beside 256 in the expected list shows.
            const NameRecord record = RecordOfLine(line);
            QVERIFY2(record.isValid(), qPrintable(line));
            ids.append({record.platformID(), record.encodingID(), record.languageID(), record.nameID()});
        }
        const QList<QList<int>> expected{
            {0, 3, 0, 1},
            {3, 1, 0x409, 1},
            {3, 1, 0x409, 4},
            {4, 0, 0x8001, 256},
            {0x0a, 0, 0, 1},
            {0x13, 0x1234, 0xabcd, 4},
            {0xfffe, 0xffff, 0xffff, 65535},
        };
        QCOMPARE(ids, expected);
        // The shown text stays as spot wrote it.
        QCOMPARE(lines.at(4), "a\t0\t0\t1\ty");
        QCOMPARE(lines.at(5), "13\t1234\tabcd\t4\t\\00e9");
    }

    // Every font of the file, in file order, with its index: namesakes and
    // fonts without a full name or without any record included.
    void collections_data()
    {
        QTest::addColumn<QString>("dump");
        QTest::addColumn<QStringList>("fullNames");
        QTest::addColumn<QList<int>>("recordCounts");

        QTest::newRow("three fonts in collection order")
            << Dump("Trio.ttc.txt") << QStringList{"Quorvane Trio A", "Quorvane Trio B", "Quorvane Trio C"}
            << QList<int>{7, 7, 7};
        QTest::newRow("duplicate full names")
            << Dump("Twins.ttc.txt") << QStringList{"Quorvane Twin", "Quorvane Other", "Quorvane Twin"}
            << QList<int>{7, 7, 7};
        QTest::newRow("namesakes and a font without a full name")
            << Dump("Namesakes.ttc.txt") << QStringList{"Alpha Regular", "Beta Regular", "", "Alpha Regular"}
            << QList<int>{7, 7, 2, 7};
        QTest::newRow("no full name") << Dump("NoFullName.ttf.txt") << QStringList{""} << QList<int>{2};
        QTest::newRow("3,000 records") << Dump("Many.ttf.txt") << QStringList{"Quorvane Many"} << QList<int>{3000};
        // A marker with no records still makes a font, with an empty full name, and the next font
        // gets index 1.
        QTest::newRow("a name table without records")
            << QString::fromLatin1(kHead) + QString::fromLatin1(kHead) + "[ 0]={ 3, 1, 409,   4,   1,0000} [0000]=<B>\n"
            << QStringList{"", "B"} << QList<int>{0, 1};
    }
    void collections()
    {
        QFETCH(QString, dump);
        QFETCH(QStringList, fullNames);
        QFETCH(QList<int>, recordCounts);
        NameTable table;
        QCOMPARE(NameDumpParser::Parse(dump, table), int(fullNames.size()));
        QStringList names;
        QList<int> counts;
        for (const NameTable::Font &font : table.fonts()) {
            // Each font's index is its position in file order, counted from zero.
            QCOMPARE(font.index, int(names.size()));
            names << font.fullName;
            counts << int(LinesOf(font).size());
        }
        QCOMPARE(names, fullNames);
        QCOMPARE(counts, recordCounts);
    }

    void eachNamesakeKeepsItsOwnRecords()
    {
        NameTable table;
        // Fonts 0 and 2 share a full name, yet each keeps its own name ID 2 record.
        NameDumpParser::Parse(Dump("Twins.ttc.txt"), table);
        QVERIFY(LinesOf(table.font(0)).contains("3\t1\t409\t2\tFirst"));
        QVERIFY(!LinesOf(table.font(0)).contains("3\t1\t409\t2\tSecond"));
        QVERIFY(LinesOf(table.font(2)).contains("3\t1\t409\t2\tSecond"));
    }

    // Parse appends: the old font stays at index 0, Trio's three fonts follow up to index 3, and
    // only removeAll empties the table.
    void parseDoesNotEmptyButRemoveAllDoes()
    {
        NameTable table;
        table.append("Old", RecordsOfLines({"3\t1\t409\t4\tOld"}));
        NameDumpParser::Parse(Dump("Trio.ttc.txt"), table);
        QCOMPARE(table.count(), 4);
        QCOMPARE(table.font(0).fullName, QStringLiteral("Old"));
        QCOMPARE(table.font(3).index, 3);
        table.removeAll();
        QVERIFY(table.isEmpty());
        // After removeAll, font(0) still answers, with no records.
        QCOMPARE(LinesOf(table.font(0)), QStringList());
    }
};

// The parser runs no process, so these tests need no application object.
QTEST_APPLESS_MAIN(TestNameDumpParser)
#include "tst_namedumpparser.moc"
