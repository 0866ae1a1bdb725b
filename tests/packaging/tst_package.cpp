// SPDX-License-Identifier: Apache-2.0
// The Debian package as "cpack -G DEB" makes it from this build: what apt
// will read from it, what it unpacks, and what lintian says of it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ToolRun.h"

namespace {

// Returns an empty string when the tool is not on the search path. initTestCase checks all four
// tools first, so later calls here get a real path.
QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void control_data();
    void control();
    void contents();
    void strippedPrograms_data();
    void strippedPrograms();
    void lintian();

private:
    // Holds the built package and its unpacked tree; both go when the test object is destroyed.
    QTemporaryDir m_folder;
    QString m_package;
    QString m_unpacked;
};

void TestPackage::initTestCase()
{
    for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps", "readelf", "lintian"})
        QVERIFY2(!Tool(tool).isEmpty(), qPrintable(QString::fromLatin1(tool) + " is missing: scripts/deps installs it"));
    QVERIFY(m_folder.isValid());
    const ToolRun run = Execute(QStringLiteral(QUORVANE_CPACK),
                            {"-G", "DEB", "--config", QUORVANE_BUILD_DIR "/CPackConfig.cmake", "-B", m_folder.path()});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.out + run.err));
    const QStringList packages = QDir(m_folder.path()).entryList({"*.deb"}, QDir::Files);
    // Exactly one package must be built, so m_package is unambiguous for every later test.
    QCOMPARE(packages.size(), 1);
    m_package = m_folder.filePath(packages.first());
    // The file name must start with the package name, the version and Debian revision 1.
    QVERIFY2(packages.first().startsWith("quorvane_" QUORVANE_VERSION_TEXT "-1_"), qPrintable(packages.first()));

    m_unpacked = m_folder.filePath("unpacked");
    // The package is only extracted, not installed, so contents and strippedPrograms read files
    // from the tree as it would unpack.
    const ToolRun unpack = Execute(Tool("dpkg-deb"), {"-x", m_package, m_unpacked});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.err));
}

void TestPackage::control_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Package") << "Package" << QStringList{"quorvane"};
    QTest::newRow("Version") << "Version" << QStringList{QUORVANE_VERSION_TEXT "-1"};
    QTest::newRow("Section") << "Section" << QStringList{"fonts"};
    // spot is run and the SVG plug-in loaded at run time: named by hand.
    // The Qt libraries come from dpkg-shlibdeps.
    QTest::newRow("Depends") << "Depends"
                             << QStringList{"afdko-bin", "libqt6svg6", "libqt6widgets6", "libqt6core6", "libc6"};
    QTest::newRow("Recommends") << "Recommends" << QStringList{"qt6-translations-l10n"};
    // Only checks that an address with "@" is present; no particular maintainer is required.
    QTest::newRow("Maintainer") << "Maintainer" << QStringList{"@"};
}

void TestPackage::control()
{
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    // Each expected text only has to appear in the printed field, so Depends still passes when
    // version constraints or further packages are listed.
    const ToolRun run = Execute(Tool("dpkg-deb"), {"--field", m_package, field});
    QCOMPARE(run.exitCode, 0);
    for (const QString &text : std::as_const(expected))
        QVERIFY2(run.out.contains(text), qPrintable(field + ": " + run.out));
}

void TestPackage::contents()
{
    // Everything under /usr, nothing under the build folder's /usr/local.
    QVERIFY(QFileInfo(m_unpacked + "/usr/bin/quorvane").isExecutable());
    QVERIFY(!QFileInfo::exists(m_unpacked + "/usr/local"));
    // The Resources link as the package records it.
    const QFileInfo link(m_unpacked + "/usr/libexec/quorvane/spot");
    QVERIFY(link.isSymLink());
    // The link must hold the relative path from its own folder to the system spot; for example,
    // /usr/libexec/afdko/spot gives ../afdko/spot.
    QCOMPARE(LinkText(link.filePath()),
             QDir(QStringLiteral("/usr/libexec/quorvane")).relativeFilePath(QStringLiteral(QUORVANE_SYSTEM_SPOT)));
}

void TestPackage::strippedPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("quorvane") << "quorvane";
    QTest::newRow("quorvane-names") << "quorvane-names";
}

void TestPackage::strippedPrograms()
{
    QFETCH(QString, program);
    // A stripped program lists neither .debug_ sections nor a .symtab section among its section
    // headers.
    const ToolRun run = Execute(Tool("readelf"), {"--section-headers", "--wide", m_unpacked + "/usr/bin/" + program});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.out.contains(".debug_"), qPrintable(program + " carries debugging information"));
    QVERIFY2(!run.out.contains(".symtab"), qPrintable(program + " carries its symbol table"));
}

void TestPackage::lintian()
{
    // Warnings are shown for the reader; errors fail.
    const ToolRun run = Execute(Tool("lintian"), {"--fail-on", "error", "--no-tag-display-limit", m_package});
    QVERIFY(run.finished);
    // The output is printed even when the run passes, so warnings are visible without failing the
    // test.
    if (!run.out.isEmpty())
        qInfo().noquote() << run.out;
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
