// SPDX-License-Identifier: Apache-2.0
#include "MessageCollector.h"
#include "settings/Preferences.h"
#include "settings/PrefsClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The rectangle left when there is no usable file, and the one a reset brings back.
const QList<qint64> kDefaultRectangle{10, 60, 630, 300};
// Marks a row that writes no file at all, as distinct from an empty file.
const QByteArray kNoFile = "<no file>";

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void raedTakesTheStoredSettings_data();
    void raedTakesTheStoredSettings();
    void altAndCtrlTogetherReset_data();
    void altAndCtrlTogetherReset();
    void saveWritesBothKeys();
    void saveBeforeRaedWritesNothing();
    void openFolder_data();
    void openFolder();

private:
    // Named after the executable, in the configuration folder.
    QString prefsPath() const
    {
        // The test asserts that Preferences builds this same path, so the folder and file both
        // take the executable's name.
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        return mConfig->filePath(name + QLatin1Char('/') + name + QLatin1String(".pref"));
    }
    void writePrefs(const QByteArray &content)
    {
        if (content == kNoFile)
            return;
        // The folder named after the executable does not yet exist in a fresh configuration
        // folder.
        QDir().mkpath(QFileInfo(prefsPath()).absolutePath());
        QFile file(prefsPath());
        // QVERIFY here returns only from this helper; the failure is still recorded for the test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QJsonObject readPrefs() const
    {
        QFile file(prefsPath());
        // A missing file reads as an empty object, which the comparisons then reject.
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    std::unique_ptr<QTemporaryDir> mConfig;
};

void TestPreferences::init()
{
    // A new folder for each test, set as XDG_CONFIG_HOME before any Raed, so each test starts
    // without a settings file.
    mConfig = std::make_unique<QTemporaryDir>();
    QVERIFY(mConfig->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mConfig->path()));
    // The state before start-up.
    delete Preferences::Prefs;
    Preferences::Prefs = nullptr;
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Preferences::pOpenFolder.clear();
    Preferences::SetModifierKeysReader({}, {});
}

void TestPreferences::cleanup()
{
    // Resetting again keeps one test's key state from reaching later ones.
    Preferences::SetModifierKeysReader({}, {});
    // Removes the folder together with every file the test wrote.
    mConfig.reset();
}

void TestPreferences::raedTakesTheStoredSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<qint64>>("rectangle");
    QTest::addColumn<bool>("decode");
    QTest::addColumn<QStringList>("messages");

    // With no file Raed leaves the defaults and shows no message.
    QTest::newRow("first run: defaults") << kNoFile << kDefaultRectangle << true << QStringList();
    QTest::newRow("both keys") << QByteArray("{\"WindowLTWH\":[200,150,900,500],\"IsDecode\":false}")
                               << QList<qint64>{200, 150, 900, 500} << false << QStringList();
    // The window then keeps its designed place.
    QTest::newRow("no rectangle stays empty") << QByteArray("{\"IsDecode\":false}") << QList<qint64>{} << false
                                              << QStringList();
    // The list is taken as stored, even with two numbers instead of four.
    QTest::newRow("rectangle of two entries") << QByteArray("{\"WindowLTWH\":[5,6]}") << QList<qint64>{5, 6} << true
                                              << QStringList();
    // A cut-off file is reported once, as Error 6, and the defaults remain.
    QTest::newRow("malformed file: defaults") << QByteArray("{\"WindowLTWH\":[1,2") << kDefaultRectangle << true
                                              << QStringList{QStringLiteral("Error 6")};
    // A hand-edited file must not keep the application from starting.
    QTest::newRow("rectangle that is no array") << QByteArray("{\"WindowLTWH\":5,\"IsDecode\":false}")
                                                << QList<qint64>{} << false << QStringList();
}

void TestPreferences::raedTakesTheStoredSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<qint64>, rectangle);
    QFETCH(bool, decode);
    QFETCH(QStringList, messages);
    writePrefs(content);

    MessageCollector collector;
    Preferences::Raed();

    QCOMPARE(Preferences::pWindowLTWH, rectangle);
    QCOMPARE(Preferences::pIsDecode, decode);
    QCOMPARE(collector.Numbers(), messages);
    // Raed creates the store and points it at the file in the executable's folder, even when no
    // file exists.
    QVERIFY(Preferences::Prefs);
    QCOMPARE(Preferences::Prefs->PrefsFilePath(), prefsPath());
}

void TestPreferences::altAndCtrlTogetherReset_data()
{
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("reset");

    QTest::newRow("Alt and Ctrl") << true << true << true;
    QTest::newRow("Alt alone") << true << false << false;
    QTest::newRow("Ctrl alone") << false << true << false;
    QTest::newRow("neither") << false << false << false;
}

void TestPreferences::altAndCtrlTogetherReset()
{
    QFETCH(bool, alt);
    QFETCH(bool, ctrl);
    QFETCH(bool, reset);
    // Other is a member Preferences does not read; whether it survives the save shows whether the
    // file was deleted.
    writePrefs("{\"WindowLTWH\":[1,2,3,4],\"IsDecode\":false,\"Other\":1}");
    // The readers answer with this row's Alt and Ctrl states.
    Preferences::SetModifierKeysReader([alt] { return alt; }, [ctrl] { return ctrl; });

    MessageCollector collector;
    Preferences::Raed();

    // Only with both keys is the file deleted, before it is read, so the defaults fill in.
    QCOMPARE(QFileInfo::exists(prefsPath()), !reset);
    const QList<qint64> expected = reset ? kDefaultRectangle : QList<qint64>{1, 2, 3, 4};
    QCOMPARE(Preferences::pWindowLTWH, expected);
    // After a reset decoding is on again, the default; otherwise the file's false stays.
    QCOMPARE(Preferences::pIsDecode, reset);

    // Shut-down writes this run's values again, and only those after a reset.
    Preferences::pWindowLTWH = {7, 8, 9, 10};
    // Save writes the rectangle as changed during this run, not the one read at start.
    Preferences::Save();
    const QJsonObject stored = readPrefs();
    QCOMPARE(stored.value(QStringLiteral("WindowLTWH")).toArray(), QJsonArray({7, 8, 9, 10}));
    // Other survives only when the file was kept; after a reset just this run's values are
    // written.
    QCOMPARE(stored.contains(QStringLiteral("Other")), !reset);
    QCOMPARE(collector.Texts(), QStringList());
}

void TestPreferences::saveWritesBothKeys()
{
    Preferences::Raed();
    // Reading with no file does not create one.
    QVERIFY(!QFileInfo::exists(prefsPath()));
    Preferences::pWindowLTWH = {-40, 25, 1200, 800};
    Preferences::pIsDecode = false;
    Preferences::Save();

    // Exactly the two keys, with the negative left kept as it is.
    QCOMPARE(readPrefs(), QJsonObject({{QStringLiteral("WindowLTWH"), QJsonArray({-40, 25, 1200, 800})},
                                       {QStringLiteral("IsDecode"), false}}));

    // The next start reads back what this one wrote.
    Preferences::pWindowLTWH.clear();
    Preferences::pIsDecode = true;
    Preferences::Raed();
    QCOMPARE(Preferences::pWindowLTWH, (QList<qint64>{-40, 25, 1200, 800}));
    QCOMPARE(Preferences::pIsDecode, false);
}

void TestPreferences::saveBeforeRaedWritesNothing()
{
    Preferences::Save();
    // Without Raed there is no store, so Save writes nothing, not even the folder.
    QCOMPARE(QDir(mConfig->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPreferences::openFolder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("folder");

    // Files from before the Open dialog still load, and keep their settings.
    QTest::newRow("older file without it") << QByteArray("{\"WindowLTWH\":[1,2,3,4],\"IsDecode\":false}")
                                           << QString();
    QTest::newRow("stored folder") << QByteArray("{\"IsDecode\":false,\"OpenFolder\":\"/srv/fonts/Über\"}")
                                   << QStringLiteral("/srv/fonts/Über");
    // An OpenFolder that is no text is left empty rather than refused.
    QTest::newRow("not a text") << QByteArray("{\"IsDecode\":false,\"OpenFolder\":[\"/srv\"]}") << QString();
}

void TestPreferences::openFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, folder);
    writePrefs(content);

    MessageCollector collector;
    Preferences::Raed();
    QCOMPARE(Preferences::pOpenFolder, folder);
    // IsDecode is false in every row, which shows the rest of the file loaded whatever OpenFolder
    // held.
    QCOMPARE(Preferences::pIsDecode, false);

    // Written back beside the other two, and read again at the next start.
    Preferences::pOpenFolder = QStringLiteral("/home/ann/Fonts");
    Preferences::Save();
    const QJsonObject stored = readPrefs();
    QCOMPARE(stored.value(QStringLiteral("OpenFolder")).toString(), QStringLiteral("/home/ann/Fonts"));
    // OpenFolder is written beside the loaded IsDecode, which is kept.
    QCOMPARE(stored.value(QStringLiteral("IsDecode")), QJsonValue(false));
    Preferences::pOpenFolder.clear();
    Preferences::Raed();
    QCOMPARE(Preferences::pOpenFolder, QStringLiteral("/home/ann/Fonts"));
    // No row, not even the one with a non-text folder, shows a message.
    QCOMPARE(collector.Texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
