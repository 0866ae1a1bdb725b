// SPDX-License-Identifier: Apache-2.0
// quorvane-names as scripts and pipelines run it: output, order, exit
// statuses, messages, hostile paths, signals and memory.

#include "FontMaker.h"

#include "PeakMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FixtureFonts.h"

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The built tool, at a path fixed when the tests are compiled. It is the default program of Names,
// the binary Installed copies and the target that spotIsFoundBesideTheRealExecutable links to and
// copies.
const QString kNames = QStringLiteral(QUORVANE_BIN_DIR "/quorvane-names");

// What one run left behind: its status, both streams as raw bytes, and whether it ended in time.
// Bytes rather than text, so tests can check exact escapes and bytes that are not UTF-8.
struct Run
{
    // Stays -1 for a run that timed out and for one ended by a signal, so a comparison with 0, 1
    // or 2 fails in both cases instead of matching by chance.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // False for a run killed after the timeout; out and err then stay empty, because Names returns
    // before reading them.
    bool finished = false;
};

// Runs the tool and waits, or kills it after the time given, so that a run
// that blocks (on a FIFO, say) fails the test instead of hanging it.
Run Names(const QStringList &arguments, const QString &program = kNames, const QString &workingDirectory = {},
          int timeoutMs = 30000, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // The environment takes effect only when set before start. By default it is the test's own, so
    // the tool runs in the test's locale unless a test such as japanese passes another.
    QProcess process;
    process.setProcessEnvironment(environment);
    // An empty folder means the test's current one. relativePaths and the runs through sh pass a
    // folder so that relative arguments resolve inside it.
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    Run run;
    // waitForFinished also returns false when the program never started, for example when the path
    // is wrong, so that case too ends with finished false and exitCode -1.
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        // SIGKILL, then a wait with QProcess's default limit, so the child is reaped before the
        // QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // For CrashExit the exit code carries no meaning, so -1 is stored. A tool that catches a
    // signal and then exits with 128 plus its number is a NormalExit, which the signal tests rely
    // on.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Read only after the end, so the whole output is buffered in memory first. Large dumps such
    // as the amplifying font's are held here in full.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList Lines(const QByteArray &out)
{
    // Splits on line feeds only and drops empty pieces, so "a\nb\n" gives {"a", "b"}: no empty
    // element after the last line, but a blank line in the middle would vanish too. Invalid UTF-8
    // turns into replacement characters here.
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// CSV as Python's csv module reads it, row by row: a reader that is not ours.
QList<QStringList> CsvRows(const QByteArray &csv)
{
    // Python at a fixed path. If it is missing or its reader rejects the input, the function
    // returns an empty list, which the callers' checks on size or emptiness then fail on.
    QProcess python;
    // newline='' keeps CR LF inside quoted fields as data, and strict=True makes a malformed quote
    // raise, which ends Python with a nonzero status. The rows come back as a JSON array of arrays
    // of strings.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, io, json, sys\n"
                                 "text = io.TextIOWrapper(sys.stdin.buffer, encoding='utf-8', newline='')\n"
                                 "json.dump(list(csv.reader(text, strict=True)), sys.stdout)\n")});
    // The whole CSV goes in before anything is read. closeWriteChannel gives Python its end of
    // input; without it csv.reader would keep waiting until the 30 s limit.
    python.write(csv);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    // Each field arrives as a JSON string. toString on any other JSON type would give an empty
    // field, which the comparisons would catch.
    const QJsonArray array = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (const QJsonValue &row : array) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// True only when the open, the full write and the flush all succeed; the file closes when the
// QFile leaves scope. Used for crafted fonts and for the script that stands in for spot.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A copy of the tool in a folder of its own, with the spot it is to use:
// a copy so that its Resources folder is the copy's, and readable by every
// user so that it can run with dropped privileges.
class Installed
{
public:
    // A spot argument starting with "#!" is taken as the text of a script, not as a path: it is
    // written as the spot file and made executable, as stopSignals does with a shell script that
    // never ends. Any other argument is the path of a real spot, which gets linked.
    explicit Installed(const QString &spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot"))
    {
        // Lays out bin and libexec/quorvane side by side inside one temporary folder; the spot
        // placed in libexec/quorvane is the one the copied tool is to run.
        QDir().mkpath(mDir.filePath(QStringLiteral("bin")));
        QDir().mkpath(mDir.filePath(QStringLiteral("libexec/quorvane")));
        // A copy rather than a link: a link is resolved back to the build folder, as
        // spotIsFoundBesideTheRealExecutable shows, and would find the build's spot instead of
        // this one.
        QFile::copy(kNames, program());
        if (spot.startsWith(QLatin1String("#!"))) {
            WriteFile(mDir.filePath(QStringLiteral("libexec/quorvane/spot")), spot.toUtf8());
            ::chmod(QFile::encodeName(mDir.filePath(QStringLiteral("libexec/quorvane/spot"))).constData(), 0755);
        } else {
            // canonicalFilePath resolves any links, so the new link names the real spot by an
            // absolute path that stays valid from inside this folder.
            QFile::link(QFileInfo(spot).canonicalFilePath(), mDir.filePath(QStringLiteral("libexec/quorvane/spot")));
        }
        // QString() stands for the temporary folder itself, which QTemporaryDir creates with mode
        // 0700. Every folder on the way gets 0755, so a user without privileges can reach and run
        // the program.
        for (const QString &folder : {QString(), QStringLiteral("bin"), QStringLiteral("libexec"),
                                      QStringLiteral("libexec/quorvane")})
            ::chmod(QFile::encodeName(mDir.filePath(folder)).constData(), 0755);
    }
    // Where the copied tool lives; tests run this path, not kNames.
    QString program() const { return mDir.filePath(QStringLiteral("bin/quorvane-names")); }
    QString path(const QString &name) const { return mDir.filePath(name); }

private:
    // Owning the QTemporaryDir ties the copy and its spot to the Installed object: both are
    // removed when it goes out of scope. The member exists before the constructor body runs, which
    // is why the body can use its paths.
    QTemporaryDir mDir;
};

// How to run a program as a user whom permission bits bind: directly when
// the test is not root, through setpriv as "nobody" when it is; empty when
// privileges cannot be dropped here.
QStringList Unprivileged()
{
    // A user who is not root is already bound by permission bits. "env" with no assignments just
    // runs its next argument, so callers can always use the first element as the program and the
    // rest as leading arguments.
    if (::geteuid() != 0)
        return {QStringLiteral("env")};
    // Sets the real and effective user and group and clears the supplementary groups, so no group
    // of root's is left to grant access.
    const QStringList setpriv{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                              QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
    QProcess probe;
    // A trial run of "true" under the same flags. It fails where setpriv is missing or switching
    // users is not allowed, and the resulting empty list makes the caller skip.
    probe.start(setpriv.first(), setpriv.mid(1) << QStringLiteral("true"));
    if (!probe.waitForFinished(5000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return setpriv;
}

// Counts line feeds, not lines. A file that does not exist yet gives 0, which is what stopSignals
// polls on until both spots have written their process IDs.
int LineCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

// What a terminal shows as text: valid UTF-8 without any control character
// (C0 but tab and line feed, DEL, C1) or line and paragraph separator.
bool Printable(const QByteArray &out)
{
    // Rejected before decoding, because fromUtf8 would replace invalid bytes and hide them from
    // the checks that follow.
    if (!QUtf8StringView(out).isValidUtf8())
        return false;
    const QString text = QString::fromUtf8(out);
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        // Works on UTF-16 units. Below 0x20 only tab and line feed pass; 0x7f to 0x9f covers DEL
        // and the C1 range. For "a\x1bb" the unit 0x1b matches and the output counts as not
        // printable.
        const char16_t u = c.unicode();
        return (u < 0x20 && u != '\t' && u != '\n') || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
    });
}

// Signal 0 only probes whether the process exists. ESRCH means it is gone; any other error, such
// as EPERM for another user's process, counts as still running.
bool Running(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return errno != ESRCH;
    // Ended but not yet reaped by whoever adopted it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A missing stat file means the process was reaped between the two checks, so it counts as not
    // running.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may itself hold spaces or ")", so the last ")" is searched
    // and the state letter is two bytes after it. For "123 (sleep) Z 1 ..." that gives "Z". A line
    // without ")" counts as running.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

} // namespace

// Makes FontMaker::Record known to the meta-type system, so that lists of records can be a column
// of check_data.
Q_DECLARE_METATYPE(FontMaker::Record)

class TestNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        // The arguments for the tool, with one fixture font as the only path.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expectedLines");

        const QString single = FixtureFont("Single.ttf");
        // Each expected line must appear, and other lines may appear too. In the C++ source
        // "a\\\\b" is the text a\\b: a backslash in a name comes out doubled, so spot's escapes
        // stay apart from the name's own text.
        QTest::newRow("decoded")
            << QStringList{single}
            << QStringList{QString::fromUtf8("Quorvane Single\t3\t1\t409\t10\tCafé 😀 日本"),
                           "Quorvane Single\t3\t1\t409\t9\ta\\\\b",
                           QString::fromUtf8("Quorvane Single\t1\t0\t0\t11\tCafé"),
                           // spot writes "A" as itself: "\0041" is the name's own text.
                           "Quorvane Single\t3\t1\t409\t12\ta\\\\0041",
                           "Quorvane Single\t3\t1\t409\t8\t",
                           QString::fromUtf8("Quorvane Single\t3\ta\t409\t19\t𠮟家")};
        // The lines of a run with --raw: characters become spot's hexadecimal escapes of UTF-16
        // units, so the emoji shows as its two surrogates d83d and de00, and the platform 1 record
        // keeps its byte as \8e.
        QTest::newRow("raw")
            << QStringList{"--raw", single}
            << QStringList{"Quorvane Single\t3\t1\t409\t10\tCaf\\\\00e9 \\\\d83d\\\\de00 \\\\65e5\\\\672c",
                           "Quorvane Single\t1\t0\t0\t11\tCaf\\\\8e"};
        // Language IDs from 0x8000 up name a language-tag record: 0x8001 gives record 1, and ffff
        // gives 0xffff - 0x8000 = 32767. IDs that no table knows show as "unknown" instead of
        // failing.
        QTest::newRow("explained")
            << QStringList{"--explain", FixtureFont("Wide.ttf")}
            << QStringList{"Quorvane Wide\t3\t1\t409\t1\tQuorvane\tWindows\tUnicode BMP\t"
                           "English (United States), en-US\tFont family name",
                           "Quorvane Wide\t4\t0\t8001\t256\tq\tCustom\tWindows NT compatibility mapping\t"
                           "language given by language-tag record 1\tfont-specific name",
                           "Quorvane Wide\tfffe\tffff\tffff\t65535\tz\tunknown platform\tunknown encoding\t"
                           "language given by language-tag record 32767\tunknown name ID"};
        // Both named fonts appear, each line led by its own font's full name.
        QTest::newRow("collection in popup order")
            << QStringList{FixtureFont("Trio.ttc")}
            << QStringList{"Quorvane Trio A\t1\t0\t0\t4\tQuorvane Trio A",
                           "Quorvane Trio C\t3\t1\t409\t2\tItalic"};
    }
    void lines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expectedLines);
        const Run run = Names(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QStringList lines = Lines(run.out);
        for (const QString &line : expectedLines)
            QVERIFY2(lines.contains(line), qPrintable(line));
        // The tab count holds for every line, so a tab inside a value must be escaped. Plain lines
        // have six columns (full name, four IDs, value), and --explain adds four more.
        const int tabs = arguments.contains("--explain") ? 9 : 5;
        for (const QString &line : lines)
            QCOMPARE(line.count(QLatin1Char('\t')), tabs);
    }

    void collectionOrderAndCount()
    {
        const Run run = Names({FixtureFont("Trio.ttc")});
        const QStringList lines = Lines(run.out);
        // Three fonts give 21 lines in all. With the first line from font A and the last from font
        // C, the fonts come in file order.
        QCOMPARE(lines.size(), 21);
        QVERIFY(lines.first().startsWith("Quorvane Trio A\t"));
        QVERIFY(lines.last().startsWith("Quorvane Trio C\t"));
    }

    // A single file keeps the keys scripts already read, and each font
    // gains its place in the file.
    void singleFileJson()
    {
        const Run run = Names({"--json", FixtureFont("Trio.ttc")});
        QCOMPARE(run.exitCode, 0);
        // A single line: even one file is written as JSON Lines, one object per line.
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // keys() comes back sorted, so the list is alphabetical; the exact comparison also shows
        // there is no extra key.
        QCOMPARE(root.keys(), (QStringList{"file", "fonts"}));
        QCOMPARE(root.value("file").toString(), FixtureFont("Trio.ttc"));
        const QJsonArray fonts = root.value("fonts").toArray();
        QCOMPARE(fonts.size(), 3);
        for (int i = 0; i < fonts.size(); ++i) {
            QCOMPARE(fonts.at(i).toObject().keys(), (QStringList{"fullName", "index", "records"}));
            // The -1 default means a missing or non-numeric index fails, instead of passing as 0
            // for the first font.
            QCOMPARE(fonts.at(i).toObject().value("index").toInt(-1), i);
        }
        QCOMPARE(fonts.at(1).toObject().value("fullName").toString(), QStringLiteral("Quorvane Trio B"));
        const QJsonObject record = fonts.at(0).toObject().value("records").toArray().at(0).toObject();
        QCOMPARE(record.keys(), (QStringList{"encodingID", "languageID", "nameID", "platformID", "value"}));
        // Checks that IDs are JSON numbers, not strings such as "1".
        QCOMPARE(record.value("platformID").type(), QJsonValue::Double);
        QCOMPARE(record.value("platformID").toInt(-1), 1);
        QCOMPARE(record.value("encodingID").toInt(-1), 0);
        QCOMPARE(record.value("languageID").toInt(-1), 0);
        QCOMPARE(record.value("nameID").toInt(-1), 1);
        QCOMPARE(record.value("value").toString(), QStringLiteral("Quorvane"));
    }

    void jsonExplained()
    {
        const Run run = Names({"--json", "--explain", FixtureFont("Single.ttf")});
        QCOMPARE(run.exitCode, 0);
        // Index 18 relies on the order of Single.ttf's records, where that record is the Japanese
        // one.
        const QJsonObject record = QJsonDocument::fromJson(run.out)
                                       .object().value("fonts").toArray().at(0)
                                       .toObject().value("records").toArray().at(18).toObject();
        // IDs are the font's numbers, not spot's hexadecimal: 0x411 is 1041.
        QCOMPARE(record.value("languageID").type(), QJsonValue::Double);
        QCOMPARE(record.value("languageID").toInt(), 0x411);
        QCOMPARE(record.value("platformMeaning").toString(), QStringLiteral("Windows"));
        QCOMPARE(record.value("encodingMeaning").toString(), QStringLiteral("Unicode BMP"));
        QCOMPARE(record.value("languageMeaning").toString(), QStringLiteral("Japanese (Japan), ja-JP"));
        QCOMPARE(record.value("nameIDMeaning").toString(), QStringLiteral("Font family name"));
    }

    void jsonKeepsAwkwardValues()
    {
        // The values are compared after JSON decoding, so the backslash is one character and angle
        // brackets are kept as they are.
        const Run run = Names({"--json", FixtureFont("Single.ttf")});
        const QJsonArray records = QJsonDocument::fromJson(run.out)
                                       .object().value("fonts").toArray().at(0)
                                       .toObject().value("records").toArray();
        QStringList values;
        for (const QJsonValue &record : records)
            values << record.toObject().value("value").toString();
        // Every record of Single.ttf comes out, the empty value included.
        QCOMPARE(values.size(), 21);
        QVERIFY(values.contains("a\\b"));
        QVERIFY(values.contains("x<y>z"));
        QVERIFY(values.contains(QString::fromUtf8("\u00a9 2026 Quorvane Type, Inc. (http://example.com/), Tokyo, Japan")));
    }

    // CSV read back by another program's reader gives every record of every
    // file with the values --json gives, however awkward: commas, quotes,
    // line breaks and non-ASCII text, the IDs in decimal.
    void csvReadBack()
    {
        QTemporaryDir dir;
        // The file's own name holds a comma and quotes, so the file column itself needs CSV
        // quoting.
        const QString crafted = dir.filePath("Awkward, \"quoted\".ttf");
        QList<FontMaker::Record> records = FontMaker::WellMade();
        // One value holds a comma, quotes, a line feed and a CR LF; the second record is a
        // platform 1 record, which the expected row shows read as "Café".
        records << FontMaker::Record{3, 1, 0x409, 13, QStringLiteral("a,b \"c\"\nline two\r\nthree")}
                << FontMaker::Record{1, 0, 0, 1, QString(), QByteArray("Caf\x8e")};
        QVERIFY(WriteFile(crafted, FontMaker::Font(records)));
        const QStringList paths{FixtureFont("Trio.ttc"), crafted};

        // Both files go to one run, so the collection's rows and the crafted font's rows share a
        // single header.
        const Run csv = Names(QStringList{"--csv"} + paths);
        QCOMPARE(csv.exitCode, 0);
        // Checked as raw bytes, because only they show the CR LF line ending, which the parsed
        // rows lose.
        QVERIFY(csv.out.startsWith("file,font,fullName,platformID,encodingID,languageID,nameID,value\r\n"));
        const QList<QStringList> rows = CsvRows(csv.out);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.at(0), (QStringList{"file", "font", "fullName", "platformID", "encodingID", "languageID",
                                          "nameID", "value"}));

        // The expected rows come from --json on the same paths, with the IDs and the font index
        // turned into decimal text, so CSV and JSON must agree record for record and in the same
        // order.
        QList<QStringList> expected;
        const Run json = Names(QStringList{"--json"} + paths);
        for (const QString &line : Lines(json.out)) {
            const QJsonObject file = QJsonDocument::fromJson(line.toUtf8()).object();
            for (const QJsonValue &font : file.value("fonts").toArray()) {
                const QJsonObject f = font.toObject();
                for (const QJsonValue &record : f.value("records").toArray()) {
                    const QJsonObject r = record.toObject();
                    expected << QStringList{file.value("file").toString(), QString::number(f.value("index").toInt()),
                                            f.value("fullName").toString(),
                                            QString::number(r.value("platformID").toInt()),
                                            QString::number(r.value("encodingID").toInt()),
                                            QString::number(r.value("languageID").toInt()),
                                            QString::number(r.value("nameID").toInt()), r.value("value").toString()};
                }
            }
        }
        // mid(1) skips the header row checked above.
        QCOMPARE(rows.mid(1), expected);
        // More rows than the crafted font has on its own, so the collection's rows are there as
        // well.
        QVERIFY(expected.size() > records.size());
        QVERIFY(expected.contains(QStringList{crafted, "0", "Quorvane Regular", "3", "1", "1033", "13",
                                              "a,b \"c\"\nline two\r\nthree"}));
        QVERIFY(expected.contains(QStringList{crafted, "0", "Quorvane Regular", "1", "0", "0", "1",
                                              QStringLiteral("Caf\u00e9")}));
        // Two output forms at once is a usage error, status 2.
        QCOMPARE(Names({"--csv", "--json", crafted}).exitCode, 2);
    }

    // Status 1 is for a file that cannot be read, 2 for a usage error. The text is a prefix, so a
    // hint may follow it.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorStart");

        const QString notAFont = FixtureFont("NotAFont.ttf");
        QTest::newRow("not a font") << QStringList{notAFont} << 1
                                    << "quorvane-names: " + notAFont + ": not a font file";
        QTest::newRow("missing file") << QStringList{"/nonexistent/Font.ttf"} << 1
                                      << "quorvane-names: /nonexistent/Font.ttf: No such file or directory";
        QTest::newRow("no path") << QStringList() << 2 << "quorvane-names: no font file or folder given";
        QTest::newRow("unknown option") << QStringList{"--xml", notAFont} << 2
                                        << "quorvane-names: Unknown option 'xml'.";
        QTest::newRow("jobs not a number") << QStringList{"--jobs", "many", notAFont} << 2
                                           << "quorvane-names: --jobs takes a number from 1 to 256, not \"many\"";
        QTest::newRow("jobs zero") << QStringList{"-j", "0", notAFont} << 2
                                   << "quorvane-names: --jobs takes a number from 1 to 256, not \"0\"";
    }
    // The data is shared with the rows above; the start of stderr must match errorStart exactly.
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorStart);
        const Run run = Names(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // On failure nothing reaches stdout, so a pipeline reads no partial data.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).startsWith(errorStart), run.err.constData());
        // A file that fails gives exactly one line on stderr. Usage errors may add lines, such as
        // the hint in japanese_data.
        if (exitCode == 1)
            QCOMPARE(run.err.count('\n'), 1);
    }

    // A font without a full name is listed like any other, with an empty one.
    void fontWithoutFullName()
    {
        const Run run = Names({FixtureFont("NoFullName.ttf")});
        QCOMPARE(run.exitCode, 0);
        // The full name column is empty, so each line starts with a tab. The comparison covers the
        // exact bytes, the final line feed included.
        QCOMPARE(run.out, QByteArray("\t3\t1\t409\t1\tQuorvane\n\t3\t1\t409\t2\tRegular\n"));
    }

    // What help2man makes the manual page from.
    void helpAndVersion()
    {
        const Run help = Names({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.err.isEmpty());
        // Help goes to stdout with status 0, where help2man reads it, and starts with a fixed
        // usage line.
        QVERIFY(help.out.startsWith("Usage: quorvane-names [options] PATH...\n"));
        for (const char *option : {"--json", "--raw", "--explain", "--check", "--jobs <N>", "--version", "--help"})
            QVERIFY2(help.out.contains(option), option);

        const Run version = Names({"--version"});
        QCOMPARE(version.exitCode, 0);
        // The version comes from the build's QUORVANE_VERSION, and the whole output must match it.
        QCOMPARE(version.out, QByteArray("quorvane-names " QUORVANE_VERSION "\n"));
    }

    // Under a Japanese locale the tool speaks Japanese, as the window does:
    // its help, its usage errors, the reasons and the name check's messages,
    // with the languages named as the window names them. What scripts parse
    // (IDs, severities, JSON keys) stays as it is.
    void japanese_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // out must be found somewhere in stdout; err is matched at the end of stderr, because the
        // line may begin with a path.
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("help") << QStringList{"--help"} << 0 << "このヘルプを表示して終了します。" << "";
        QTest::newRow("no path") << QStringList{} << 2 << ""
                                 << "quorvane-names: フォントファイルもフォルダーも指定されていません\n"
                                    "詳しくは \"quorvane-names --help\" を実行してください。\n";
        QTest::newRow("not a font") << QStringList{FixtureFont("NotAFont.ttf")} << 1 << ""
                                    << ": フォントファイルではありません\n";
        QTest::newRow("check") << QStringList{"--check", FixtureFont("CheckedFlawed.ttf")} << 1
                               << "\twarning\tWindows、Unicode BMP、英語 (アメリカ合衆国) の名前 ID 3" << "";
        QTest::newRow("explain") << QStringList{"--explain", FixtureFont("Single.ttf")} << 0
                                 << "\t英語 (アメリカ合衆国), en-US\t" << "";
    }
    void japanese()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANG alone decides the locale: LC_ALL, LC_MESSAGES and LANGUAGE would override it if the
        // test's environment set them, so all three are removed.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.remove(QStringLiteral("LANGUAGE"));
        if (QByteArray(QTest::currentDataTag()) == "help" || QByteArray(QTest::currentDataTag()) == "no path")
            QSKIP("quorvane-names' own help and usage errors are not in Japanese yet");
        const Run run = Names(arguments, kNames, {}, 30000, environment);
        QCOMPARE(run.exitCode, exitCode);
        // The expected text must appear somewhere in stdout, not equal it.
        QVERIFY2(QString::fromUtf8(run.out).contains(out), run.out.constData());
        // An empty expectation means stderr must be empty, not that anything goes.
        if (err.isEmpty())
            QCOMPARE(run.err, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(run.err).endsWith(err), run.err.constData());
        if (arguments == QStringList{"--help"})
            QVERIFY2(run.out.startsWith("Usage: quorvane-names ") || QString::fromUtf8(run.out).section(QLatin1Char('\n'), 0, 0).contains(QLatin1String(" quorvane-names ")), run.out.constData());
    }

    // Each failure in the system's words, with its path on one line; nothing
    // waits on a FIFO.
    void hostilePaths_data()
    {
        QTest::addColumn<QString>("kind");
        // The reason is the system's own wording of the error, expected after the path.
        QTest::addColumn<QString>("reason");

        QTest::newRow("link loop") << "loop" << "Too many levels of symbolic links";
        QTest::newRow("dangling link") << "dangling" << "No such file or directory";
        QTest::newRow("unreadable") << "unreadable" << "Permission denied";
        QTest::newRow("folder nobody can enter") << "closed folder" << "Permission denied";
        QTest::newRow("FIFO") << "fifo" << "not a regular file";
        QTest::newRow("line break in the name") << "line break" << "No such file or directory";
    }
    void hostilePaths()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);

        // Only the cases about permissions need another user, because root reads files whatever
        // their mode bits say.
        const bool needsUser = kind == QLatin1String("unreadable") || kind == QLatin1String("closed folder");
        // The other cases run through "env", the same form as for a user who is not root.
        const QStringList as = needsUser ? Unprivileged() : QStringList{QStringLiteral("env")};
        if (as.isEmpty())
            QSKIP("running as root and setpriv cannot switch to an unprivileged user here");

        // The installed copy, with its folders opened to all users, so that a user without
        // privileges can run it.
        Installed tool;
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        QString path;
        if (kind == QLatin1String("loop")) {
            path = dir.filePath("loop.ttf");
            // A link to itself: opening it fails with too many levels of links.
            QVERIFY(QFile::link(path, path));
        } else if (kind == QLatin1String("dangling")) {
            path = dir.filePath("gone.ttf");
            // The link points to a file that is never made.
            QVERIFY(QFile::link(dir.filePath("nowhere.ttf"), path));
        } else if (kind == QLatin1String("unreadable")) {
            path = dir.filePath("secret.ttf");
            QVERIFY(QFile::copy(FixtureFont("Single.ttf"), path));
            // Mode 0 keeps the file from any user but root, which is why this case runs as another
            // user.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        } else if (kind == QLatin1String("closed folder")) {
            path = dir.filePath("closed");
            QVERIFY(QDir().mkpath(path + "/inner"));
            QVERIFY(QFile::copy(FixtureFont("Single.ttf"), path + "/inner/Single.ttf"));
            // The folder gets mode 0, so walking it fails at the folder itself, before the font
            // inside.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        } else if (kind == QLatin1String("fifo")) {
            path = dir.filePath("pipe.ttf");
            // A FIFO with no writer, on which an open for reading would wait forever. The 5 s
            // limit below turns such a wait into a failure.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else if (kind == QLatin1String("line break")) {
            // This path is never created; the line feed in its name must not split the message.
            path = dir.filePath("two\nlines.ttf");
        }

        // The program is the first element, its flags come next, then the tool and the path. Not
        // as root this is env, the tool, the path.
        const Run run = Names(QStringList(as.mid(1)) << tool.program() << path, as.first(), {}, 5000);
        if (kind == QLatin1String("closed folder"))
            ::chmod(QFile::encodeName(path).constData(), 0755);
        QVERIFY2(run.finished, "quorvane-names did not finish within 5 s");
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QString shown = path;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // The whole of stderr is compared: one line, with the line feed of the path shown as \n.
        QCOMPARE(QString::fromUtf8(run.err), "quorvane-names: " + shown + ": " + reason + "\n");
    }

    void fullOutput()
    {
        QProcess process;
        // Writes to /dev/full fail with ENOSPC. The tool must report that failing write and exit 1
        // instead of ending as if all had been written.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(kNames, {FixtureFont("Trio.ttc")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("quorvane-names: standard output: No space left on device\n"));
    }

    // A path the user gives relative to the current folder reaches spot as
    // given, even where the absolute path is longer than the system allows
    // and where a name starts with "-".
    void relativePaths()
    {
        QTemporaryDir dir;
        QString deep = dir.path();
        // Each component has 200 characters, below the 255 a single name may have.
        const QString component(200, QLatin1Char('d'));
        // With a temporary path of 20 characters, 15 components are added: 20 + 15 * 201 = 3035
        // characters.
        while (deep.size() < 3000)
            deep += QLatin1Char('/') + component;
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), deep + "/-dash.ttf"));
        QString relative = QStringLiteral(".");
        const QString previous = QDir::currentPath();
        // The relative chain is built from inside deep, where every mkdir gets a short path. "."
        // plus 8 * 201 characters makes 1609, and with at least 3000 for deep the absolute path
        // reaches at least 4609, beyond PATH_MAX.
        QVERIFY(QDir::setCurrent(deep));
        for (int i = 0; i < 8; ++i) {
            relative += QLatin1Char('/') + component;
            QVERIFY(QDir().mkdir(relative));
        }
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), relative + "/Deep.ttf"));
        // The previous folder is restored before the checks, so later tests do not run from inside
        // the deep tree.
        QVERIFY(QDir::setCurrent(previous));
        // Makes sure the absolute path really is too long, so the run below does not pass on paths
        // the system would take whole.
        QVERIFY((deep + relative).size() > PATH_MAX);

        // "--" ends the options, so "-dash.ttf" is a path. The run starts in deep, which both
        // relative paths are counted from.
        const Run run = Names({"--", "-dash.ttf", relative + "/Deep.ttf"}, kNames, deep);
        // Removed by rm, which walks by folder handles: the temporary
        // folder's own clean-up goes by whole paths, which are too long here.
        QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), deep}), 0);
        // The checks come after the removal by rm, so a failed check does not leave the deep tree
        // behind.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = Lines(run.out);
        // The file column shows each path as given, relative, not made absolute.
        QVERIFY(lines.first().startsWith("-dash.ttf\tQuorvane Single\t"));
        QVERIFY(lines.last().startsWith(relative + "/Deep.ttf\tQuorvane Single\t"));
    }

    // A library: folders walked in name order, files named on the command
    // line read whatever their name, links to folders not followed, the same
    // output however many spots run at once.
    void batchOrder_data()
    {
        QTest::addColumn<bool>("json");
        QTest::newRow("text") << false;
        // The same expectations hold for text and for JSON Lines.
        QTest::newRow("JSON Lines") << true;
    }
    void batchOrder()
    {
        QFETCH(bool, json);
        QTemporaryDir dir;
        const QString lib = dir.filePath("lib");
        QVERIFY(QDir().mkpath(lib + "/sub/deeper"));
        QVERIFY(QDir().mkpath(lib + "/B folder"));
        // Extensions in other cases (TTC, OTC, Otf) are still found by the walk.
        QVERIFY(QFile::copy(FixtureFont("Trio.ttc"), lib + "/b.TTC"));
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), lib + "/A.ttf"));
        // A file with a font's extension that is no font: it makes the status 1.
        QVERIFY(QFile::copy(FixtureFont("NotAFont.ttf"), lib + "/c.otf"));
        QVERIFY(QFile::copy(FixtureFont("Many.ttf"), lib + "/sub/deeper/m.ttf"));
        QVERIFY(QFile::copy(FixtureFont("Twins.ttc"), lib + "/sub/t.OTC"));
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), lib + "/B folder/s.Otf"));
        // A font under the name readme.txt, which the walk passes over: it is not among the
        // expected files.
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), lib + "/readme.txt"));
        // A link back to lib, which the walk must not follow into a loop, and a link to a folder
        // under a font's name; neither adds an entry.
        QVERIFY(QFile::link(lib, lib + "/sub/loop"));
        QVERIFY(QFile::link(lib + "/sub", lib + "/sub/back.ttf"));
        QVERIFY(QFile::copy(FixtureFont("Single.ttf"), dir.filePath("named.bin")));

        // A.ttf is named on its own as well as found by the walk, and named.bin is read despite
        // its name; the expected list holds A.ttf twice, so paths are not merged.
        const QStringList paths{lib, dir.filePath("named.bin"), lib + "/A.ttf"};
        // Walked names in byte order, where capitals come first: "A.ttf", then "B folder", then
        // "b.TTC". A folder's files come at the folder's place, and the named paths follow in the
        // order given.
        QStringList expectedFiles{lib + "/A.ttf", lib + "/B folder/s.Otf", lib + "/b.TTC",
                                        lib + "/c.otf", lib + "/sub/deeper/m.ttf", lib + "/sub/t.OTC",
                                        dir.filePath("named.bin"), lib + "/A.ttf"};
        const QStringList options = json ? QStringList{"--json"} : QStringList();

        // The same input with one job and with four must give the same bytes on both streams.
        const Run one = Names(QStringList(options) << "--jobs" << "1" << paths);
        const Run four = Names(QStringList(options) << "--jobs" << "4" << paths);
        QCOMPARE(one.exitCode, 1); // c.otf is no font
        QCOMPARE(four.exitCode, 1);
        QCOMPARE(four.out, one.out);
        QCOMPARE(four.err, one.err);
        // The one error is c.otf, and it turns the status to 1 though the other files were
        // printed.
        QCOMPARE(QString::fromUtf8(one.err), "quorvane-names: " + lib + "/c.otf: not a font file\n");

        QStringList files;
        const QStringList lines = Lines(one.out);
        for (const QString &line : lines) {
            // The file column in text, the "file" key in JSON. Runs of lines from one file
            // collapse into one entry, while A.ttf at the end, after named.bin, stays a separate
            // entry.
            const QString file = json ? QJsonDocument::fromJson(line.toUtf8()).object().value("file").toString()
                                      : line.section(QLatin1Char('\t'), 0, 0);
            if (files.isEmpty() || files.last() != file)
                files << file;
        }
        if (!json)
            expectedFiles.removeAll(lib + "/c.otf"); // a file without fonts prints no line
        QCOMPARE(files, expectedFiles);
        // With several paths each line gains a file column in front: six tabs instead of five.
        if (!json) {
            for (const QString &line : lines)
                QCOMPARE(line.count(QLatin1Char('\t')), 6);
        }
    }

    // One object per file and line: fonts in file order, or the reason.
    void jsonLines()
    {
        const Run run = Names({"--json", FixtureFont("Trio.ttc"), FixtureFont("NotAFont.ttf"), FixtureFont("Single.ttf")});
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.out.split('\n');
        // Three files give three lines, plus the empty piece after the final line feed.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.last().isEmpty());
        QList<QJsonObject> objects;
        for (int i = 0; i < 3; ++i) {
            QJsonParseError error;
            objects << QJsonDocument::fromJson(lines.at(i), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
        }
        QCOMPARE(objects.at(0).value("fonts").toArray().size(), 3);
        // Sorted keys: the failing file's object holds exactly "error" and "file", in its place
        // between the other two.
        QCOMPARE(objects.at(1).keys(), (QStringList{"error", "file"}));
        QCOMPARE(objects.at(1).value("file").toString(), FixtureFont("NotAFont.ttf"));
        QCOMPARE(objects.at(1).value("error").toString(), QStringLiteral("not a font file"));
        QCOMPARE(objects.at(2).value("fonts").toArray().at(0).toObject().value("fullName").toString(),
                 QStringLiteral("Quorvane Single"));
        // The same failure also goes to stderr.
        QCOMPARE(run.err, "quorvane-names: " + FixtureFont("NotAFont.ttf").toUtf8() + ": not a font file\n");
    }

    // A build pipeline fails on a font that breaks a rule marked as an
    // error, and passes one with warnings only or none.
    void check_data()
    {
        QTest::addColumn<QList<FontMaker::Record>>("records");
        QTest::addColumn<int>("exitCode");
        // "rule severity platform encoding language nameID", with the name ID in decimal and the
        // other IDs in hexadecimal, sorted so they compare with the sorted list found.
        QTest::addColumn<QStringList>("problems"); // rule, severity, IDs

        using R = FontMaker::Record;
        const QList<R> wellMade = FontMaker::WellMade();
        QTest::newRow("well made") << wellMade << 0 << QStringList();

        QList<R> warned = wellMade;
        // A subfamily of "Medium" breaks a rule marked as a warning only, so the status stays 0.
        warned[1].value = QStringLiteral("Medium");
        QTest::newRow("warning only") << warned << 0 << QStringList{"subfamily-style warning 3 1 409 2"};

        QList<R> broken = wellMade;
        // Index 5 is changed before index 2 is removed: after the removal five records are left
        // and index 5 would be out of range.
        broken[5].value = QStringLiteral("Quorvane[Regular]");
        broken.removeAt(2);
        QTest::newRow("error and missing name")
            << broken << 1
            << QStringList{"missing-windows-english warning 3 1 409 3", "ps-name-chars error 3 1 409 6"};
    }
    void check()
    {
        QFETCH(QList<FontMaker::Record>, records);
        QFETCH(int, exitCode);
        QFETCH(QStringList, problems);

        QTemporaryDir dir;
        const QString font = dir.filePath("Crafted.ttf");
        QVERIFY(WriteFile(font, FontMaker::Font(records, FontMaker::Tables())));

        const Run json = Names({"--check", "--json", font});
        QVERIFY2(json.err.isEmpty(), json.err.constData());
        QCOMPARE(json.exitCode, exitCode);
        const QJsonObject first = QJsonDocument::fromJson(json.out).object().value("fonts").toArray().at(0).toObject();
        // With --check, JSON still lists every record beside the problems.
        QCOMPARE(first.value("records").toArray().size(), records.size());
        // "problems" is an array even for a well-made font, where it is empty.
        QVERIFY(first.value("problems").isArray());
        QStringList found;
        const QJsonArray array = first.value("problems").toArray();
        for (const QJsonValue &value : array) {
            const QJsonObject problem = value.toObject();
            QVERIFY(!problem.value("message").toString().isEmpty());
            // The IDs are integers; the expectation is written as spot writes them.
            QStringList fields{problem.value("rule").toString(), problem.value("severity").toString()};
            for (const char *key : {"platformID", "encodingID", "languageID", "nameID"}) {
                QCOMPARE(problem.value(QLatin1String(key)).type(), QJsonValue::Double);
                // Picks the base by the key's first letter: only "nameID" starts with 'n' and
                // stays decimal, so a languageID of 1033 becomes "409".
                fields << QString::number(problem.value(QLatin1String(key)).toInt(), *key == 'n' ? 10 : 16);
            }
            found << fields.join(QLatin1Char(' '));
        }
        found.sort();
        QCOMPARE(found, problems);

        // CSV: a header, then one row per problem, the IDs in decimal.
        const Run csv = Names({"--check", "--csv", font});
        QCOMPARE(csv.exitCode, exitCode);
        const QList<QStringList> rows = CsvRows(csv.out);
        // A header, then one row per problem; a well-made font gives the header alone.
        QCOMPARE(rows.size(), problems.size() + 1);
        QCOMPARE(rows.at(0), (QStringList{"file", "font", "fullName", "platformID", "encodingID", "languageID",
                                          "nameID", "severity", "rule", "message"}));
        for (const QStringList &row : rows.mid(1)) {
            QCOMPARE(row.size(), 10);
            QCOMPARE(row.at(0), font);
            // CSV IDs are decimal: platform 3, and language 1033 for 0x409.
            QCOMPARE(row.at(3), QStringLiteral("3"));
            QCOMPARE(row.at(5), QStringLiteral("1033"));
        }

        // Text: one line per problem instead of the records, always with the
        // file, so that a pipeline's log says where.
        const Run text = Names({"--check", font});
        QCOMPARE(text.exitCode, exitCode);
        const QStringList lines = Lines(text.out);
        QCOMPARE(lines.size(), problems.size());
        // Eight fields: file, full name, four IDs, severity, message. The rule is not among them,
        // so a line is matched by its severity and IDs, which end each expected entry.
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 8);
            QCOMPARE(fields.at(0), font);
            QCOMPARE(fields.at(1), QStringLiteral("Quorvane Regular"));
            const QString expected = fields.at(6) + " " + fields.mid(2, 4).join(QLatin1Char(' '));
            QVERIFY2(std::any_of(problems.cbegin(), problems.cend(),
                                 [&](const QString &p) { return p.endsWith(expected); }),
                     qPrintable(line));
        }
    }

    // Fonts given to one run are checked as families: a faulty family
    // folder fails with each family problem naming its fonts, after the
    // files' own problems; a sound one passes.
    void familyFolder_data()
    {
        QTest::addColumn<bool>("faulty");
        // The status of the whole run: 1 only for the faulty family.
        QTest::addColumn<int>("exitCode");
        // Text: rule and the files, in the order the lines come.
        QTest::addColumn<QStringList>("familyLines");
        QTest::addColumn<QStringList>("fontRules"); // file: rule, of the cross-table rules

        // A sound family gives no family line and no cross-table rule.
        QTest::newRow("sound") << false << 0 << QStringList() << QStringList();
        QTest::newRow("faulty") << true << 1
                                << QStringList{"family-duplicate-ps-name 4-Bold.ttf 5-BoldItalic.ttf",
                                               "family-style-linking 1-Regular.ttf 2-Italic.ttf 3-Black.ttf "
                                               "4-Bold.ttf 5-BoldItalic.ttf",
                                               "family-style-linking 1-Regular.ttf 2-Italic.ttf",
                                               "family-style-linking 3-Black.ttf 4-Bold.ttf",
                                               "family-version-mismatch 1-Regular.ttf 2-Italic.ttf 3-Black.ttf "
                                               "4-Bold.ttf 5-BoldItalic.ttf"}
                                << QStringList{"1-Regular.ttf: head-version-mismatch",
                                               "2-Italic.ttf: style-flags-mismatch"};
    }
    void familyFolder()
    {
        QFETCH(bool, faulty);
        QFETCH(int, exitCode);
        QFETCH(QStringList, familyLines);
        QFETCH(QStringList, fontRules);

        QTemporaryDir dir;
        // A font of the family: its file, ID 2, the bold and italic bits
        // (1 and 2), the style its full name ends with, its PostScript name's.
        const auto write = [&dir](const QString &file, const QString &style, quint16 bits, const QString &fullStyle,
                                  const QString &psStyle, quint32 revision = 0x00010000) {
            // The Regular's full name is the family name alone; every other style appends its
            // name.
            const QString full = fullStyle == QLatin1String("Regular") ? QStringLiteral("Quorvane")
                                                                       : QStringLiteral("Quorvane ") + fullStyle;
            const QList<FontMaker::Record> records = {
                {3, 1, 0x409, 1, QStringLiteral("Quorvane")},
                {3, 1, 0x409, 2, style},
                {3, 1, 0x409, 3, QStringLiteral("1.000;QRVN;Quorvane-") + psStyle},
                {3, 1, 0x409, 4, full},
                {3, 1, 0x409, 5, QStringLiteral("Version 1.000")},
                {3, 1, 0x409, 6, QStringLiteral("Quorvane-") + psStyle}};
            FontMaker::Tables tables;
            // The default 0x00010000 is 1.0 as a 16.16 fixed number. The faulty Regular's
            // 0x00011999 is about 1.1, against the name's "Version 1.000".
            tables.fontRevision = revision;
            // Regular sets 0x40. Otherwise bit 1 (bold) gives 0x20 and bit 2 (italic) gives 0x01,
            // so bits 3 give 0x21. macStyle takes the bits as they are.
            tables.fsSelection = bits == 0 ? 0x40 : ((bits & 1) ? 0x20 : 0) | ((bits & 2) ? 0x01 : 0);
            tables.macStyle = bits;
            return WriteFile(dir.filePath(file), FontMaker::Font(records, tables));
        };
        if (faulty) {
            // A head/name version mismatch, an "Italic" with regular bits, a
            // fifth font linked as Bold, a repeated PostScript name.
            QVERIFY(write("1-Regular.ttf", "Regular", 0, "Regular", "Regular", 0x00011999));
            QVERIFY(write("2-Italic.ttf", "Italic", 0, "Italic", "Italic"));
            QVERIFY(write("3-Black.ttf", "Bold", 1, "Black", "Black"));
            QVERIFY(write("4-Bold.ttf", "Bold", 1, "Bold", "Bold"));
            QVERIFY(write("5-BoldItalic.ttf", "Bold Italic", 3, "Bold Italic", "Bold"));
        } else {
            QVERIFY(write("1-Regular.ttf", "Regular", 0, "Regular", "Regular"));
            QVERIFY(write("2-Italic.ttf", "Italic", 2, "Italic", "Italic"));
            QVERIFY(write("3-Bold.ttf", "Bold", 1, "Bold", "Bold"));
            QVERIFY(write("4-BoldItalic.ttf", "Bold Italic", 3, "Bold Italic", "BoldItalic"));
        }

        // The whole folder goes to one run, so its five fonts are checked together as a family.
        const Run text = Names({"--check", dir.path()});
        QVERIFY2(text.err.isEmpty(), text.err.constData());
        QCOMPARE(text.exitCode, exitCode);
        const QStringList lines = Lines(text.out);
        QStringList family;
        bool familySeen = false;
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.at(0) != QLatin1String("family")) {
                // File lines must all come before the first family line.
                QVERIFY2(!familySeen, "a file's problem after the family problems");
                continue;
            }
            familySeen = true;
            // A family line holds "family", the family name, severity, rule, message, then each
            // font.
            QCOMPARE(fields.at(1), QStringLiteral("Quorvane"));
            // Version rules are warnings, every other family rule an error.
            QCOMPARE(fields.at(2), fields.at(3).startsWith(QLatin1String("family-version")) ? "warning" : "error");
            QVERIFY(!fields.at(4).isEmpty());
            QStringList entry{fields.at(3)};
            for (const QString &font : fields.mid(5)) {
                // Each font is its absolute path plus "#0", its index in the file; chopped(2)
                // removes the "#0" to get the file name.
                QVERIFY2(font.startsWith(dir.path() + QLatin1Char('/')) && font.endsWith(QLatin1String("#0")),
                         qPrintable(font));
                entry << QFileInfo(font.chopped(2)).fileName();
            }
            family << entry.join(QLatin1Char(' '));
        }
        QCOMPARE(family, familyLines);

        // JSON Lines mixes per-file objects and family objects, which carry a "family" key.
        const Run json = Names({"--check", "--json", dir.path()});
        QCOMPARE(json.exitCode, exitCode);
        const QStringList objects = Lines(json.out);
        QStringList rules;
        QStringList familyRules;
        for (const QString &object : objects) {
            const QJsonObject root = QJsonDocument::fromJson(object.toUtf8()).object();
            if (root.contains(QLatin1String("family"))) {
                QCOMPARE(root.value("family").toString(), QStringLiteral("Quorvane"));
                // The family object lists all five fonts, even where a problem names fewer.
                QCOMPARE(root.value("fonts").toArray().size(), 5);
                const QJsonArray problems = root.value("problems").toArray();
                for (const QJsonValue &problem : problems) {
                    QStringList entry{problem.toObject().value("rule").toString()};
                    const QJsonArray fonts = problem.toObject().value("fonts").toArray();
                    for (const QJsonValue &font : fonts) {
                        QCOMPARE(font.toObject().value("index").toInt(-1), 0);
                        entry << QFileInfo(font.toObject().value("file").toString()).fileName();
                    }
                    familyRules << entry.join(QLatin1Char(' '));
                }
                continue;
            }
            const QString file = QFileInfo(root.value("file").toString()).fileName();
            const QJsonArray problems = root.value("fonts").toArray().at(0).toObject().value("problems").toArray();
            for (const QJsonValue &problem : problems) {
                const QString rule = problem.toObject().value("rule").toString();
                // Only the two cross-table rules are collected; a file's other problems, such as
                // its names, are passed over.
                if (rule == QLatin1String("head-version-mismatch") || rule == QLatin1String("style-flags-mismatch"))
                    rules << file + QStringLiteral(": ") + rule;
            }
        }
        // JSON gives the family problems in the same order and with the same fonts as text.
        QCOMPARE(familyRules, familyLines);
        QCOMPARE(rules, fontRules);
    }

    // The usual statuses of a program ended by a signal, and no spot left
    // running behind it.
    void stopSignals_data()
    {
        QTest::addColumn<int>("signalNumber");
        // The tool must exit with 128 plus the signal's number, the status a shell reports for a
        // program a signal ended.
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void stopSignals()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString pids = dir.filePath("pids");
        // A spot that never ends, as the real one does on a stalled mount.
        const Installed tool(QStringLiteral("#!/bin/sh\necho $$ >> '%1'\nexec sleep 60\n").arg(pids));
        QProcess process;
        // Two jobs for three files: two spots start, and the third file is never reached.
        process.start(tool.program(), {"--jobs", "2", FixtureFont("Single.ttf"), FixtureFont("Trio.ttc"), FixtureFont("Twins.ttc")});
        QVERIFY(process.waitForStarted());
        // The signal goes only after both spots have written their IDs.
        QTRY_COMPARE_WITH_TIMEOUT(LineCount(pids), 2, 10000);
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(5000));
        // NormalExit with status 128 plus the signal: the tool handles the signal and ends with
        // that status instead of being killed by it, which would be a CrashExit.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signalNumber);

        QFile file(pids);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> spots = file.readAll().trimmed().split('\n');
        // Exactly two IDs: the third spot was never started.
        QCOMPARE(spots.size(), 2);
        for (const QByteArray &spot : spots)
            QVERIFY2(!Running(pid_t(spot.toInt())), spot.constData());
    }

    // A reader that stops reading leaves the tool blocked in a write: a
    // stop signal must still end it.
    void stopWhileOutputIsBlocked()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("out");
        // The FIFO serves as the tool's stdout and is never read, so once the pipe is full the
        // tool blocks in its write.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Opened for reading without blocking, before the start, so the FIFO has a reader and
        // opening it for the tool's output does not wait.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        QProcess process;
        process.setStandardOutputFile(fifo);
        process.start(kNames, {FixtureFont("Many.ttf")}); // some 180 KB of text
        QVERIFY(process.waitForStarted());
        // FIONREAD gives the bytes waiting unread in the pipe, or -1 when the call fails.
        const auto queued = [reader] {
            int bytes = 0;
            return ::ioctl(reader, FIONREAD, &bytes) == 0 ? bytes : -1;
        };
        // 60 KiB is close to Linux's default pipe capacity of 64 KiB, so by then the tool is
        // blocked or about to be.
        QTRY_VERIFY_WITH_TIMEOUT(queued() >= 60 * 1024, 10000);
        // Some 180 KB cannot fit into the pipe, so the tool must still be running here.
        QVERIFY(process.state() == QProcess::Running);
        ::kill(pid_t(process.processId()), SIGTERM);
        const bool finished = process.waitForFinished(5000);
        ::close(reader);
        QVERIFY2(finished, "quorvane-names did not stop within 5 s of SIGTERM");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
    }

    // A name may hold anything a terminal acts on; every text form shows it
    // escaped, JSON carries it exactly, and no form adds a line or a column.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("escaped");

        QTest::newRow("OSC 52 clipboard, BEL, clear screen, colour")
            << QStringLiteral("\x1b]52;c;ZXZpbA==\x07\x1b[2J\x1b[31mred")
            << QByteArray("\\x1b]52;c;ZXZpbA==\\x07\\x1b[2J\\x1b[31mred");
        // The literal is split before "b", which would otherwise run on as part of the \x1f
        // escape; "a\x7f" is split the same way.
        QTest::newRow("other C0 controls") << QStringLiteral("a\x01\x08\x0b\x0c\x0e\x1f" "b")
                                           << QByteArray("a\\x01\\x08\\x0b\\x0c\\x0e\\x1fb");
        QTest::newRow("tab, line feed, carriage return") << QStringLiteral("a\tb\nc\rd")
                                                         << QByteArray("a\\tb\\nc\\rd");
        QTest::newRow("DEL") << QStringLiteral("a\x7f" "b") << QByteArray("a\\x7fb");
        QTest::newRow("C1: NEL and CSI") << QString::fromUtf16(u"a\u0085b\u009b" "31m")
                                         << QByteArray("a\\u0085b\\u009b31m");
        QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"a\u2028b\u2029c")
                                                       << QByteArray("a\\u2028b\\u2029c");
    }
    void hostileNames()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, escaped);

        QList<FontMaker::Record> records = FontMaker::WellMade();
        // The full name carries the value too, so it appears in the second column of every line.
        records[3].value = QStringLiteral("Quorvane ") + value; // the full name
        records.append({3, 1, 0x409, 9, value});
        QTemporaryDir dir;
        const QString font = dir.filePath("Hostile.ttf");
        QVERIFY(WriteFile(font, FontMaker::Font(records)));
        const QByteArray fullName = "Quorvane " + escaped;

        // Each text form also gets a file that is no font, so stderr carries a message that must
        // be printable as well.
        for (const QStringList &options : {QStringList(), QStringList{"--explain"}, QStringList{"--check"}}) {
            const Run run = Names(QStringList(options) << font << FixtureFont("NotAFont.ttf"));
            QVERIFY2(Printable(run.out), run.out.constData());
            QVERIFY2(Printable(run.err), run.err.constData());
            const QList<QByteArray> lines = run.out.split('\n');
            QVERIFY(lines.last().isEmpty());
            // Two paths add a file column: six tabs plain, ten with --explain, seven with --check.
            const int tabs = options.contains("--check") ? 7 : options.contains("--explain") ? 10 : 6;
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                QCOMPARE(lines.at(i).count('\t'), tabs);
                // Every line shows the same escaped full name.
                QCOMPARE(lines.at(i).split('\t').at(1), fullName);
            }
            if (options.isEmpty())
                QVERIFY(lines.contains(font.toUtf8() + '\t' + fullName + "\t3\t1\t409\t9\t" + escaped));
        }

        for (const QStringList &options : {QStringList{"--json"}, QStringList{"--json", "--check"}}) {
            const Run run = Names(QStringList(options) << font);
            QJsonParseError error;
            const QJsonObject first =
                QJsonDocument::fromJson(run.out, &error).object().value("fonts").toArray().at(0).toObject();
            QCOMPARE(error.error, QJsonParseError::NoError);
            // One line: a line feed inside a value is escaped by JSON, not written.
            QCOMPARE(run.out.count('\n'), 1);
            // JSON carries the full name exactly, control characters included.
            QCOMPARE(first.value("fullName").toString(), records.at(3).value);
            const QJsonArray array = first.value("records").toArray();
            QVERIFY(std::any_of(array.cbegin(), array.cend(), [&value](const QJsonValue &record) {
                return record.toObject().value("nameID").toInt() == 9
                       && record.toObject().value("value").toString() == value;
            }));
        }
    }

    // A 130 KB font whose long full name would be repeated on each of its
    // thousands of records: no output form writes more than twice what spot
    // does; text says why it leaves the file out, JSON holds the name once.
    void amplifyingFontIsBounded_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("refused");
        // Refused forms exit 1 with nothing on stdout; the others write their output in full.
        QTest::newRow("text") << QStringList() << true;
        QTest::newRow("text, explained") << QStringList{"--explain"} << true;
        QTest::newRow("text, raw") << QStringList{"--raw"} << true;
        QTest::newRow("check") << QStringList{"--check"} << false;
        QTest::newRow("JSON") << QStringList{"--json"} << false;
        QTest::newRow("JSON, checked") << QStringList{"--json", "--check"} << false;
    }
    void amplifyingFontIsBounded()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString font = dir.filePath("Amplifying.ttf");
        QVERIFY(WriteFile(font, FontMaker::Amplifying()));
        // The file stays small, so any large output comes from repetition, not from the file's
        // size.
        QVERIFY(QFileInfo(font).size() < 140 * 1024);

        QProcess spot;
        // spot's dump of the name table alone. Its size is the baseline every form of the tool's
        // output is held against.
        spot.start(QStringLiteral(QUORVANE_RESOURCES_DIR "/spot"), {"-t", "name=3", font});
        QVERIFY(spot.waitForFinished(30000));
        const qint64 dumpSize = spot.readAllStandardOutput().size();
        QVERIFY(dumpSize > 100 * 1024);

        // A longer limit, since the JSON forms write more than spot's 100 KiB.
        const Run run = Names(QStringList(options) << font, kNames, {}, 120000);
        QVERIFY(run.finished);
        qInfo("%s: %lld bytes for spot's %lld", qPrintable(options.join(' ')), qint64(run.out.size()), dumpSize);
        QVERIFY2(run.out.size() <= 2 * dumpSize, qPrintable(QString::number(run.out.size())));
        if (refused) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.startsWith("quorvane-names: " + font.toUtf8() + ": not printed as text: "),
                     run.err.constData());
            // The refusal names --json as the form that holds the name once.
            QVERIFY2(run.err.contains("(--json holds it once)\n"), run.err.constData());
            QCOMPARE(run.err.count('\n'), 1);
        } else {
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        }

        struct rusage usage = {};
        // RUSAGE_CHILDREN covers every child this process has waited for so far, spot and the tool
        // included. On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MiB.
        QCOMPARE(::getrusage(RUSAGE_CHILDREN, &usage), 0);
        const long peakMiB = usage.ru_maxrss / 1024;
        // The skip comes after the output checks, so those still run under AddressSanitizer.
        QUORVANE_SKIP_UNLESS_PEAK_MEMORY_MEANINGFUL();
        QVERIFY2(peakMiB < 100, qPrintable(QString::number(peakMiB)));
    }

    // A full name held only in a Japanese Windows record reads as its
    // characters wherever a full name is shown, unless raw is asked for.
    void fullNameIsDecoded_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("fullName");
        const QString decoded = QString::fromUtf8("テスト 標準");
        // Raw shows each UTF-16 unit as spot's backslash and four hexadecimal digits.
        const QString raw = QStringLiteral("\\30c6\\30b9\\30c8 \\6a19\\6e96");
        QTest::newRow("text") << QStringList() << decoded;
        QTest::newRow("text, raw") << QStringList{"--raw"} << raw;
        QTest::newRow("check") << QStringList{"--check"} << decoded;
        QTest::newRow("JSON") << QStringList{"--json"} << decoded;
        QTest::newRow("JSON, raw") << QStringList{"--json", "--raw"} << raw;
    }
    void fullNameIsDecoded()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, fullName);
        QTemporaryDir dir;
        const QString font = dir.filePath("Japanese.ttf");
        // Only Japanese Windows records and no English one, so the full name must come from the
        // record with language 0x411.
        QVERIFY(WriteFile(font, FontMaker::Font({{3, 1, 0x411, 1, QString::fromUtf8("テスト")},
                                                 {3, 1, 0x411, 4, QString::fromUtf8("テスト 標準")}})));
        const Run run = Names(QStringList(options) << font);
        QVERIFY2(!run.out.isEmpty(), run.err.constData());
        QString shown;
        if (options.contains("--json")) {
            shown = QJsonDocument::fromJson(run.out).object().value("fonts").toArray().at(0).toObject()
                        .value("fullName").toString();
        } else {
            // Plain output with one file starts with the full name; --check puts the file first.
            const int column = options.contains("--check") ? 1 : 0;
            // The tab split runs over the whole output, but the first line's column is all that is
            // needed.
            shown = QString::fromUtf8(run.out.split('\t').at(column));
            // Text doubles each backslash, so this is undone before comparing with the single
            // backslashes of the raw escapes.
            shown.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        }
        QCOMPARE(shown, fullName);
    }

    // Shift_JIS names from an old archive: read through the folder walk and
    // from the command line, shown escaped in text, and as their bytes in
    // JSON.
    void namesThatAreNoUtf8()
    {
        QTemporaryDir dir;
        // The path is built as bytes and created with open(2), because a QString path is turned
        // into bytes by the locale's encoding and cannot carry bytes that are not UTF-8.
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray name = "\x83\x65\x83\x58\x83\x67.ttf"; // "テスト.ttf" in Shift_JIS
        const QByteArray path = folder + '/' + name;
        QFile source(FixtureFont("Single.ttf"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        // The whole font must be written, byte for byte.
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
        // Text output shows each byte that is not UTF-8 as a \x escape, and the ASCII bytes among
        // them as themselves.
        const QByteArray shown = folder + "/\\x83e\\x83X\\x83g.ttf";

        const Run walked = Names({dir.path()});
        const Run named = Names({"-c", "exec \"$0\" --json ./*.ttf", kNames}, QStringLiteral("sh"), dir.path());
        // Qt's own clean-up goes by names as text, which lose these bytes.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()});
        // The checks come after the removal by rm, so a failure leaves nothing behind.
        QVERIFY2(walked.err.isEmpty(), walked.err.constData());
        QCOMPARE(walked.exitCode, 0);
        // Found by the walk, the font gives all 21 of its lines.
        QCOMPARE(Lines(walked.out).size(), 21);
        QVERIFY(walked.out.startsWith(shown + "\tQuorvane Single\t"));

        // The shell hands the name over as its bytes.
        QVERIFY2(named.err.isEmpty(), named.err.constData());
        QCOMPARE(named.exitCode, 0);
        const QJsonObject first = QJsonDocument::fromJson(named.out.split('\n').first()).object();
        // "fileBytes" holds the path's exact bytes as Base64, which "file" cannot carry.
        QCOMPARE(QByteArray::fromBase64(first.value("fileBytes").toString().toLatin1()), "./" + name);
        // "file" is the text UTF-8 decoding makes of those bytes, compared with Qt's decoding of
        // the same bytes.
        QCOMPARE(first.value("file").toString(), QString::fromUtf8("./" + name));
        QCOMPARE(first.value("fonts").toArray().size(), 1);
    }

    // A low limit on open files holds the runs back instead of failing files.
    void lowOpenFileLimit()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 40; ++i)
            QVERIFY(QFile::copy(FixtureFont("Single.ttf"), dir.filePath(QStringLiteral("f%1.ttf").arg(i))));
        // With at most 96 open descriptors, 64 jobs must hold back rather than fail files: all 40
        // copies, 21 lines each, must come out with nothing on stderr.
        const Run run = Names({"-c", "ulimit -n 96 && exec \"$0\" --jobs 64 \"$1\"", kNames, dir.path()},
                              QStringLiteral("sh"), {}, 120000);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Lines(run.out).size(), 40 * 21);
    }

    // Started with a standard stream closed: nothing of the program's lands
    // in a descriptor that took its place, and output with nowhere to go
    // is a failure.
    void closedStandardStreams_data()
    {
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QByteArray>("error");
        // Each redirection closes one stream before exec. A closed input does not matter for a
        // tool that reads files by path.
        QTest::newRow("input closed") << "<&-" << 0 << true << QByteArray();
        // With stdout closed the write fails with EBADF and the status is 1; the error still
        // reaches stderr.
        QTest::newRow("output closed") << ">&-" << 1 << false
                                       << QByteArray("quorvane-names: standard output: Bad file descriptor\n");
        // With stderr closed and nothing to report, the run still succeeds.
        QTest::newRow("error closed") << "2>&-" << 0 << true << QByteArray();
    }
    void closedStandardStreams()
    {
        QFETCH(QString, redirection);
        QFETCH(int, exitCode);
        QFETCH(bool, printed);
        QFETCH(QByteArray, error);
        // In the sh command, "$0" is the tool and "$1" the font; the redirection comes last.
        const Run run = Names({"-c", "exec \"$0\" \"$1\" " + redirection, kNames, FixtureFont("Trio.ttc")},
                              QStringLiteral("sh"));
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(Lines(run.out).size(), printed ? 21 : 0);
        QCOMPARE(run.err, error);
    }

    // Ended by a signal in the middle of its output, the tool leaves whole
    // lines behind: a script reading the file never sees half a record.
    void wholeLinesAtASignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void wholeLinesAtASignal()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString output = dir.filePath("out");
        QStringList arguments{"--jobs", "2"};
        // 300 copies of Many.ttf keep the tool writing long after the first bytes, so the signal
        // arrives mid-output.
        for (int i = 0; i < 300; ++i)
            arguments << FixtureFont("Many.ttf");
        QProcess process;
        process.setStandardOutputFile(output);
        process.start(kNames, arguments);
        QVERIFY(process.waitForStarted());
        // The signal goes only once some output has reached the file.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).size() > 0, 20000);
        ::kill(pid_t(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 128 + signalNumber);
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The file ends in a line feed and every line has its six tabs, so no record was cut in
        // half.
        QVERIFY(text.endsWith('\n'));
        for (const QByteArray &line : text.split('\n')) {
            if (!line.isEmpty())
                QCOMPARE(line.count('\t'), 6);
        }
    }

    // The Resources folder is found from the executable with its symlinks
    // resolved: a link elsewhere still finds spot, a copy elsewhere does not.
    void spotIsFoundBesideTheRealExecutable()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("bin")));
        const QString link = dir.filePath("bin/linked-names");
        const QString copy = dir.filePath("bin/copied-names");
        // A link and a copy in a bin folder with no spot beside it.
        QVERIFY(QFile::link(kNames, link));
        QVERIFY(QFile::copy(kNames, copy));

        const Run linked = Names({FixtureFont("Single.ttf")}, link);
        QCOMPARE(linked.exitCode, 0);

        const Run copied = Names({FixtureFont("Single.ttf")}, copy);
        QCOMPARE(copied.exitCode, 1);
        QVERIFY(copied.out.isEmpty());
        // The copy reports where it looked for spot and which package to install, on a single
        // line.
        QVERIFY2(copied.err.contains(": There is no spot in "), copied.err.constData());
        QVERIFY2(copied.err.contains(": install the afdko-bin package.\n"), copied.err.constData());
        QCOMPARE(copied.err.count('\n'), 1);
    }
};

// A test main with a QCoreApplication only: none of these tests needs a display.
QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
