// SPDX-License-Identifier: Apache-2.0
// The meanings tables at their edges: the last registered number of each
// range, the first one past it, and numbers nobody registered.

#include "common/Translations.h"
#include "names/NameMeanings.h"

#include "TranslationFile.h"

#include <QLocale>
#include <QTest>

#include <functional>

namespace {

using Lookup = std::function<QString(int, int)>;

// The wrappers give all four lookups one (platform, id) signature so a single data column can hold
// any of them. Platform and NameID ignore the platform argument.
const Lookup kPlatform = [](int, int id) { return NameMeanings::Platform(id); };
const Lookup kEncoding = [](int platform, int id) { return NameMeanings::Encoding(platform, id); };
const Lookup kLanguage = [](int platform, int id) { return NameMeanings::Language(platform, id); };
const Lookup kNameID = [](int, int id) { return NameMeanings::NameID(id); };

} // namespace

// Needed so the std::function alias can be stored in a QTest data column and fetched again with
// QFETCH.
Q_DECLARE_METATYPE(Lookup)

class TestNameMeanings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void meaning_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<int>("platform");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");

        // Platforms 0 through 4 are named and 5 is the first one past the end. 0x13 shows that
        // only the exact value 3 means Windows, and -1 shows that a negative id gives the unknown
        // text rather than failing.
        QTest::newRow("platform 0") << kPlatform << 0 << 0 << "Unicode";
        QTest::newRow("platform 3") << kPlatform << 0 << 3 << "Windows";
        QTest::newRow("platform 4") << kPlatform << 0 << 4 << "Custom";
        QTest::newRow("platform 5") << kPlatform << 0 << 5 << "unknown platform";
        QTest::newRow("platform 0x13 is not 3") << kPlatform << 0 << 0x13 << "unknown platform";
        QTest::newRow("platform -1") << kPlatform << 0 << -1 << "unknown platform";

        // Encoding ids are looked up per platform. Each row pairs the last registered id of a
        // platform with the first one past it, for example Unicode 6 and 7.
        QTest::newRow("Unicode BMP") << kEncoding << 0 << 3 << "Unicode 2.0 and later, BMP only";
        QTest::newRow("Unicode 6") << kEncoding << 0 << 6 << "Unicode full repertoire";
        QTest::newRow("Unicode 7") << kEncoding << 0 << 7 << "unknown encoding";
        QTest::newRow("Mac 0") << kEncoding << 1 << 0 << "Roman";
        // The same encoding id means different things on different platforms: 1 is Japanese on
        // Macintosh but Unicode BMP on Windows.
        QTest::newRow("Mac 1 is not Windows 1") << kEncoding << 1 << 1 << "Japanese";
        QTest::newRow("Mac 32") << kEncoding << 1 << 32 << "Uninterpreted";
        QTest::newRow("Mac 33") << kEncoding << 1 << 33 << "unknown encoding";
        QTest::newRow("ISO 2") << kEncoding << 2 << 2 << "ISO 8859-1";
        QTest::newRow("ISO 3") << kEncoding << 2 << 3 << "unknown encoding";
        QTest::newRow("Windows 1") << kEncoding << 3 << 1 << "Unicode BMP";
        QTest::newRow("Windows 6") << kEncoding << 3 << 6 << "Johab";
        // Windows 7 through 9 are a reserved gap inside the range and read "reserved", while 11,
        // past the range, reads "unknown encoding".
        QTest::newRow("Windows 7") << kEncoding << 3 << 7 << "reserved";
        QTest::newRow("Windows 9") << kEncoding << 3 << 9 << "reserved";
        QTest::newRow("Windows 10") << kEncoding << 3 << 10 << "Unicode full repertoire";
        QTest::newRow("Windows 11") << kEncoding << 3 << 11 << "unknown encoding";
        QTest::newRow("Custom 255") << kEncoding << 4 << 255 << "Windows NT compatibility mapping";
        QTest::newRow("Custom 256") << kEncoding << 4 << 256 << "unknown encoding";
        // An unregistered platform has no encoding table, so every id on it is unknown.
        QTest::newRow("unknown platform") << kEncoding << 5 << 0 << "unknown encoding";

        // Windows language ids are checked at both ends, 0x0401 and 0x540A. Holes inside the
        // range, such as 0x0429, and ids up to 0x7fff read as unknown.
        QTest::newRow("Windows 0x0409") << kLanguage << 3 << 0x0409 << "English (United States), en-US";
        QTest::newRow("Windows 0x0411") << kLanguage << 3 << 0x0411 << "Japanese (Japan), ja-JP";
        QTest::newRow("Windows first") << kLanguage << 3 << 0x0401 << "Arabic (Saudi Arabia), ar-SA";
        QTest::newRow("Windows last") << kLanguage << 3 << 0x540A << "Spanish (United States), es-US";
        QTest::newRow("Windows 0x0400") << kLanguage << 3 << 0x0400 << "unknown language";
        QTest::newRow("Windows 0x0429") << kLanguage << 3 << 0x0429 << "unknown language";
        QTest::newRow("Windows 0x7fff") << kLanguage << 3 << 0x7fff << "unknown language";
        // From 0x8000 up, the id names a language-tag record numbered id minus 0x8000: 0x8000
        // gives 0, 0xffff gives 32767, and on the Unicode platform 0x8002 gives 2.
        QTest::newRow("Windows 0x8000") << kLanguage << 3 << 0x8000 << "language given by language-tag record 0";
        QTest::newRow("Windows 0xffff") << kLanguage << 3 << 0xffff << "language given by language-tag record 32767";
        QTest::newRow("Unicode 0x8002") << kLanguage << 0 << 0x8002 << "language given by language-tag record 2";
        QTest::newRow("Unicode 0") << kLanguage << 0 << 0 << "no particular language";
        QTest::newRow("Unicode 1") << kLanguage << 0 << 1 << "unknown language";
        // Macintosh languages run from 0 to 94 and from 128 to 150. The gap from 95 to 127 and
        // anything past 150 read as unknown.
        QTest::newRow("Mac 0") << kLanguage << 1 << 0 << "English, en";
        QTest::newRow("Mac 11") << kLanguage << 1 << 11 << "Japanese, ja";
        QTest::newRow("Mac 94") << kLanguage << 1 << 94 << "Esperanto, eo";
        QTest::newRow("Mac 95") << kLanguage << 1 << 95 << "unknown language";
        QTest::newRow("Mac 127") << kLanguage << 1 << 127 << "unknown language";
        QTest::newRow("Mac 128") << kLanguage << 1 << 128 << "Welsh, cy";
        QTest::newRow("Mac 150") << kLanguage << 1 << 150 << "Azerbaijani (Roman script), az-Latn";
        QTest::newRow("Mac 151") << kLanguage << 1 << 151 << "unknown language";
        // Macintosh ids are not mapped through the Windows table, so 0x0409 is unknown here.
        QTest::newRow("Mac 0x0409 is no Windows ID") << kLanguage << 1 << 0x0409 << "unknown language";
        // The ISO platform has no languages, not even 0.
        QTest::newRow("ISO 0") << kLanguage << 2 << 0 << "unknown language";

        // Name ids 0 to 25 are registered except 15, which is reserved. 26 to 255 are reserved,
        // 256 to 32767 are font-specific, and 32768 or any negative id is unknown.
        QTest::newRow("name 0") << kNameID << 0 << 0 << "Copyright notice";
        QTest::newRow("name 6") << kNameID << 0 << 6 << "PostScript name";
        QTest::newRow("name 15") << kNameID << 0 << 15 << "reserved";
        QTest::newRow("name 16") << kNameID << 0 << 16 << "Typographic family name";
        QTest::newRow("name 25") << kNameID << 0 << 25 << "Variations PostScript name prefix";
        QTest::newRow("name 26") << kNameID << 0 << 26 << "reserved";
        QTest::newRow("name 255") << kNameID << 0 << 255 << "reserved";
        QTest::newRow("name 256") << kNameID << 0 << 256 << "font-specific name";
        QTest::newRow("name 32767") << kNameID << 0 << 32767 << "font-specific name";
        QTest::newRow("name 32768") << kNameID << 0 << 32768 << "unknown name ID";
        QTest::newRow("name -1") << kNameID << 0 << -1 << "unknown name ID";
    }

    void meaning()
    {
        QFETCH(Lookup, lookup);
        QFETCH(int, platform);
        QFETCH(int, id);
        QFETCH(QString, expected);
        QCOMPARE(lookup(platform, id), expected);
    }

    // In Japanese the languages and regions are named in Japanese, as the
    // name check's messages name them, with the tag kept; the two Spanish
    // sorts stay apart.
    void japaneseLanguageNames()
    {
        // The translations are installed again after each change of the default locale, both here
        // and when restoring it below.
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
        Translations::Install();
        const QString english = NameMeanings::Language(3, 0x0409);
        QCOMPARE(english, QStringLiteral("英語 (アメリカ合衆国), en-US"));
        QCOMPARE(NameMeanings::Language(3, 0x0411), QStringLiteral("日本語 (日本), ja-JP"));
        QCOMPARE(NameMeanings::Language(1, 11), QStringLiteral("日本語, ja"));
        QVERIFY(NameMeanings::Language(3, 0x040A) != NameMeanings::Language(3, 0x0C0A));
        QCOMPARE(NameMeanings::Language(3, 0x0429), QStringLiteral("不明な言語"));
        // The checker's message for a missing Windows English name must contain the translated
        // language before ", " (here 英語 (アメリカ合衆国)), so messages and this table name it alike.
        const QString missing = JapaneseTranslations().value(QStringLiteral("NameChecker.kMissingWindowsEnglish"));
        QVERIFY2(missing.contains(english.section(QStringLiteral(", "), 0, 0)), qPrintable(missing));

        // Restores the C locale so later tests in this process see English, and checks that the
        // restore took effect.
        QLocale::setDefault(QLocale::c());
        Translations::Install();
        QCOMPARE(NameMeanings::Language(3, 0x0409), QStringLiteral("English (United States), en-US"));
    }

    // The translation file is written by hand; a phrase added to the tables
    // without its Japanese would show in English in a Japanese window.
    void everyPhraseHasJapanese()
    {
        const QHash<QString, QString> translations = JapaneseTranslations();
        // An empty table means the file was not read; the failure message names the configured
        // translation file.
        QVERIFY2(!translations.isEmpty(), QUORVANE_TRANSLATIONS);
        // Each message id the meanings tables use must have an entry in the Japanese file; the
        // failure names the first id without one.
        const QStringList ids = NameMeanings::TranslationIds();
        for (const QString &messageId : ids)
            QVERIFY2(translations.contains(messageId), qPrintable(messageId));
    }
};

QTEST_GUILESS_MAIN(TestNameMeanings)
#include "tst_namemeanings.moc"
