// SPDX-License-Identifier: Apache-2.0
// The rules that weigh the names against head and OS/2, and the family and
// style names against each other, over crafted fonts read by the real spot:
// each rule caught, and a near miss of it left alone.

#include "FontMaker.h"

#include "extraction/AFDKO.h"
#include "extraction/FontDocument.h"
#include "names/NameChecker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Records = QList<FontMaker::Record>;

// The well-made font with some Windows English records set (an empty value
// removes the record).
Records With(const QList<std::pair<int, QString>> &changes, Records records = FontMaker::WellMade())
{
    // Every Windows record of that name ID is removed, whatever its encoding or language, before
    // the new one is added. A change such as {4, "Quorvane-Regular"} therefore leaves a single
    // Windows ID 4, appended at the end as Unicode BMP, US English (3, 1, 0x409).
    for (const auto &[nameID, value] : changes) {
        records.removeIf([nameID](const FontMaker::Record &r) { return r.platformID == 3 && r.nameID == nameID; });
        if (!value.isEmpty())
            records.append({3, 1, 0x409, quint16(nameID), value});
    }
    return records;
}

// These are default tables except for the two style bitfields, fsSelection in OS/2 and macStyle in
// head. In the OpenType layout, fsSelection 0x01 is italic, 0x20 bold and 0x40 regular; macStyle
// 0x01 is bold and 0x02 italic.
FontMaker::Tables Bits(quint16 fsSelection, quint16 macStyle)
{
    FontMaker::Tables tables;
    tables.fsSelection = fsSelection;
    tables.macStyle = macStyle;
    return tables;
}

} // namespace

// Registered so that QTest data columns can hold these types.
Q_DECLARE_METATYPE(FontMaker::Record)
Q_DECLARE_METATYPE(FontMaker::Tables)

class TestCrossTableRules : public QObject
{
    Q_OBJECT

private:
    // Writes the crafted font into the temporary directory, reads it back through spot, and runs
    // the name rules with the tables it read. ok stays false if either the write or the read
    // fails, so a caller can tell a broken setup from a font with no problems. Each call
    // overwrites the same Crafted.ttf.
    QList<NameProblem> CheckFont(const Records &records, const FontMaker::Tables &tables, bool *ok)
    {
        *ok = false;
        QFile file(mDir.filePath(QStringLiteral("Crafted.ttf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(FontMaker::Font(records, tables)) < 0)
            return {};
        // Closed before reading so that the whole font is on disk when spot opens the file.
        file.close();
        FontDocument document;
        // Asks for the tables as well as the names, since the rules here weigh head and OS/2.
        document.setReadTables(true);
        if (!document.readNow(file.fileName()))
            return {};
        *ok = true;
        const NameTable::Font &font = document.table().font(0);
        return NameChecker::Check(font.records, font.tables);
    }

    // Lives as long as the test object, so every crafted file goes away with it at the end.
    QTemporaryDir mDir;

private Q_SLOTS:
    void initTestCase()
    {
        // Without spot no font can be read, so the whole test is skipped rather than failed.
        if (!AFDKO::FindSpot())
            QSKIP("spot is not installed");
        QVERIFY(mDir.isValid());
    }

    void rules_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<FontMaker::Tables>("tables");
        QTest::addColumn<QStringList>("problems"); // rule and name ID, sorted

        const Records wellMade = FontMaker::WellMade();
        const FontMaker::Tables regular;
        // The well-made font with default tables is the baseline and must raise no problem at all.
        QTest::newRow("well made") << wellMade << regular << QStringList();

        // head.fontRevision against ID 5, to three decimals.
        FontMaker::Tables revised;
        // As 16.16 fixed, 0x42 is 66/65536 of a unit, so to three decimals head says 1.001 against
        // ID 5's 1.000.
        revised.fontRevision = 0x00010042; // 1.00101
        QTest::newRow("head 1.001, name 1.000") << wellMade << revised << QStringList{"head-version-mismatch 5"};
        // 0x1a is 26/65536, about 0.0004, which rounds away at three decimals.
        revised.fontRevision = 0x0001001a; // 1.0004
        QTest::newRow("near miss: head 1.0004 rounds to 1.000") << wellMade << revised << QStringList();
        // Text after the semicolon is ignored, so the number 1.000 still matches head.
        QTest::newRow("near miss: version with a suffix")
            << With({{5, QStringLiteral("Version 1.000;ttfautohint (v1.8)")}}) << regular << QStringList();

        // ID 2 against fsSelection and macStyle.
        const Records bold = With({{2, QStringLiteral("Bold")}});
        // The default tables carry fsSelection 0x40 (REGULAR), as the message test below shows,
        // which disagrees with a Bold ID 2.
        QTest::newRow("Bold with regular bits") << bold << regular << QStringList{"style-flags-mismatch 2"};
        // The bold bit in OS/2 is not enough: macStyle must agree too.
        QTest::newRow("Bold with the OS/2 bit only") << bold << Bits(0x20, 0) << QStringList{"style-flags-mismatch 2"};
        QTest::newRow("near miss: Bold with both bold bits") << bold << Bits(0x20, 0x01) << QStringList();
        const Records italic = With({{2, QStringLiteral("Italic")}});
        QTest::newRow("Italic with regular bits") << italic << regular << QStringList{"style-flags-mismatch 2"};
        // The italic bits are right, but REGULAR (0x40) set beside italic (0x01) still counts as a
        // mismatch.
        QTest::newRow("Italic with REGULAR set too")
            << italic << Bits(0x41, 0x02) << QStringList{"style-flags-mismatch 2"};
        // fsSelection 0x21 and macStyle 0x03 set both bold and italic in both tables, matching
        // "Bold Italic".
        QTest::newRow("near miss: Bold Italic with every bit")
            << With({{2, QStringLiteral("Bold Italic")}}) << Bits(0x21, 0x03) << QStringList();
        // The check runs both ways: a Regular ID 2 with bold bits is flagged as well.
        QTest::newRow("Regular with the bold bits")
            << wellMade << Bits(0x20, 0x01) << QStringList{"style-flags-mismatch 2"};

        // The full name begins with ID 16, else ID 1.
        QTest::newRow("full name is the PostScript name")
            << With({{4, QStringLiteral("Regular Quorvane")}}) << regular
            << QStringList{"full-name-family-prefix 4"};
        // "Quorvane Light" is no prefix of "Quorvane ExtraLight", but ID 16 "Quorvane" is, and ID
        // 16 is what the full name is weighed against when present.
        QTest::newRow("near miss: ID 1 differs but ID 16 leads")
            << With({{1, QStringLiteral("Quorvane Light")}, {16, QStringLiteral("Quorvane")},
                     {17, QStringLiteral("ExtraLight")}, {4, QStringLiteral("Quorvane ExtraLight")}})
            << regular << QStringList();

        // Family and style together within 31 characters.
        QTest::newRow("family and style 36 characters")
            << With({{1, QStringLiteral("Quorvane Condensed Extra")}, {2, QStringLiteral("Bold Italic")},
                     {4, QStringLiteral("Quorvane Condensed Extra Bold Italic")}})
            << Bits(0x21, 0x03) << QStringList{"family-style-length 1"};
        // In the row above, 24 characters of family, a space and the 11 of "Bold Italic" make 36.
        // Here a Regular's style is left out, so only the 24 characters of ID 1 are measured.
        QTest::newRow("near miss: a Regular is named by its family alone")
            << With({{1, QStringLiteral("Quorvane Condensed Extra")},
                     {4, QStringLiteral("Quorvane Condensed Extra Regular")}})
            << regular << QStringList();
        // With Regular left out, ID 16 alone is measured: 8+1+4+1+13+1+4 = 32 characters, one over
        // 31, so ID 16 is flagged.
        QTest::newRow("typographic family of 32 characters")
            << With({{16, QStringLiteral("Quorvane Sans Inscriptional Pahl")},
                     {4, QStringLiteral("Quorvane Sans Inscriptional Pahl")}})
            << regular << QStringList{"family-style-length 16"};

        // Missing tables skip the rules that need them, said once.
        FontMaker::Tables noOS2 = revised;
        // Copied from revised, then head is set to 2.0 and OS/2 is dropped. Even with a Bold ID 2
        // and a version that differs from ID 5, the row expects only the single font-level
        // tables-missing report (index -1).
        noOS2.fontRevision = 0x00020000;
        noOS2.os2 = false;
        QTest::newRow("no OS/2") << bold << noOS2 << QStringList{"tables-missing -1"};
        FontMaker::Tables none;
        // With both tables gone there is still a single tables-missing report, not one per table.
        none.head = none.os2 = false;
        QTest::newRow("neither head nor OS/2") << bold << none << QStringList{"tables-missing -1"};
        FontMaker::Tables damaged;
        // An OS/2 table running past the end of the file is treated as missing, while the names
        // are still read and checked.
        damaged.os2PastEnd = true;
        QTest::newRow("damaged OS/2: names read alone") << bold << damaged << QStringList{"tables-missing -1"};
    }
    void rules()
    {
        QFETCH(Records, records);
        QFETCH(FontMaker::Tables, tables);
        QFETCH(QStringList, problems);
        bool ok = false;
        const QList<NameProblem> found = CheckFont(records, tables, &ok);
        // ok must hold before the list means anything; otherwise an empty list from a failed read
        // would pass the rows that expect none.
        QVERIFY(ok);
        QStringList rules;
        for (const NameProblem &problem : found) {
            // Every problem must carry a message, not only a rule.
            QVERIFY(!problem.message.isEmpty());
            rules << problem.rule + QLatin1Char(' ') + QString::number(problem.nameID);
        }
        // Sorting makes the comparison independent of report order; the expected lists are written
        // sorted.
        rules.sort();
        QCOMPARE(rules, problems);
    }

    // The messages name both values, so a reader sees what to mend.
    void messagesNameBothValues()
    {
        FontMaker::Tables revised;
        // The same 66/65536 past 2, so head reads 2.001 against ID 5's 1.000, and the single
        // problem must quote both.
        revised.fontRevision = 0x00020042;
        bool ok = false;
        QList<NameProblem> found = CheckFont(FontMaker::WellMade(), revised, &ok);
        QVERIFY(ok);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.at(0).message.contains(QLatin1String("2.001")), qPrintable(found.at(0).message));
        QVERIFY2(found.at(0).message.contains(QLatin1String("Version 1.000")), qPrintable(found.at(0).message));
        // A version mismatch is an error, not a warning.
        QCOMPARE(found.at(0).severity, NameProblem::Severity::Error);

        // An Italic ID 2 over default tables, whose fsSelection is 0x0040 (REGULAR): the message
        // must show that value and the quoted style.
        found = CheckFont(With({{2, QStringLiteral("Italic")}}), FontMaker::Tables(), &ok);
        QVERIFY(ok);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.at(0).message.contains(QLatin1String("0x0040 (REGULAR)")), qPrintable(found.at(0).message));
        QVERIFY2(found.at(0).message.contains(QStringLiteral("“Italic”")), qPrintable(found.at(0).message));
    }

    // A CFF font whose Windows full name is its PostScript name, as
    // OpenType 1.5 asked, is told apart from a mere difference.
    void macWindowsPostScriptFullName_data()
    {
        QTest::addColumn<bool>("cff");
        QTest::addColumn<bool>("explained");
        QTest::newRow("CFF") << true << true;
        QTest::newRow("near miss: TrueType") << false << false;
    }
    void macWindowsPostScriptFullName()
    {
        QFETCH(bool, cff);
        QFETCH(bool, explained);
        // Windows ID 4 holds the PostScript form, while the Mac ID 4 added next (platform 1,
        // encoding 0, language 0) holds the spaced full name, so the two differ in both rows.
        Records records = With({{4, QStringLiteral("Quorvane-Regular")}});
        records.append({1, 0, 0, 4, QStringLiteral("Quorvane Regular")});
        FontMaker::Tables tables;
        tables.cff = cff;
        bool ok = false;
        const QList<NameProblem> found = CheckFont(records, tables, &ok);
        QVERIFY(ok);
        // Both rows give exactly one problem; only the CFF row's message may mention OpenType 1.5.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).rule, QStringLiteral("mac-windows-mismatch"));
        QCOMPARE(found.at(0).message.contains(QLatin1String("OpenType 1.5")), explained);
    }

    void versionThousandths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("thousandths");
        QTest::newRow("Version 2.001") << QStringLiteral("Version 2.001") << qint64(2001);
        // 1.0005 is 1000.5 thousandths and rounds up to 1001; text after the semicolon is ignored.
        QTest::newRow("a fourth decimal rounds") << QStringLiteral("Version 1.0005; x") << qint64(1001);
        // The word is matched without regard to case, and a single decimal is scaled: 1.1 gives
        // 1100.
        QTest::newRow("one decimal") << QStringLiteral("version 1.1") << qint64(1100);
        QTest::newRow("no word") << QStringLiteral("3.2") << qint64(3200);
        // Text with no digits answers -1.
        QTest::newRow("no number") << QStringLiteral("Version one") << qint64(-1);
    }
    void versionThousandths()
    {
        QFETCH(QString, text);
        QFETCH(qint64, thousandths);
        QCOMPARE(NameChecker::VersionThousandths(text), thousandths);
    }
};

// Runs the tests under a core application; no GUI is needed.
QTEST_GUILESS_MAIN(TestCrossTableRules)
#include "tst_crosstablerules.moc"
