// SPDX-License-Identifier: Apache-2.0
// The real spot on the fixture fonts, through the runner the window uses.

#include "extraction/AFDKO.h"
#include "extraction/GetFontNames.h"
#include "extraction/NameDumpParser.h"
#include "extraction/NameTable.h"
#include "extraction/SpotRunner.h"

#include "common/Messages.h"

#include "MessageCollector.h"

#include "RecordLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FixtureFonts.h"

namespace {

// Collects each font's full name in table order, so duplicate and empty names stay in their places
// and a table left empty by a failed read gives an empty list.
QStringList FullNames(const NameTable &table)
{
    QStringList names;
    for (const NameTable::Font &font : table.fonts())
        names << font.fullName;
    return names;
}

} // namespace

// Runs the installed spot through GetFontNames and SpotRunner on fixture fonts, checking the full
// names and record counts read back, the messages on failure, and that spot's output still matches
// the captured dumps.
class TestGetFontNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every other test: the resources folder must be the one the build named, and
    // AFDKO::spot, which later tests pass to SpotRunner, must be a regular file rather than a
    // symbolic link once GetSpot has succeeded.
    void initTestCase()
    {
        QCOMPARE(AFDKO::ResourcesFolder(), QDir::cleanPath(QStringLiteral(QUORVANE_RESOURCES_DIR)));
        QVERIFY(AFDKO::GetSpot());
        QVERIFY(QFileInfo(AFDKO::spot).isFile());
        QVERIFY(!QFileInfo(AFDKO::spot).isSymLink());
    }

    // Only a path whose first character is a dash gets "./" in front, so spot cannot take it for
    // an option: "-x.ttf" becomes "./-x.ttf" and "-" becomes "./-", while "a/-x.ttf" and absolute
    // paths pass unchanged.
    void arguments_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("given");

        QTest::newRow("relative") << "fonts/A.ttf" << "fonts/A.ttf";
        QTest::newRow("absolute") << "/usr/share/fonts/A.ttf" << "/usr/share/fonts/A.ttf";
        QTest::newRow("looks like an option") << "-x.ttf" << "./-x.ttf";
        QTest::newRow("a lone dash") << "-" << "./-";
        QTest::newRow("dash inside") << "a/-x.ttf" << "a/-x.ttf";
    }
    void arguments()
    {
        QFETCH(QString, path);
        QFETCH(QString, given);
        // Every run asks spot for the name table alone, with "-t name=3", and the path comes last.
        QCOMPARE(SpotRunner::Arguments(path), (QStringList{"-t", "name=3", given}));
    }

    // Each row gives the file, whether the read succeeds, the full names in file order, the record
    // count of the first font, and a piece of text the message must hold on failure.
    void read_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("recordsOfFirst");
        QTest::addColumn<QString>("error");

        QTest::newRow("single font") << FixtureFont("Single.ttf") << true << QStringList{"Quorvane Single"} << 21 << "";
        QTest::newRow("collection")
            << FixtureFont("Trio.ttc") << true
            << QStringList{"Quorvane Trio A", "Quorvane Trio B", "Quorvane Trio C"} << 7 << "";
        QTest::newRow("duplicate full names")
            << FixtureFont("Twins.ttc") << true << QStringList{"Quorvane Twin", "Quorvane Other", "Quorvane Twin"} << 7
            << "";
        QTest::newRow("namesakes and a font without a full name")
            << FixtureFont("Namesakes.ttc") << true << QStringList{"Alpha Regular", "Beta Regular", "", "Alpha Regular"}
            << 7 << "";
        QTest::newRow("3,000 records") << FixtureFont("Many.ttf") << true << QStringList{"Quorvane Many"} << 3000 << "";
        // Failures are told apart by their wording: spot's for content that is no font, the
        // system's own for a missing file or a folder.
        QTest::newRow("text file") << FixtureFont("NotAFont.ttf") << false << QStringList() << 0 << "not a font file";
        QTest::newRow("empty file") << FixtureFont("Empty.otf") << false << QStringList() << 0 << "the file is empty";
        QTest::newRow("no full name") << FixtureFont("NoFullName.ttf") << true << QStringList{""} << 2 << "";
        QTest::newRow("missing file") << FixtureFont("Missing.ttf") << false << QStringList() << 0
                                      << "No such file or directory";
        QTest::newRow("folder") << QStringLiteral(QUORVANE_FIXTURES) << false << QStringList() << 0
                                << "Is a directory";
    }
    void read()
    {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(QStringList, keys);
        QFETCH(int, recordsOfFirst);
        QFETCH(QString, error);

        NameTable table;
        QString message;
        // The message stays empty on success; on failure it holds the expected text on a single
        // line.
        QCOMPARE(GetFontNames(file, table, &message), ok);
        // On failure keys is empty, so the table must then hold no font.
        QCOMPARE(FullNames(table), keys);
        if (ok) {
            QCOMPARE(LinesOf(table.font(0)).size(), recordsOfFirst);
            QVERIFY(message.isEmpty());
        } else {
            QVERIFY2(message.contains(error), qPrintable(message));
            QVERIFY(!message.contains(QLatin1Char('\n')));
        }
    }

    // The captured dumps the parser tests use are what this spot prints.
    void capturedDumpsMatchSpot_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("Single") << "Single.ttf";
        QTest::newRow("Trio") << "Trio.ttc";
        QTest::newRow("Many") << "Many.ttf";
        QTest::newRow("Namesakes") << "Namesakes.ttc";
        QTest::newRow("Wide") << "Wide.ttf";
    }
    void capturedDumpsMatchSpot()
    {
        QFETCH(QString, font);
        // The dump for a font is its file name plus ".txt" under fixtures/dumps, the same files
        // the parser tests read; a change in spot's output fails here instead of leaving the
        // parser tests passing on old text.
        QFile dump(QStringLiteral(QUORVANE_FIXTURES "/dumps/") + font + QStringLiteral(".txt"));
        QVERIFY(dump.open(QIODevice::ReadOnly));
        const SpotRunner::Result result = SpotRunner(AFDKO::spot).Run(FixtureFont(font));
        QCOMPARE(result.failure, SpotRunner::Failure::None);
        QCOMPARE(result.output, dump.readAll());
    }

    // File names that a shell would split, expand or run, or that look like options; each one is a
    // copy of Single.ttf.
    void hostileFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "My Font Regular.ttf";
        QTest::newRow("quotes") << "it's \"quoted\".ttf";
        QTest::newRow("command substitution") << "$(touch pwned).ttf";
        QTest::newRow("backticks and semicolon") << "`touch pwned`;touch pwned.ttf";
        QTest::newRow("leading dash") << "-t name=1.ttf";
        QTest::newRow("non-ASCII") << QString::fromUtf8("日本語 フォント.ttf");
    }
    void hostileFileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), dir.filePath(name)));
        // The working folder is restored before any check, since a failing QVERIFY returns at once
        // and would leave later tests in the temporary folder.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        NameTable table;
        // Relative, as a command line would give it: "-t name=1.ttf" must not
        // become an option.
        const bool ok = GetFontNames(name, table);
        QDir::setCurrent(before);
        QVERIFY(ok);
        QCOMPARE(FullNames(table), QStringList{"Quorvane Single"});
        QCOMPARE(LinesOf(table.font(0)).size(), 21);
        // If the name had passed through a shell, "pwned" would exist in the folder; its absence
        // shows the name reached spot as one argument.
        QVERIFY(!QFile::exists(dir.filePath("pwned")));
    }

    // A real collection, where the machine has one.
    void notoCjkCollection()
    {
        const QString file = QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
        if (!QFile::exists(file))
            QSKIP("fonts-noto-cjk is not installed");
        NameTable table;
        QVERIFY(GetFontNames(file, table));
        QCOMPARE(table.count(), 10);
        QCOMPARE(table.font(0).fullName, QStringLiteral("Noto Sans CJK JP"));
        QCOMPARE(table.font(9).fullName, QStringLiteral("Noto Sans Mono CJK HK"));
        QVERIFY(LinesOf(table.font(0)).contains("3\t1\t409\t0\t\\00a9 2014-2021 Adobe (http://www.adobe.com/)."));
    }

    // A failing read after a successful one empties the table instead of leaving the three fonts
    // from Trio.ttc.
    void failedReadLeavesTableEmpty()
    {
        NameTable table;
        QVERIFY(GetFontNames(FixtureFont("Trio.ttc"), table));
        QCOMPARE(table.count(), 3);
        QVERIFY(!GetFontNames(FixtureFont("NotAFont.ttf"), table));
        QVERIFY(table.isEmpty());
    }

    void toolThatCannotStart()
    {
        QTemporaryDir dir;
        // The spot path points into an empty temporary folder, so no process can start: Run
        // reports NotStarted with no output, and Describe turns that into the message beginning
        // with the quoted words.
        const SpotRunner runner(dir.filePath("spot"));
        const SpotRunner::Result result = runner.Run(FixtureFont("Single.ttf"));
        QCOMPARE(result.failure, SpotRunner::Failure::NotStarted);
        QVERIFY(result.output.isEmpty());
        QVERIFY(runner.Describe(result).startsWith("spot could not be started: "));
    }

    void alertWhenSpotIsMissing()
    {
        QList<Messages::Box> boxes;
        {
            // The collector lives only inside these braces, so the boxes are copied out before it
            // goes.
            const MessageCollector messages;
            AFDKO::ShowAlertQuit();
            boxes = messages.Boxes();
        }
        // Exactly one caution box must come up, with the install hint and a Quit button.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().icon, Messages::Icon::Caution);
        QCOMPARE(boxes.first().message, QStringLiteral("There is no spot."));
        QCOMPARE(boxes.first().explanation,
                 QStringLiteral("Quit because there is no file required: install the afdko-bin package."));
        QCOMPARE(boxes.first().button, QStringLiteral("Quit"));
    }
};

QTEST_GUILESS_MAIN(TestGetFontNames)
#include "tst_getfontnames.moc"
