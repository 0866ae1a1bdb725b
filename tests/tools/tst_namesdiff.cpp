// SPDX-License-Identifier: Apache-2.0
// quorvane-names --diff as scripts run it: the changes of each case of the
// shared table in JSON and text, folders file by file, and diff(1)'s exit
// statuses.

#include "ComparisonCases.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path is fixed at build time through QUORVANE_BIN_DIR, so every test runs the tool from the
// build tree and not one found on the search path.
const QString kNames = QStringLiteral(QUORVANE_BIN_DIR "/quorvane-names");

// Returns true only when the file opened, one write call took every byte and the flush succeeded,
// so QVERIFY stops a test before the tool can read a short font file.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Each call puts --diff ahead of the caller's arguments and passes 60000 as Execute's limit.
ToolRun Diff(const QStringList &arguments)
{
    return Execute(kNames, QStringList{QStringLiteral("--diff")} + arguments, 60000);
}

} // namespace

class tst_NamesDiff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cases_data();
    void cases();
    void textLines();
    void folders();
    void failures_data();
    void failures();
};

void tst_NamesDiff::cases_data()
{
    // Each row of the shared table supplies the ComparisonCase that cases() fetches as "pair".
    AddComparisonCaseRows();
}

// The JSON line against the table: every change with its IDs as numbers,
// no "before" for an added record, no "after" for a removed one.
void tst_NamesDiff::cases()
{
    QFETCH(ComparisonCase, pair);
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("old.ttf"));
    const QString newer = dir.filePath(QStringLiteral("new.ttf"));
    QVERIFY(WriteFile(older, ComparisonCase::File(pair.before)));
    QVERIFY(WriteFile(newer, ComparisonCase::File(pair.after)));
    QStringList arguments{QStringLiteral("--json"), older, newer};
    // prepend puts --raw first, ahead of --json and the paths, and it is added only when the case
    // does not decode.
    if (!pair.decode)
        arguments.prepend(QStringLiteral("--raw"));
    const ToolRun run = Diff(arguments);
    QVERIFY(run.finished);
    // As with diff(1), the tool exits 0 when the case expects no changes and 1 when it expects
    // any, and it writes nothing to stderr in either case.
    QCOMPARE(run.exitCode, pair.changes.isEmpty() ? 0 : 1);
    QCOMPARE(run.err, QString());
    // A pair of files must give exactly one non-empty line, holding one JSON object.
    const QStringList jsonLines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(jsonLines.size(), 1);
    const QJsonObject root = QJsonDocument::fromJson(jsonLines.first().toUtf8()).object();
    QCOMPARE(root.value(QLatin1String("old")).toString(), older);
    QCOMPARE(root.value(QLatin1String("new")).toString(), newer);
    const QJsonArray fonts = root.value(QLatin1String("fonts")).toArray();
    // There is one entry for each font on the longer side, so a one-font file against a three-font
    // collection gives three entries.
    QCOMPARE(fonts.size(), qMax(pair.before.size(), pair.after.size()));
    QStringList got;
    for (const QJsonValue &fontValue : fonts) {
        const QJsonObject font = fontValue.toObject();
        for (const QJsonValue &changeValue : font.value(QLatin1String("changes")).toArray()) {
            const QJsonObject change = changeValue.toObject();
            const QString kind = change.value(QLatin1String("change")).toString();
            // An "added" change has no "before" key, a "removed" change has no "after" key, and
            // any other kind has both.
            QCOMPARE(change.contains(QLatin1String("before")), kind != QLatin1String("added"));
            QCOMPARE(change.contains(QLatin1String("after")), kind != QLatin1String("removed"));
            // isDouble requires the four IDs to be JSON numbers, so IDs written as strings such as
            // "3" fail here.
            for (const char *id : {"platformID", "encodingID", "languageID", "nameID"})
                QVERIFY2(change.value(QLatin1String(id)).isDouble(), id);
            // Each change is flattened to the table's line form through ChangeLine. A missing
            // "before" or "after" key reads back as an empty string through toString.
            got.append(ChangeLine(font.value(QLatin1String("index")).toInt(), kind,
                                  change.value(QLatin1String("platformID")).toInt(),
                                  change.value(QLatin1String("encodingID")).toInt(),
                                  change.value(QLatin1String("languageID")).toInt(),
                                  change.value(QLatin1String("nameID")).toInt(),
                                  change.value(QLatin1String("before")).toString(),
                                  change.value(QLatin1String("after")).toString()));
        }
    }
    // QStringList comparison is ordered, so the fonts and their changes must come out in the
    // table's order.
    QCOMPARE(got, pair.changes);
}

// Text: IDs as spot writes them, values escaped as the record lines are, the
// font's index first when a side is a collection.
void tst_NamesDiff::textLines()
{
    using FontMaker::Record;
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("old.ttc"));
    const QString newer = dir.filePath(QStringLiteral("new.ttc"));
    // The first font is the same on both sides, so only the font at index 1 can show a change.
    const QList<Record> first = {{3, 1, 0x409, 4, QStringLiteral("Same")}};
    QVERIFY(WriteFile(older, FontMaker::Collection({first, {{3, 1, 0x411, 17, QStringLiteral("Old")}}})));
    QVERIFY(WriteFile(newer, FontMaker::Collection({first, {{3, 1, 0x411, 17, QStringLiteral("Tab\there")}}})));
    const ToolRun run = Diff({older, newer});
    QCOMPARE(run.exitCode, 1);
    // The index 1 comes first because both sides are collections. Platform 3, encoding 1 and name
    // 17 are written in decimal, and language 0x411 is written as hex 411. The tab in the new
    // value is written as backslash-t, so the line keeps its eight tab-separated fields.
    QCOMPARE(run.out, QStringLiteral("1\tchanged\t3\t1\t411\t17\tOld\tTab\\there\n"));
}

void tst_NamesDiff::folders()
{
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("old"));
    const QString newer = dir.filePath(QStringLiteral("new"));
    QVERIFY(QDir().mkpath(older + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(newer + QStringLiteral("/sub")));
    const QByteArray well = FontMaker::Font(FontMaker::WellMade());
    QList<FontMaker::Record> renamed = FontMaker::WellMade();
    // The expected output below shows record 1 of WellMade as 3/1/409/2, with "Regular" as its old
    // value.
    renamed[1].value = QStringLiteral("Bold");
    QVERIFY(WriteFile(older + QStringLiteral("/A.ttf"), well));
    QVERIFY(WriteFile(newer + QStringLiteral("/A.ttf"), well));
    QVERIFY(WriteFile(older + QStringLiteral("/sub/B.otf"), well));
    QVERIFY(WriteFile(newer + QStringLiteral("/sub/B.otf"), FontMaker::Font(renamed)));
    QVERIFY(WriteFile(older + QStringLiteral("/Gone.ttf"), well));
    QVERIFY(WriteFile(newer + QStringLiteral("/New.ttf"), well));
    // notes.txt exists only in the new folder, yet the expected text output has no line for it.
    QVERIFY(WriteFile(newer + QStringLiteral("/notes.txt"), "not a font"));

    // Runs with one job and with three jobs must print the same lines in the same order.
    for (const QString &jobs : {QStringLiteral("1"), QStringLiteral("3")}) {
        const ToolRun run = Diff({QStringLiteral("--jobs"), jobs, older, newer});
        QCOMPARE(run.exitCode, 1);
        // Equal files such as A.ttf print nothing. A file on one side only gets diff(1)'s "Only
        // in" wording with the full folder path, and a changed file is named by its path inside
        // the folder.
        QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({QStringLiteral("Only in %1: Gone.ttf").arg(older),
                              QStringLiteral("Only in %1: New.ttf").arg(newer),
                              QStringLiteral("sub/B.otf\tchanged\t3\t1\t409\t2\tRegular\tBold")}));
    }
    const ToolRun json = Diff({QStringLiteral("--json"), older, newer});
    const QStringList lines = json.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // In JSON every font file gets a line, including the unchanged A.ttf, so the line at index 1
    // belongs to Gone.ttf.
    QCOMPARE(lines.size(), 4); // A.ttf, Gone.ttf, New.ttf, sub/B.otf
    const QJsonObject gone = QJsonDocument::fromJson(lines.at(1).toUtf8()).object();
    QCOMPARE(gone.value(QLatin1String("onlyIn")).toString(), QStringLiteral("old"));
    // A file present on one side only carries "onlyIn" and has no "new" key.
    QVERIFY(!gone.contains(QLatin1String("new")));

    // The same folders twice: nothing differs.
    QCOMPARE(Diff({older, older}).exitCode, 0);
}

// Exit 2, with the reason and the path, whatever else differs.
void tst_NamesDiff::failures_data()
{
    // failures() replaces each "%1" with the temporary folder before it runs the tool.
    QTest::addColumn<QStringList>("arguments"); // "%1" is the temporary folder
    QTest::addColumn<QString>("message");
    // Messages that end in ": " require the path to be followed by a reason without fixing the
    // reason's wording.
    QTest::newRow("missing file") << QStringList{"%1/font.ttf", "%1/missing.ttf"} << "%1/missing.ttf: ";
    QTest::newRow("not a font") << QStringList{"%1/font.ttf", "%1/notes.txt"} << "%1/notes.txt: ";
    QTest::newRow("file against folder") << QStringList{"%1/font.ttf", "%1"} << "cannot compare a file with a folder";
    QTest::newRow("one path") << QStringList{"%1/font.ttf"} << "--diff compares two paths";
    // A run that gives --check together with --diff is refused, and its message only has to
    // mention --check.
    QTest::newRow("with --check") << QStringList{"--check", "%1/font.ttf", "%1/font.ttf"} << "--check";
}

void tst_NamesDiff::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("font.ttf")), FontMaker::Font(FontMaker::WellMade())));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("notes.txt")), "not a font"));
    // The loop variable is a reference, so the replacement edits the fetched list in place.
    for (QString &argument : arguments)
        argument.replace(QLatin1String("%1"), dir.path());
    const ToolRun run = Diff(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message.replace(QLatin1String("%1"), dir.path())), qPrintable(run.err));
    // A failure prints nothing on stdout.
    QCOMPARE(run.out, QString());

    // In JSON an unreadable pair still has its line, with the reason.
    if (QTest::currentDataTag() == QLatin1String("not a font")) {
        // Only the "not a font" row runs this step. The arguments already hold real paths, so
        // arguments.at(1) is the path of notes.txt.
        const ToolRun json = Diff(QStringList{QStringLiteral("--json")} + arguments);
        QCOMPARE(json.exitCode, 2);
        // All of stdout is parsed as one JSON object, so exit status 2 still leaves exactly that
        // line.
        const QJsonObject line = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(line.value(QLatin1String("new")).toString(), arguments.at(1));
        QVERIFY(!line.value(QLatin1String("error")).toString().isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_NamesDiff)
#include "tst_namesdiff.moc"
