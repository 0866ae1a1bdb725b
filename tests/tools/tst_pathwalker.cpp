// SPDX-License-Identifier: Apache-2.0
// Which files a folder walk yields, and in what order.

#include "PathWalker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Walk(const QStringList &paths, QStringList *errors = nullptr)
{
    PathWalker walker(paths);
    QStringList files;
    NamesInput input;
    while (walker.Next(input)) {
        if (input.error.isNull())
            files << input.path;
        else if (errors)
            *errors << input.path + QStringLiteral(": ") + input.error;
    }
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
        QCOMPARE(PathWalker::ManyFiles(paths), many);
    }
};

QTEST_GUILESS_MAIN(TestPathWalker)
#include "tst_pathwalker.moc"
