// SPDX-License-Identifier: Apache-2.0
// Which files a folder walk yields, and in what order.

#include "PathWalker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QList<QByteArray> Native(const QStringList &paths)
{
    QList<QByteArray> native;
    for (const QString &path : paths)
        native << QFile::encodeName(path);
    return native;
}

QList<QByteArray> WalkBytes(const QList<QByteArray> &paths, QStringList *errors = nullptr)
{
    PathWalker walker(paths);
    QList<QByteArray> files;
    NamesInput input;
    while (walker.Next(input)) {
        if (input.error.isNull())
            files << input.path;
        else if (errors)
            *errors << QFile::decodeName(input.path) + QStringLiteral(": ") + input.error;
    }
    return files;
}

QStringList Walk(const QStringList &paths, QStringList *errors = nullptr)
{
    QStringList files;
    const QList<QByteArray> native = WalkBytes(Native(paths), errors);
    for (const QByteArray &path : native)
        files << QFile::decodeName(path);
    return files;
}

void Touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestPathWalker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("font");

        for (const char *name : {"a.ttf", "a.otf", "a.ttc", "a.otc", "A.TTF", "b.Otc", ".ttf", "x.y.ttf"})
            QTest::newRow(name) << QByteArray(name) << true;
        for (const char *name : {"a.ttf~", "a.woff", "a.pfb", "ttf", "a.tt", "a_ttf", "a.ttf.bak"})
            QTest::newRow(name) << QByteArray(name) << false;
    }
    void fontNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, font);
        QCOMPARE(PathWalker::IsFontName(name), font);
    }

    void walkOrderAndLinks()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/fonts");
        QVERIFY(QDir().mkpath(root + "/b/c"));
        QVERIFY(QDir().mkpath(root + "/elsewhere"));
        for (const char *name : {"z.ttf", "a.OTF", "B.ttf", "b/c/deep.ttc", "b/x.otc", "notes.txt", "b.ttf",
                                 "elsewhere/linked.ttf"})
            Touch(root + QLatin1Char('/') + QLatin1String(name));
        // Followed: a link to a file. Not followed: links to folders, even
        // one that loops back or carries a font's name.
        QVERIFY(QFile::link(root + "/z.ttf", root + "/y.ttf"));
        QVERIFY(QFile::link(root, root + "/b/up"));
        QVERIFY(QFile::link(root + "/elsewhere", root + "/b/folder.ttf"));

        QCOMPARE(Walk({root}), (QStringList{root + "/B.ttf", root + "/a.OTF", root + "/b/c/deep.ttc",
                                            root + "/b/x.otc", root + "/b.ttf", root + "/elsewhere/linked.ttf",
                                            root + "/y.ttf", root + "/z.ttf"}));
        // A trailing slash is not doubled; a link named on the command line
        // to a folder is walked, since the user asked for it.
        QVERIFY(QFile::link(root + "/b", dir.path() + "/b-link"));
        QCOMPARE(Walk({root + "/b/", dir.path() + "/b-link"}),
                 (QStringList{root + "/b/c/deep.ttc", root + "/b/x.otc", dir.path() + "/b-link/c/deep.ttc",
                              dir.path() + "/b-link/x.otc"}));
    }

    // Files named on the command line are taken as they are, in the order
    // given, whatever their name and even when missing: reading says why.
    void commandLineFiles()
    {
        QTemporaryDir dir;
        Touch(dir.filePath("font.bin"));
        const QStringList paths{dir.filePath("font.bin"), dir.filePath("missing.ttf"), dir.filePath("font.bin")};
        QStringList errors;
        QCOMPARE(Walk(paths, &errors), paths);
        QVERIFY(errors.isEmpty());
    }

    void manyFiles_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("many");

        QTest::newRow("one file") << QStringList{QStringLiteral(QUORVANE_FIXTURES "/fonts/Single.ttf")} << false;
        QTest::newRow("a missing file") << QStringList{QStringLiteral("/nonexistent.ttf")} << false;
        QTest::newRow("two files") << QStringList{QStringLiteral("a.ttf"), QStringLiteral("a.ttf")} << true;
        QTest::newRow("a folder") << QStringList{QStringLiteral(QUORVANE_FIXTURES "/fonts")} << true;
    }
    void manyFiles()
    {
        QFETCH(QStringList, paths);
        QFETCH(bool, many);
        QCOMPARE(PathWalker::ManyFiles(Native(paths)), many);
    }

    // A name in another encoding than UTF-8 comes out as the very bytes that
    // open the file, not as text that has lost them.
    void namesThatAreNoUtf8()
    {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        const QByteArray shiftJis = root + "/\x83\x65\x83\x58\x83\x67.ttf"; // "テスト" in Shift_JIS
        const QByteArray latin1 = root + "/caf\xe9/a.otf";
        QVERIFY(::mkdir((root + "/caf\xe9").constData(), 0755) == 0);
        for (const QByteArray &path : {shiftJis, latin1}) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QStringList errors;
        const QList<QByteArray> walked = WalkBytes({root}, &errors);
        // Qt's own clean-up goes by names as text, which lose these bytes.
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()});
        QCOMPARE(walked, (QList<QByteArray>{latin1, shiftJis})); // byte order: 'c' before 0x83
        QVERIFY(errors.isEmpty());
    }

    // A folder whose path is longer than the system takes is said, not
    // skipped: it may hold a whole family.
    void overlongPathIsReported()
    {
        QTemporaryDir dir;
        const QString component(200, QLatin1Char('d'));
        // 24 levels of 200 characters, past PATH_MAX, made one level at a
        // time from the folder above, as a whole path that long is refused.
        const QByteArray name = component.toLatin1();
        int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        for (int level = 0; level < 24; ++level) {
            QCOMPARE(::mkdirat(folder, name.constData(), 0755), 0);
            const int inner = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(folder);
            folder = inner;
            QVERIFY(folder >= 0);
        }
        const int deep = ::openat(folder, "Deep.ttf", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(deep >= 0);
        ::close(deep);
        ::close(folder);
        Touch(dir.filePath("a.ttf"));

        QStringList errors;
        const QStringList files = Walk({dir.path()}, &errors);
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.filePath(component)});
        QCOMPARE(files, QStringList{dir.filePath("a.ttf")});
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().endsWith(QStringLiteral(": File name too long")), qPrintable(errors.first()));
    }
};

QTEST_GUILESS_MAIN(TestPathWalker)
#include "tst_pathwalker.moc"
