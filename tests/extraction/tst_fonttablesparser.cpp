// SPDX-License-Identifier: Apache-2.0
// head, OS/2 and maxp as spot dumps them beside the names: the pure parser
// over dump text, then the real spot on fixture fonts and crafted ones.

#include "FixtureFonts.h"
#include "FontMaker.h"

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "extraction/FontTablesParser.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kHead = "### [head] (000000ac)\n"
                         "version           =1.0 (00010000)\n"
                         "fontRevision      =2.370 (00025eb8)\n"
                         "macStyle          =0003\n";
const QByteArray kOS2 = "### [OS/2] (00000128)\n"
                        "version           =1\n"
                        "weightClass       =700       (Bold)\n"
                        "familyClass       =0000       (class   =No Classification\n"
                        "                               subclass=No Classification)\n"
                        "selection         =0021       (ITALIC BOLD)\n";
const QByteArray kCffMaxp = "### [maxp] (00013ed0)\nversion              =0.5 (00005000)\nnumGlyphs            =855\n";
const QByteArray kName = "### [name] \n"
                         "[ 0]={ 3, 1, 409,   4,  22,0222} [0222]=<selection =0040>\n";

} // namespace

class TestFontTablesParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("dump");
        // Per font: head, OS/2, maxp present; revision; macStyle; selection;
        // weight; cff.
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("one font, every table")
            << kOS2 + kHead + kCffMaxp + kName << QStringList{"1 1 1 25eb8 3 21 700 1"};
        QTest::newRow("no tables asked of spot: names alone")
            << kName << QStringList{"0 0 0 0 0 0 0 0"};
        // A collection: each name section closes its font, and a field in a
        // name's value is no field of the table before it.
        QTest::newRow("collection, second font without OS/2")
            << kOS2 + kHead + kName + kHead + kName
            << QStringList{"1 1 0 25eb8 3 21 700 0", "1 0 0 25eb8 3 0 0 0"};
        QTest::newRow("sections after the last name belong to no font")
            << kName + kHead << QStringList{"0 0 0 0 0 0 0 0"};
        QTest::newRow("a field that is no number reads as zero")
            << QByteArray("### [head] (0)\nfontRevision      =x (zz)\nmacStyle          =\n") + kName
            << QStringList{"1 0 0 0 0 0 0 0"};
        QTest::newRow("empty dump") << QByteArray() << QStringList();
    }
    void parse()
    {
        QFETCH(QByteArray, dump);
        QFETCH(QStringList, expected);
        QStringList found;
        const QList<FontTables> fonts = FontTablesParser::Parse(QByteArrayView(dump));
        for (const FontTables &t : fonts) {
            QVERIFY(t.read);
            found << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                         .arg(int(t.hasHead))
                         .arg(int(t.hasOS2))
                         .arg(int(t.hasMaxp))
                         .arg(t.fontRevision, 0, 16)
                         .arg(t.macStyle, 0, 16)
                         .arg(t.fsSelection, 0, 16)
                         .arg(t.weightClass)
                         .arg(int(t.cff));
        }
        QCOMPARE(found, expected);
    }

    // Rounding to the thousandths a version string is written in.
    void revision_data()
    {
        QTest::addColumn<quint32>("fixed");
        QTest::addColumn<qint64>("thousandths");
        QTest::newRow("2.370 stored as 2.36999") << quint32(0x00025eb8) << qint64(2370);
        QTest::newRow("1.00101") << quint32(0x00010042) << qint64(1001);
        QTest::newRow("1.0") << quint32(0x00010000) << qint64(1000);
        QTest::newRow("negative") << quint32(0xffff0000) << qint64(-1000);
    }
    void revision()
    {
        QFETCH(quint32, fixed);
        QFETCH(qint64, thousandths);
        FontTables tables;
        tables.fontRevision = fixed;
        QCOMPARE(tables.revisionThousandths(), thousandths);
    }

    // The real spot, asked for the tables in the same run as the names: the
    // names come out as without them, and the tables match each font.
    void realSpot_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("fonts");
        QTest::newRow("single font") << FixtureFont("CheckedClean.ttf") << 1;
        QTest::newRow("collection") << FixtureFont("Namesakes.ttc") << 4;
    }
    void realSpot()
    {
        QFETCH(QString, font);
        QFETCH(int, fonts);
        if (!AFDKO::FindSpot())
            QSKIP("spot is not installed");
        FontDocument plain;
        QVERIFY(plain.readNow(font));
        FontDocument withTables;
        withTables.setReadTables(true);
        QVERIFY(withTables.readNow(font));
        QCOMPARE(withTables.table().count(), fonts);
        for (int i = 0; i < fonts; ++i) {
            const NameTable::Font &f = withTables.table().font(i);
            QCOMPARE(f.records, plain.table().font(i).records);
            QVERIFY(!plain.table().font(i).tables.read);
            QVERIFY(f.tables.read);
            QVERIFY(f.tables.hasHead);
            QVERIFY(f.tables.hasOS2);
            QVERIFY(f.tables.hasMaxp);
            QCOMPARE(f.tables.revisionThousandths(), qint64(1000));
            QCOMPARE(f.tables.weightClass, 400);
            QVERIFY(!f.tables.cff);
        }
    }

    // What FontMaker writes is what spot reads back, the missing tables
    // included: the crafted fonts of the rules' tests rely on it.
    void crafted_data()
    {
        QTest::addColumn<bool>("head");
        QTest::addColumn<bool>("os2");
        QTest::newRow("every table") << true << true;
        QTest::newRow("no OS/2") << true << false;
        QTest::newRow("no head") << false << true;
    }
    void crafted()
    {
        QFETCH(bool, head);
        QFETCH(bool, os2);
        if (!AFDKO::FindSpot())
            QSKIP("spot is not installed");
        FontMaker::Tables tables;
        tables.head = head;
        tables.os2 = os2;
        tables.fontRevision = 0x00020042;
        tables.macStyle = 0x0002;
        tables.fsSelection = 0x0021;
        tables.weightClass = 700;
        tables.cff = true;
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Crafted.otf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FontMaker::Font(FontMaker::WellMade(), tables));
        file.close();
        FontDocument document;
        document.setReadTables(true);
        QVERIFY2(document.readNow(file.fileName()), qPrintable(document.failure()));
        const FontTables read = document.table().font(0).tables;
        QCOMPARE(read.hasHead, head);
        QCOMPARE(read.hasOS2, os2);
        QCOMPARE(read.fontRevision, head ? quint32(0x00020042) : quint32(0));
        QCOMPARE(read.macStyle, head ? 0x0002 : 0);
        QCOMPARE(read.fsSelection, os2 ? 0x0021 : 0);
        QCOMPARE(read.weightClass, os2 ? 700 : 0);
        QVERIFY(read.cff);
        QCOMPARE(document.table().font(0).records.size(), FontMaker::WellMade().size());
    }

    // A damaged OS/2 makes spot give up on the whole run: the names are read
    // again alone, as before the tables were asked for, and the tables say
    // why they are missing; through the event loop as through readNow.
    void damagedTableKeepsTheNames_data()
    {
        QTest::addColumn<bool>("now");
        QTest::newRow("read") << false;
        QTest::newRow("readNow") << true;
    }
    void damagedTableKeepsTheNames()
    {
        QFETCH(bool, now);
        if (!AFDKO::FindSpot())
            QSKIP("spot is not installed");
        FontMaker::Tables tables;
        tables.os2PastEnd = true;
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Damaged.ttf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FontMaker::Font(FontMaker::WellMade(), tables));
        file.close();
        FontDocument document;
        document.setReadTables(true);
        if (now) {
            QVERIFY2(document.readNow(file.fileName()), qPrintable(document.failure()));
        } else {
            QSignalSpy finished(&document, &FontDocument::Finished);
            document.read(file.fileName());
            QVERIFY(finished.wait(20000));
            QCOMPARE(finished.first().first().toBool(), true);
        }
        QCOMPARE(document.table().font(0).records.size(), FontMaker::WellMade().size());
        const FontTables read = document.table().font(0).tables;
        QVERIFY(read.read);
        QVERIFY(!read.hasOS2);
        // spot's "premature EOF", in the system's own words.
        QVERIFY2(read.failure.contains(QLatin1String("cut short")), qPrintable(read.failure));
    }
};

QTEST_GUILESS_MAIN(TestFontTablesParser)
#include "tst_fonttablesparser.moc"
