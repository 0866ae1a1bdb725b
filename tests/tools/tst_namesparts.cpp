// SPDX-License-Identifier: Apache-2.0
// quorvane-names' parts that need no process: the command line, the
// escaping of fields and the output that reports its failures.

#include "LineEscape.h"
#include "NamesOptions.h"
#include "OutputStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestNamesParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<bool>("json");

        using A = NamesOptions::Action;
        // Parse gets 3 as its second argument, and rows without a jobs option expect 3 jobs.
        QTest::newRow("defaults") << QStringList{"a.ttf"} << int(A::Run) << QStringList{"a.ttf"} << 3 << false;
        QTest::newRow("jobs long") << QStringList{"--jobs", "4", "a.ttf", "b"} << int(A::Run)
                                   << QStringList{"a.ttf", "b"} << 4 << false;
        QTest::newRow("jobs short, attached") << QStringList{"-j8", "--json", "a.ttf"} << int(A::Run)
                                              << QStringList{"a.ttf"} << 8 << true;
        QTest::newRow("jobs equals") << QStringList{"--jobs=1", "a.ttf"} << int(A::Run) << QStringList{"a.ttf"}
                                     << 1 << false;
        // After "--" every argument is a path, even when it looks like an option.
        QTest::newRow("paths after --") << QStringList{"--", "--json", "-x.ttf"} << int(A::Run)
                                        << QStringList{"--json", "-x.ttf"} << 3 << false;
        QTest::newRow("a lone dash is a path") << QStringList{"-"} << int(A::Run) << QStringList{"-"} << 3 << false;
        // --help decides the action even though the later "--jobs x" would otherwise be a usage
        // error.
        QTest::newRow("help wins") << QStringList{"--help", "--jobs", "x"} << int(A::Help) << QStringList() << 3
                                   << false;
        QTest::newRow("version") << QStringList{"--version"} << int(A::Version) << QStringList() << 3 << false;
        // options() checks the paths, jobs and json columns only for Run rows, so the json value
        // in this row is never compared.
        QTest::newRow("no path") << QStringList{"--json"} << int(A::UsageError) << QStringList() << 3 << true;
        QTest::newRow("jobs too many") << QStringList{"--jobs", "257", "a.ttf"} << int(A::UsageError)
                                       << QStringList() << 3 << false;
        QTest::newRow("jobs negative") << QStringList{"--jobs", "-1", "a.ttf"} << int(A::UsageError)
                                       << QStringList() << 3 << false;
        // --jobs given as the last argument, with no value after it, is a usage error.
        QTest::newRow("jobs without number") << QStringList{"a.ttf", "--jobs"} << int(A::UsageError)
                                             << QStringList() << 3 << false;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, paths);
        QFETCH(int, jobs);
        QFETCH(bool, json);
        // The first element takes the place of the program name and never shows up in paths. The
        // help text must still start with "quorvane-names", so that name does not come from this
        // element.
        const NamesOptions options = NamesOptions::Parse(QStringList{"/some/link/qn"} + arguments, 3);
        QCOMPARE(int(options.action), action);
        if (options.action == NamesOptions::Action::Run) {
            // Paths are held as bytes, so the expected strings are converted to UTF-8 before the
            // comparison.
            QList<QByteArray> native;
            for (const QString &path : std::as_const(paths))
                native << path.toUtf8();
            QCOMPARE(options.paths, native);
            QCOMPARE(options.jobs, jobs);
            QCOMPARE(options.json, json);
        }
        if (options.action == NamesOptions::Action::UsageError)
            QVERIFY(!options.message.isEmpty());
        if (options.action == NamesOptions::Action::Help)
            QVERIFY(options.message.startsWith("Usage: quorvane-names [options] PATH...\n"));
    }

    // Qt's text of an argument that is no UTF-8 has lost its bytes; the
    // paths take them back from the arguments as the system gave them, and
    // an option's value that reads the same is not taken for a path.
    void pathsKeepTheirBytes()
    {
        // The value "2" appears twice, once as the value of -j and once as a path after "--", and
        // two of the paths are not UTF-8.
        const QList<QByteArray> raw{"qn", "-j", "2", "caf\xe9.ttf", "--", "2", "\x83\x65.otf"};
        QStringList text;
        for (const QByteArray &argument : raw)
            text << QString::fromLocal8Bit(argument);
        // The raw bytes are passed as a third argument beside the decoded text.
        const NamesOptions options = NamesOptions::Parse(text, 3, raw);
        QCOMPARE(int(options.action), int(NamesOptions::Action::Run));
        QCOMPARE(options.jobs, 2);
        // The first "2" is taken as the job count and is not kept as a path. The non-UTF-8 paths
        // come back byte for byte.
        QCOMPARE(options.paths, (QList<QByteArray>{"caf\xe9.ttf", "2", "\x83\x65.otf"}));
    }

    // Every control class a terminal acts on, and file-name bytes that are
    // no UTF-8: \x is one byte, \u one character.
    void lineEscape_data()
    {
        QTest::addColumn<QByteArray>("text"); // UTF-8, or not
        QTest::addColumn<QByteArray>("escaped");

        QTest::newRow("plain") << QByteArray("Caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80")
                               << QByteArray("Caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80");
        QTest::newRow("breaks and tabs") << QByteArray("a\tb\nc\rd") << QByteArray("a\\tb\\nc\\rd");
        // The backslash is doubled, so an input of a backslash followed by n cannot be read back
        // as an escaped newline.
        QTest::newRow("backslash first") << QByteArray("\\n") << QByteArray("\\\\n");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("C0: OSC 52, BEL, clear screen")
            << QByteArray("\x1b]52;c;eA==\x07\x1b[2J") << QByteArray("\\x1b]52;c;eA==\\x07\\x1b[2J");
        // The explicit size of 6 keeps the embedded NUL and the bytes after it.
        QTest::newRow("C0: NUL, VT, FF, US") << QByteArray("a\0b\x0b\x0c\x1f", 6)
                                             << QByteArray("a\\x00b\\x0b\\x0c\\x1f");
        QTest::newRow("DEL") << QByteArray("x\x7fy") << QByteArray("x\\x7fy");
        QTest::newRow("C1: NEL and CSI") << QByteArray("a\xc2\x85" "b\xc2\x9b") << QByteArray("a\\u0085b\\u009b");
        QTest::newRow("no-break space is text") << QByteArray("a\xc2\xa0" "b") << QByteArray("a\xc2\xa0" "b");
        QTest::newRow("line and paragraph separators")
            << QByteArray("a\xe2\x80\xa8" "b\xe2\x80\xa9") << QByteArray("a\\u2028b\\u2029");
        // Bytes that do not decode become one \x escape each, while the ASCII bytes between them
        // stay as they are.
        QTest::newRow("Shift_JIS file name") << QByteArray("\x83\x65\x83\x58\x83\x67.ttf")
                                             << QByteArray("\\x83e\\x83X\\x83g.ttf");
        // Overlong forms, encoded surrogates and cut-off sequences are all invalid, so each of
        // their bytes is escaped.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
        QTest::newRow("surrogate in UTF-8") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
        QTest::newRow("cut-off sequence") << QByteArray("\xe6\x97") << QByteArray("\\xe6\\x97");
    }
    void lineEscape()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, escaped);
        QCOMPARE(LineEscapeBytes(text), escaped);
        // Whatever went in, the result is printable ASCII and UTF-8 text.
        for (const char c : LineEscapeBytes(text))
            QVERIFY(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
        QVERIFY(QUtf8StringView(LineEscapeBytes(text)).isValidUtf8());
        // For input that is valid UTF-8, the QString overload must give the same result as the
        // byte overload.
        if (QUtf8StringView(text).isValidUtf8())
            QCOMPARE(LineEscape(QString::fromUtf8(text)), escaped);
    }

    // A full disk shows when the buffer goes out, and stays reported.
    void outputFailure_data()
    {
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<int>("writeSize");
        QTest::newRow("small writes, buffered") << 4096 << 10;
        QTest::newRow("write larger than the buffer") << 16 << 1000;
        QTest::newRow("unbuffered") << 0 << 1;
    }
    void outputFailure()
    {
        QFETCH(int, bufferSize);
        QFETCH(int, writeSize);
        // On Linux every write to /dev/full fails with ENOSPC, and "No space left on device" is
        // the system's text for that error.
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        {
            OutputStream out(fd, bufferSize);
            out.Write(QByteArray(writeSize, 'x'));
            // Write's result is not checked, so the failure must show up at the latest when Flush
            // runs.
            QCOMPARE(out.Flush(), false);
            QVERIFY(out.Failed());
            QCOMPARE(out.Error(), QStringLiteral("No space left on device"));
            // After a failure, later writes still leave Flush returning false.
            out.Write(QByteArray(writeSize, 'y'));
            QCOMPARE(out.Flush(), false);
        }
        ::close(fd);
    }

    void outputKeepsOrderAcrossSizes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out");
        // The file is opened without O_TRUNC, and it starts empty because the temporary folder is
        // new.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QByteArray expected;
        {
            OutputStream out(fd, 64);
            // The sizes fall below, close to, above and exactly at the 64-byte buffer, and include
            // zero and one byte.
            for (int size : {10, 60, 3, 200, 1, 64, 0, 63}) {
                // The fill letter is 'a' plus the size modulo 26, so 10 gives 'k' and 200 gives
                // 's', and any reordering of pieces shows in the final comparison.
                const QByteArray piece(size, char('a' + size % 26));
                out.Write(piece);
                expected += piece;
            }
            // The inner scope destroys the stream before ::close(fd) runs.
            QVERIFY(out.Flush());
        }
        ::close(fd);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }
};

QTEST_GUILESS_MAIN(TestNamesParts)
#include "tst_namesparts.moc"
