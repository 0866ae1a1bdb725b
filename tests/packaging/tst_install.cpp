// SPDX-License-Identifier: Apache-2.0
// The project installed into a temporary root, as a package manager would
// unpack it: every file where the desktop and the manual expect it, valid by
// the desktop's own validators, and both programs running from there.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ToolRun.h"

namespace {

// Installing and validating are quick; a hang is a fault, not a slow machine.
constexpr int kWaitMs = 120000;

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void spotLink();
    void validators_data();
    void validators();
    void installedPrograms_data();
    void installedPrograms();

private:
    QString Installed(const QString &path) const { return m_root.path() + QStringLiteral("/usr/") + path; }

    QTemporaryDir m_root;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_root.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", m_root.path());
    const ToolRun run = Execute(QStringLiteral(QUORVANE_CMAKE),
                                {"--install", QUORVANE_BUILD_DIR, "--prefix", "/usr"}, kWaitMs, environment);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.out + run.err));

    // The root stands for a system: afdko-bin's spot is where that package
    // puts it, so that the installed relative link reaches it.
    const QString systemSpot = m_root.path() + QStringLiteral(QUORVANE_SYSTEM_SPOT);
    QVERIFY(QDir().mkpath(QFileInfo(systemSpot).absolutePath()));
    QVERIFY(QFile::link(QStringLiteral(QUORVANE_SYSTEM_SPOT), systemSpot));
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {"bin/quorvane", "bin/quorvane-names", "share/applications/quorvane.desktop",
                             "share/icons/hicolor/scalable/apps/quorvane.svg",
                             "share/metainfo/io.github.quorvane.Quorvane.metainfo.xml",
                             "share/man/man1/quorvane.1.gz", "share/man/man1/quorvane-names.1.gz",
                             "share/doc/quorvane/copyright", "share/doc/quorvane/changelog.Debian.gz"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestInstall::installedFiles()
{
    QFETCH(QString, path);
    const QFileInfo file(Installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
}

void TestInstall::spotLink()
{
    // Relative, so that it points into whatever root the tree is unpacked in.
    const QFileInfo link(Installed("libexec/quorvane/spot"));
    QVERIFY(link.isSymLink());
    const QString text = LinkText(link.filePath());
    QVERIFY2(QFileInfo(text).isRelative(), qPrintable(text));
    QCOMPARE(QFile::symLinkTarget(link.filePath()), m_root.path() + QStringLiteral(QUORVANE_SYSTEM_SPOT));
    if (QStringLiteral(QUORVANE_SYSTEM_SPOT) == "/usr/libexec/afdko/spot")
        QCOMPARE(text, "../afdko/spot");
}

void TestInstall::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                   << "share/applications/quorvane.desktop";
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << "share/metainfo/io.github.quorvane.Quorvane.metainfo.xml";
}

void TestInstall::validators()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    const QString program = QStandardPaths::findExecutable(validator);
    QVERIFY2(!program.isEmpty(), qPrintable(validator + " is missing: scripts/deps installs it"));
    const ToolRun run = Execute(program, arguments << Installed(path), kWaitMs);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // desktop-file-validate passes hints with status 0; they are faults too.
    QVERIFY2(!run.out.contains(": hint:"), qPrintable(run.out));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
}

void TestInstall::installedPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral(QUORVANE_VERSION_TEXT);
    QTest::newRow("quorvane --version") << "quorvane" << QStringList{"--version"} << "Quorvane " + version;
    QTest::newRow("quorvane-names --version") << "quorvane-names" << QStringList{"--version"} << version;
    // spot through the installed link, on a collection's second font.
    QTest::newRow("quorvane-names reads a font")
        << "quorvane-names" << QStringList{QStringLiteral(QUORVANE_FIXTURES "/fonts/Trio.ttc")}
        << "Quorvane Trio B";
}

void TestInstall::installedPrograms()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // No display: neither needs one for this.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    const ToolRun run = Execute(Installed("bin/") + program, arguments, kWaitMs, environment);
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains(expected), qPrintable(run.out));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
