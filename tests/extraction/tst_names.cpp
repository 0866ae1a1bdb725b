// quorvane-names as a script would use it: output, exit status, messages.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The built command-line tool, located through the compile-time QUORVANE_BIN_DIR.
const QString kNames = QStringLiteral(QUORVANE_BIN_DIR "/quorvane-names");

QString Font(const QString &name)
{
    return QStringLiteral(QUORVANE_FIXTURES "/fonts/") + name;
}

// exitCode stays -1 when the process does not finish, so any test expecting a real exit code
// fails.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Names(const QStringList &arguments, const QString &program = kNames)
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    // If the program cannot start or is still running after 30 s, the default Run is returned with
    // empty output, so the test fails instead of hanging.
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected line has six tab-separated columns: full name, platform, encoding, language
    // (hexadecimal), name ID (decimal), then the value. Backslashes in values appear doubled in
    // the text output.
    void lines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expectedLines");

        const QString single = Font("Single.ttf");
        // The Macintosh row keeps its \8e escape as bytes, the Windows rows are decoded, and
        // encoding 0x0a prints as "a".
        QTest::newRow("decoded")
            << QStringList{single}
            << QStringList{QString::fromUtf8("Quorvane Single\t3\t1\t409\t10\tCafé 😀 日本"),
                           "Quorvane Single\t3\t1\t409\t9\ta\\\\b",
                           "Quorvane Single\t1\t0\t0\t11\tCaf\\\\8e",
                           "Quorvane Single\t3\t1\t409\t8\t",
                           QString::fromUtf8("Quorvane Single\t3\ta\t409\t19\t𠮟家")};
        // With --raw, escapes are left unresolved, and the emoji shows as its two UTF-16 surrogate
        // escapes.
        QTest::newRow("raw")
            << QStringList{"--raw", single}
            << QStringList{"Quorvane Single\t3\t1\t409\t10\tCaf\\\\00e9 \\\\d83d\\\\de00 \\\\65e5\\\\672c"};
        // Each font of a collection prefixes its lines with its own full name.
        QTest::newRow("collection in popup order")
            << QStringList{Font("Trio.ttc")}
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
        // Empty parts are skipped so the final newline does not count as a line.
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : expectedLines)
            QVERIFY2(lines.contains(line), qPrintable(line));
        // Every line must have exactly six columns, including lines not listed as expected.
        for (const QString &line : lines)
            QCOMPARE(line.count(QLatin1Char('\t')), 5);
    }

    // Trio.ttc yields 21 lines in total, starting with font A and ending with font C, so the fonts
    // are listed in order.
    void collectionOrderAndCount()
    {
        const Run run = Names({Font("Trio.ttc")});
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 21);
        QVERIFY(lines.first().startsWith("Quorvane Trio A\t"));
        QVERIFY(lines.last().startsWith("Quorvane Trio C\t"));
    }

    void json()
    {
        const Run run = Names({"--json", Font("Trio.ttc")});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        // The whole of stdout must be one JSON object: "file" holds the path as given, "fonts"
        // holds one entry per font.
        const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(root.value("file").toString(), Font("Trio.ttc"));
        const QJsonArray fonts = root.value("fonts").toArray();
        QCOMPARE(fonts.size(), 3);
        QCOMPARE(fonts.at(1).toObject().value("fullName").toString(), QStringLiteral("Quorvane Trio B"));
        const QJsonObject record = fonts.at(0).toObject().value("records").toArray().at(0).toObject();
        // IDs are JSON strings in the same bases as the text output, not numbers.
        QCOMPARE(record.value("platformID").toString(), QStringLiteral("1"));
        QCOMPARE(record.value("encodingID").toString(), QStringLiteral("0"));
        QCOMPARE(record.value("languageID").toString(), QStringLiteral("0"));
        QCOMPARE(record.value("nameID").toString(), QStringLiteral("1"));
        QCOMPARE(record.value("value").toString(), QStringLiteral("Quorvane"));
    }

    void jsonKeepsAwkwardValues()
    {
        const Run run = Names({"--json", Font("Single.ttf")});
        const QJsonArray records = QJsonDocument::fromJson(run.out)
                                       .object().value("fonts").toArray().at(0)
                                       .toObject().value("records").toArray();
        QStringList values;
        for (const QJsonValue &record : records)
            values << record.toObject().value("value").toString();
        // In JSON the values keep a single backslash, angle brackets and non-ASCII text as they
        // are, with none of the doubling used in the text output.
        QCOMPARE(values.size(), 21);
        QVERIFY(values.contains("a\\b"));
        QVERIFY(values.contains("x<y>z"));
        QVERIFY(values.contains(QString::fromUtf8("\u00a9 2026 Quorvane Type, Inc. (http://example.com/), Tokyo, Japan")));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorStart");

        const QString notAFont = Font("NotAFont.ttf");
        // Problems with the file exit with 1 and print "quorvane-names: FILE: reason"; a missing
        // file reports the system's ENOENT text.
        QTest::newRow("not a font") << QStringList{notAFont} << 1
                                    << "quorvane-names: " + notAFont + ": not a font file";
        QTest::newRow("missing file") << QStringList{"/nonexistent/Font.ttf"} << 1
                                      << "quorvane-names: /nonexistent/Font.ttf: No such file or directory";
        // Usage errors exit with 2: no file, more than one file, or an unknown option.
        QTest::newRow("no file") << QStringList() << 2 << "Usage: quorvane-names";
        QTest::newRow("two files") << QStringList{notAFont, notAFont} << 2 << "Usage: quorvane-names";
        QTest::newRow("unknown option") << QStringList{"--csv", notAFont} << 2
                                        << "quorvane-names: unknown option --csv";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorStart);
        const Run run = Names(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Every failure leaves stdout empty so a script never reads partial output.
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).startsWith(errorStart), run.err.constData());
        // A file error is reported on exactly one line of stderr.
        if (exitCode == 1)
            QCOMPARE(run.err.count('\n'), 1);
    }

    // A font without a full name is listed like any other, with an empty one.
    void fontWithoutFullName()
    {
        const Run run = Names({Font("NoFullName.ttf")});
        QCOMPARE(run.exitCode, 0);
        // The full-name column is empty, so each line begins with a tab.
        QCOMPARE(run.out, QByteArray("\t3\t1\t409\t1\tQuorvane\n\t3\t1\t409\t2\tRegular\n"));
    }

    void help()
    {
        const Run run = Names({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Help goes to stdout with exit code 0, not to stderr as a usage error.
        QVERIFY(run.out.startsWith("Usage: quorvane-names [--raw] [--json] FILE"));
    }

    // The Resources folder is found from the executable with its symlinks
    // resolved: a link elsewhere still finds spot, a copy elsewhere does not.
    void spotIsFoundBesideTheRealExecutable()
    {
        // The temporary directory and the link and copy inside it are removed when the test ends.
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("bin")));
        const QString link = dir.filePath("bin/linked-names");
        const QString copy = dir.filePath("bin/copied-names");
        QVERIFY(QFile::link(kNames, link));
        QVERIFY(QFile::copy(kNames, copy));

        const Run linked = Names({Font("Single.ttf")}, link);
        QCOMPARE(linked.exitCode, 0);

        const Run copied = Names({Font("Single.ttf")}, copy);
        QCOMPARE(copied.exitCode, 1);
        QVERIFY(copied.out.isEmpty());
        // The copy fails in the same way as a file error: exit code 1 and one line of stderr.
        QVERIFY2(copied.err.contains(": There is no spot in "), copied.err.constData());
        QCOMPARE(copied.err.count('\n'), 1);
    }
};

// Creates a QCoreApplication without any GUI.
QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
