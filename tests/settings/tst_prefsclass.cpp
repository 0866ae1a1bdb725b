#include "MessageCollector.h"
#include "settings/PreferenceNotFoundException.h"
#include "settings/PrefsClass.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const QString kApp = QStringLiteral("demo");
const QString kError5 = QStringLiteral("Error 5: A IOException has occurred.");
const QString kError6 = QStringLiteral("Error 6: A JSONException has occurred.");
const QString kError7 = QStringLiteral("Error 7: A IOException has occurred.");
const QString kError8 = QStringLiteral("Error 8: A JSONException has occurred.");

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

void WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QJsonObject ParseFile(const QString &path)
{
    return QJsonDocument::fromJson(ReadFile(path)).object();
}

// Stops a save after the new text sits complete in its temporary file, just
// before it would replace the old file: where a crash or a kill would hit.
class InterruptedPrefs : public PrefsClass
{
public:
    using PrefsClass::PrefsClass;
    qint64 bytesWritten = -1;
    QByteArray fileAtInterruption;

protected:
    bool CommitFile(QSaveFile &file) override
    {
        file.flush();
        bytesWritten = file.size();
        fileAtInterruption = ReadFile(PrefsFilePath());
        return false;
    }
};

} // namespace

class TestPrefsClass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void firstRunMakesTheFolderAndSaveWritesTheFile();
    void loadReadsTheFile_data();
    void loadReadsTheFile();
    void malformedFileIsReplacedBySave_data();
    void malformedFileIsReplacedBySave();
    void unknownMembersSurviveLoadAndSave();
    void saveWithoutLocationWritesNothing();
    void savedFileIsExpandedJson();
    void unwritableValueFailsSave_data();
    void unwritableValueFailsSave();
    void interruptedSaveKeepsThePreviousFile();

    void removeDeletesOnlyTheFile();
    void removeWithoutFolderLeavesLocationUnset();

    void getSetHasAndLookup();
    void missingKeyRaisesNotFound_data();
    void missingKeyRaisesNotFound();
    void scalarMemberIsNoNode();

    void getArrayInteger_data();
    void getArrayInteger();
    void getArrayString_data();
    void getArrayString();
    void getArrayVariant();
    void getDictionary_data();
    void getDictionary();

private:
    QString prefsPath() const { return mDir->filePath(kApp + QLatin1Char('/') + kApp + QLatin1String(".pref")); }
    // A store over a file holding the given JSON text, loaded.
    void loadWith(PrefsClass &prefs, const QByteArray &json)
    {
        WriteFile(prefsPath(), json);
        QVERIFY(prefs.Load());
    }

    std::unique_ptr<QTemporaryDir> mDir;
};

void TestPrefsClass::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void TestPrefsClass::firstRunMakesTheFolderAndSaveWritesTheFile()
{
    MessageCollector messages;
    // The configuration folder itself need not exist yet on a new account.
    const QString dataFolder = mDir->filePath(QStringLiteral("config"));
    PrefsClass prefs(kApp, dataFolder);

    QVERIFY(!prefs.Load());
    QVERIFY(QFileInfo(dataFolder + QLatin1String("/demo")).isDir());
    QVERIFY(!QFileInfo::exists(dataFolder + QLatin1String("/demo/demo.pref")));
    QCOMPARE(prefs.PrefsFilePath(), dataFolder + QLatin1String("/demo/demo.pref"));

    prefs.Set(QStringLiteral("IsDecode"), false);
    QVERIFY(prefs.Save());
    QCOMPARE(ParseFile(prefs.PrefsFilePath()), QJsonObject({{QStringLiteral("IsDecode"), false}}));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::loadReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("whitespace only") << QByteArray(" \n\t\r\n ") << QStringList();
    QTest::newRow("expanded") << QByteArray("{\n    \"IsDecode\": true,\n    \"WindowLTWH\": [1, 2]\n}\n")
                              << QStringList{QStringLiteral("IsDecode"), QStringLiteral("WindowLTWH")};
    QTest::newRow("compact, any order") << QByteArray("{\"b\":1,\"a\":\"x\"}")
                                        << QStringList{QStringLiteral("a"), QStringLiteral("b")};
}

void TestPrefsClass::loadReadsTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("before"), 1);

    WriteFile(prefsPath(), content);
    QVERIFY(prefs.Load());

    // The file replaces the whole document.
    QVERIFY(!prefs.Has(QStringLiteral("before")));
    for (const QString &key : keys)
        QVERIFY2(prefs.Has(key), qPrintable(key));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::malformedFileIsReplacedBySave_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("cut off") << QByteArray("{\"IsDecode\": tr");
    QTest::newRow("trailing comma") << QByteArray("{\"a\":1,}");
    QTest::newRow("not JSON") << QByteArray("IsDecode=true");
    // The file is one object; an array or a bare value is no settings document.
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("bare value") << QByteArray("true");
}

void TestPrefsClass::malformedFileIsReplacedBySave()
{
    QFETCH(QByteArray, content);
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("kept"), QStringLiteral("yes"));
    WriteFile(prefsPath(), content);

    QVERIFY(!prefs.Load());
    QCOMPARE(messages.Texts(), QStringList{kError6});
    QCOMPARE(prefs.Get(QStringLiteral("kept")).toString(), QStringLiteral("yes"));

    QVERIFY(prefs.Save());
    QCOMPARE(ParseFile(prefsPath()), QJsonObject({{QStringLiteral("kept"), QStringLiteral("yes")}}));
    QCOMPARE(messages.Texts(), QStringList{kError6});
}

void TestPrefsClass::unknownMembersSurviveLoadAndSave()
{
    const QByteArray original = "{\"Other\":{\"n\":[1,\"two\",null,{\"deep\":true}]},"
                                "\"Text\":\"caf\\u00e9 \\\"q\\\"\",\"IsDecode\":true}";
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, original);
    prefs.Set(QStringLiteral("IsDecode"), false);
    QVERIFY(prefs.Save());

    QJsonObject expected = QJsonDocument::fromJson(original).object();
    expected.insert(QStringLiteral("IsDecode"), false);
    QCOMPARE(ParseFile(prefsPath()), expected);
}

void TestPrefsClass::saveWithoutLocationWritesNothing()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("a"), 1);
    QVERIFY(!prefs.Save());
    QCOMPARE(QDir(mDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::savedFileIsExpandedJson()
{
    PrefsClass prefs(kApp, mDir->path());
    QVERIFY(!prefs.Load());
    prefs.Set(QStringLiteral("WindowLTWH"), QVariantList{10, 60, 630, 300});
    prefs.Set(QStringLiteral("IsDecode"), true);
    QVERIFY(prefs.Save());

    const QByteArray text = ReadFile(prefsPath());
    // Members on lines of their own, indented, so that a person can edit it.
    QVERIFY2(text.contains("\n    \"IsDecode\": true"), text.constData());
    QVERIFY2(text.contains("\n    \"WindowLTWH\": ["), text.constData());
    QCOMPARE(QJsonDocument::fromJson(text).object().value(QStringLiteral("WindowLTWH")).toArray(),
             QJsonArray({10, 60, 630, 300}));
}

void TestPrefsClass::unwritableValueFailsSave_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("NaN") << QVariant(std::nan(""));
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
    QTest::newRow("type without JSON form") << QVariant(QPoint(1, 2));
    QTest::newRow("nested in a list") << QVariant(QVariantList{1, std::nan("")});
}

void TestPrefsClass::unwritableValueFailsSave()
{
    QFETCH(QVariant, value);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"a\":1}");

    MessageCollector messages;
    prefs.Set(QStringLiteral("bad"), value);
    QVERIFY(!prefs.Save());
    QCOMPARE(messages.Texts(), QStringList{kError8});
    QCOMPARE(ReadFile(prefsPath()), QByteArray("{\"a\":1}"));

    // Replacing the value clears the fault.
    prefs.Set(QStringLiteral("bad"), 2);
    QVERIFY(prefs.Save());
    QCOMPARE(ParseFile(prefsPath()).value(QStringLiteral("bad")).toInt(), 2);
}

void TestPrefsClass::interruptedSaveKeepsThePreviousFile()
{
    const QByteArray previous = "{\n    \"IsDecode\": true\n}\n";
    InterruptedPrefs prefs(kApp, mDir->path());
    loadWith(prefs, previous);
    prefs.Set(QStringLiteral("IsDecode"), false);

    MessageCollector messages;
    QVERIFY(!prefs.Save());
    QCOMPARE(messages.Texts(), QStringList{kError7});

    // The new text had been written in full, yet not over the old file...
    const QByteArray next = QJsonDocument(QJsonObject({{QStringLiteral("IsDecode"), false}})).toJson();
    QCOMPARE(prefs.bytesWritten, qint64(next.size()));
    QCOMPARE(prefs.fileAtInterruption, previous);
    // ...which stays untouched, with nothing else left behind.
    QCOMPARE(ReadFile(prefsPath()), previous);
    QCOMPARE(QDir(mDir->filePath(kApp)).entryList(QDir::Files), QStringList{QStringLiteral("demo.pref")});
}

void TestPrefsClass::removeDeletesOnlyTheFile()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"a\":1}");
    prefs.Remove();

    QVERIFY(!QFileInfo::exists(prefsPath()));
    QVERIFY(QFileInfo(mDir->filePath(kApp)).isDir());
    QCOMPARE(prefs.Get(QStringLiteral("a")).toInt(), 1);
    // The location stays known, so the document can be written again.
    QVERIFY(prefs.Save());
    QVERIFY(QFileInfo::exists(prefsPath()));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::removeWithoutFolderLeavesLocationUnset()
{
    MessageCollector messages;
    PrefsClass prefs(kApp, mDir->path());
    prefs.Remove();
    QCOMPARE(prefs.PrefsFilePath(), QString());
    QVERIFY(!prefs.Save());
    QVERIFY(!QFileInfo::exists(mDir->filePath(kApp)));
    QCOMPARE(messages.Texts(), QStringList());
}

void TestPrefsClass::getSetHasAndLookup()
{
    PrefsClass prefs(kApp, mDir->path());
    QVERIFY(!prefs.Has(QStringLiteral("n")));
    prefs.Set(QStringLiteral("n"), 7);
    prefs[QStringLiteral("s")] = QStringLiteral("text");
    prefs.Set(QStringLiteral("n"), 8);

    QVERIFY(prefs.Has(QStringLiteral("n")));
    QCOMPARE(prefs.Get(QStringLiteral("n")).toLongLong(), 8);
    QCOMPARE(QVariant(prefs[QStringLiteral("s")]).toString(), QStringLiteral("text"));
    const PrefsClass &constPrefs = prefs;
    QCOMPARE(constPrefs[QStringLiteral("n")].toLongLong(), 8);
}

void TestPrefsClass::missingKeyRaisesNotFound_data()
{
    QTest::addColumn<QString>("getter");

    QTest::newRow("Get") << QStringLiteral("Get");
    QTest::newRow("lookup") << QStringLiteral("lookup");
    QTest::newRow("GetArrayInteger") << QStringLiteral("GetArrayInteger");
    QTest::newRow("GetArrayString") << QStringLiteral("GetArrayString");
    QTest::newRow("GetArrayVariant") << QStringLiteral("GetArrayVariant");
    QTest::newRow("GetDictionary") << QStringLiteral("GetDictionary");
}

void TestPrefsClass::missingKeyRaisesNotFound()
{
    QFETCH(QString, getter);
    const PrefsClass prefs(kApp, mDir->path());
    const QString key = QStringLiteral("Foo");
    try {
        if (getter == QLatin1String("Get"))
            prefs.Get(key);
        else if (getter == QLatin1String("lookup"))
            prefs[key];
        else if (getter == QLatin1String("GetArrayInteger"))
            prefs.GetArrayInteger(key);
        else if (getter == QLatin1String("GetArrayString"))
            prefs.GetArrayString(key);
        else if (getter == QLatin1String("GetArrayVariant"))
            prefs.GetArrayVariant(key);
        else
            prefs.GetDictionary(key);
        QFAIL("no exception");
    } catch (const PreferenceNotFoundException &exception) {
        QCOMPARE(exception.Message(), QStringLiteral("Preference value 'Foo' does not exist."));
        QCOMPARE(QString::fromUtf8(exception.what()), exception.Message());
    }
}

void TestPrefsClass::scalarMemberIsNoNode()
{
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("n"), 5);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, prefs.GetArrayInteger(QStringLiteral("n")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, prefs.GetDictionary(QStringLiteral("n")));
}

void TestPrefsClass::getArrayInteger_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<qint64>>("expected");

    QTest::newRow("rectangle") << QByteArray("[10,60,630,300]") << QList<qint64>{10, 60, 630, 300};
    QTest::newRow("truncated toward zero") << QByteArray("[1.9,-2.5]") << QList<qint64>{1, -2};
    QTest::newRow("empty") << QByteArray("[]") << QList<qint64>{};
    QTest::newRow("numbers as strings") << QByteArray("[\"10\",\"-60\"]") << QList<qint64>{10, -60};
    QTest::newRow("exponent") << QByteArray("[1e3]") << QList<qint64>{1000};
    QTest::newRow("no number is zero") << QByteArray("[\"x\",true,null]") << QList<qint64>{0, 0, 0};
    QTest::newRow("beyond 64 bits held at the limits")
        << QByteArray("[1e300,-1e300]")
        << QList<qint64>{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
}

void TestPrefsClass::getArrayInteger()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<qint64>, expected);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");
    QCOMPARE(prefs.GetArrayInteger(QStringLiteral("k")), expected);
}

void TestPrefsClass::getArrayString_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("strings") << QByteArray("[\"a\",\"b\"]") << QStringList{"a", "b"};
    QTest::newRow("comma inside a string splits it") << QByteArray("[\"x,y\",\"z\"]") << QStringList{"x", "y", "z"};
    QTest::newRow("numbers stay text") << QByteArray("[1,2.5]") << QStringList{"1", "2.5"};
    QTest::newRow("escapes stay as written") << QByteArray("[\"a\\\"b\",\"c\\\\d\"]")
                                             << QStringList{"a\\\"b", "c\\\\d"};
    QTest::newRow("non-ASCII") << QByteArray("[\"caf\\u00e9\"]") << QStringList{QStringLiteral("caf\u00e9")};
    QTest::newRow("empty") << QByteArray("[]") << QStringList{};
}

void TestPrefsClass::getArrayString()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");
    QCOMPARE(prefs.GetArrayString(QStringLiteral("k")), expected);
}

void TestPrefsClass::getArrayVariant()
{
    PrefsClass prefs(kApp, mDir->path());
    prefs.Set(QStringLiteral("k"), QVariantList{1, 2});
    const QVariantList result = prefs.GetArrayVariant(QStringLiteral("k"));
    QCOMPARE(result.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(result.at(i).metaType(), QMetaType::fromType<QString>());
        QCOMPARE(result.at(i).toString(), QString::number(i + 1));
    }
}

void TestPrefsClass::getDictionary_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("string and number") << QByteArray("{\"a\":\"x\",\"b\":2}") << QStringList{"a", "b"}
                                       << QStringList{"x", "2"};
    QTest::newRow("colon inside a value cuts it") << QByteArray("{\"t\":\"10:30\"}") << QStringList{"t"}
                                                  << QStringList{"10"};
    QTest::newRow("empty string is one quote") << QByteArray("{\"e\":\"\"}") << QStringList{"e"}
                                               << QStringList{"\""};
    QTest::newRow("empty") << QByteArray("{}") << QStringList{} << QStringList{};
}

void TestPrefsClass::getDictionary()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    PrefsClass prefs(kApp, mDir->path());
    loadWith(prefs, "{\"k\":" + json + "}");

    const StringDictionary dictionary = prefs.GetDictionary(QStringLiteral("k"));
    QCOMPARE(dictionary.Keys(), keys);
    QStringList actualValues;
    for (const QString &key : keys)
        actualValues.append(dictionary.Value(key));
    QCOMPARE(actualValues, values);
}

QTEST_GUILESS_MAIN(TestPrefsClass)
#include "tst_prefsclass.moc"
