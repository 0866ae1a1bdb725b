// SPDX-License-Identifier: Apache-2.0
// The name-table rules over crafted records: each rule caught, and a near
// miss of it left alone; then whole fonts, clean and broken several ways.

#include "TranslationFile.h"
#include "extraction/FontDocument.h"
#include "extraction/NameRecord.h"
#include "names/NameChecker.h"

#include "RecordLines.h"

#include <QSet>
#include <QTest>

#include <tuple>

namespace {

// One record as text, its fields joined by tabs in the order RecordOfLine reads them: platform,
// encoding, language, name ID, value.
QString Line(const QString &platform, const QString &encoding, const QString &language, int nameID,
             const QString &value)
{
    return QStringList{platform, encoding, language, QString::number(nameID), value}.join(QLatin1Char('\t'));
}

// Macintosh, Roman encoding, English: platform 1, encoding 0, language 0.
QString Mac(int nameID, const QString &value)
{
    return Line(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), nameID, value);
}

// Windows, Unicode BMP, by default in language 409, which the missing-record message spells as
// English (United States).
QString Win(int nameID, const QString &value, const QString &language = QStringLiteral("409"))
{
    return Line(QStringLiteral("3"), QStringLiteral("1"), language, nameID, value);
}

// A small font that follows every rule.
QStringList Clean()
{
    // Sorted as the order rule demands: Mac records at indices 0 to 4 (IDs 1, 2, 4, 5, 6), then
    // Windows at 5 to 11 (IDs 0 to 6). The rows below count on these indices, and a new Windows
    // English record with a higher ID lands at 12.
    return {
        Mac(1, QStringLiteral("Quorvane")),
        Mac(2, QStringLiteral("Regular")),
        Mac(4, QStringLiteral("Quorvane Regular")),
        Mac(5, QStringLiteral("Version 1.000")),
        Mac(6, QStringLiteral("Quorvane-Regular")),
        Win(0, QStringLiteral("\\00a9 2026 Quorvane Type.\\000aAll rights reserved.\\000a")),
        Win(1, QStringLiteral("Quorvane")),
        Win(2, QStringLiteral("Regular")),
        Win(3, QStringLiteral("1.000;NONE;Quorvane-Regular")),
        Win(4, QStringLiteral("Quorvane Regular")),
        Win(5, QStringLiteral("Version 1.000")),
        Win(6, QStringLiteral("Quorvane-Regular")),
    };
}

// The sort key is built from the parsed IDs, so it compares numbers: language c04 sorts before
// 1004, though as text it would come after.
auto Key(const QString &line)
{
    const NameRecord r = RecordOfLine(line);
    return std::make_tuple(r.platformID(), r.encodingID(), r.languageID(), r.nameID());
}

// The clean font with these records in place: one of the same four IDs is
// replaced, a new one goes where the sort order puts it.
QStringList With(const QStringList &changes, const QStringList &base = Clean())
{
    QStringList lines = base;
    // Walks to the first line whose key is not below the change; an equal key is replaced in
    // place, otherwise the change is inserted there. Win(16, ...), for example, passes all twelve
    // clean lines and lands at 12.
    for (const QString &change : changes) {
        qsizetype at = 0;
        while (at < lines.size() && Key(lines.at(at)) < Key(change))
            ++at;
        if (at < lines.size() && Key(lines.at(at)) == Key(change))
            lines[at] = change;
        else
            lines.insert(at, change);
    }
    return lines;
}

QStringList Without(const QString &ids)
{
    QStringList lines = Clean();
    // The tab after the IDs keeps a name ID of 3 from also matching a line whose name ID merely
    // begins with 3.
    lines.removeIf([&ids](const QString &line) { return line.startsWith(ids + QLatin1Char('\t')); });
    return lines;
}

int IndexOf(const QStringList &lines, const QString &line)
{
    return int(lines.indexOf(line));
}

} // namespace

class TestNameChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rule_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("record"); // the flagged record, -1 for the font; -2 for none

        // The value for which rule() expects no problem of the row's rule.
        constexpr int kNotCaught = -2;
        const QString c04 = Line("3", "1", "c04", 1, "Quorvane");
        const QString x1004 = Line("3", "1", "1004", 1, "Quorvane");
        // 1004 goes into its sorted place, then c04 is appended after it, out of numeric order.
        QStringList unsorted = With({x1004});
        unsorted.append(c04);
        QTest::newRow("order: c04 after 1004") << unsorted << "name-order" << IndexOf(unsorted, c04);
        // Both go in through With, so c04 precedes 1004 and nothing is out of order.
        QTest::newRow("order: numbers, not text") << With({c04, x1004}) << "name-order" << kNotCaught;
        QStringList swapped = Clean();
        // Index 0 now holds ID 2 and index 1 holds ID 1; the later record, which sorts below its
        // predecessor, is the one reported.
        swapped.swapItemsAt(0, 1);
        QTest::newRow("order: name IDs swapped") << swapped << "name-order" << 1;

        QStringList twice = Clean();
        // Index 9 holds Windows ID 4, so the copy sits right behind it and the second of the two
        // is flagged.
        twice.insert(10, Win(4, "Quorvane Other"));
        QTest::newRow("duplicate") << twice << "duplicate-record" << 10;
        // The same ID in language 809 is a different key, not a duplicate.
        QTest::newRow("duplicate: other language") << With({Win(4, "Quorvane Regular", "809")})
                                                   << "duplicate-record" << kNotCaught;

        // The 9 characters of "Quorvane-" plus 54 x make 63, the most allowed; ps64 is one longer.
        const QString ps63 = QStringLiteral("Quorvane-") + QString(54, QLatin1Char('x'));
        const QString ps64 = ps63 + QLatin1Char('x');
        QTest::newRow("ps length 63") << With({Mac(6, ps63), Win(6, ps63)}) << "ps-name-length" << kNotCaught;
        // Mac and Windows are set alike so that only the length is wrong; the first hit is the Mac
        // record at 4.
        QTest::newRow("ps length 64") << With({Mac(6, ps64), Win(6, ps64)}) << "ps-name-length" << 4;
        QTest::newRow("ps space") << With({Win(6, "Quorvane Regular")}) << "ps-name-chars" << 11;
        QTest::newRow("ps brackets") << With({Win(6, "Quorvane[1]")}) << "ps-name-chars" << 11;
        QTest::newRow("ps percent") << With({Mac(6, "Quorvane%")}) << "ps-name-chars" << 4;
        QTest::newRow("ps slash") << With({Win(6, "Quorvane/Regular")}) << "ps-name-chars" << 11;
        // A non-ASCII character, escaped as a UTF-16 code unit, is refused like the punctuation
        // above.
        QTest::newRow("ps non-ASCII") << With({Win(6, "Quorvan\\00e9")}) << "ps-name-chars" << 11;
        // Hyphen, underscore, period, exclamation mark and tilde pass.
        QTest::newRow("ps allowed punctuation") << With({Mac(6, "Quorvane-Regular_1.2!~"), Win(6, "Quorvane-Regular_1.2!~")})
                                                << "ps-name-chars" << kNotCaught;
        // Windows ID 6 is compared with Mac ID 6 and flagged where they differ.
        QTest::newRow("ps differs") << With({Win(6, "Quorvane-Bold")}) << "ps-name-consistent" << 11;
        // The escape decodes to the Mac record's name, so the comparison is made on decoded text.
        QTest::newRow("ps same once decoded") << With({Win(6, "\\0051uorvane-Regular")})
                                              << "ps-name-consistent" << kNotCaught;

        QTest::newRow("missing 3") << Without("3\t1\t409\t3") << "missing-windows-english" << -1;
        // Only a Japanese (411) ID 3 remains, and the rule asks for US English.
        QTest::newRow("missing 3: only Japanese") << With({Win(3, "1.000;NONE;Quorvane-Regular", "411")},
                                                           Without("3\t1\t409\t3"))
                                                  << "missing-windows-english" << -1;
        // A Windows English ID 3 in encoding 0 satisfies the rule too.
        QTest::newRow("missing 3: symbol encoding") << With({Line("3", "0", "409", 3, "1.000;NONE;Quorvane-Regular")},
                                                            Without("3\t1\t409\t3"))
                                                    << "missing-windows-english" << kNotCaught;

        // Windows ID 2 at index 7 is flagged when its English style is not one the rule knows.
        // Bold Italic passes, and neither other languages nor Mac records are checked.
        QTest::newRow("subfamily Book") << With({Win(2, "Book")}) << "subfamily-style" << 7;
        QTest::newRow("subfamily Bold Italic") << With({Win(2, "Bold Italic")}) << "subfamily-style" << kNotCaught;
        QTest::newRow("subfamily in German") << With({Win(2, "Standard", "407")}) << "subfamily-style" << kNotCaught;
        QTest::newRow("subfamily on the Mac") << With({Mac(2, "Book")}) << "subfamily-style" << kNotCaught;

        const QString family31(31, QLatin1Char('Q'));
        QTest::newRow("family 31") << With({Win(1, family31)}) << "family-length" << kNotCaught;
        QTest::newRow("family 32") << With({Win(1, family31 + "Q")}) << "family-length" << 6;
        // 29 Q, a surrogate pair and one more character make 32 UTF-16 units but 31 characters, so
        // the length is counted in characters.
        QTest::newRow("family 31 with a pair") << With({Win(1, QString(29, QLatin1Char('Q')) + "\\d83d\\de00\\00e9")})
                                               << "family-length" << kNotCaught;

        // The word Version and a space must lead, and the number needs a fraction. Case does not
        // matter, and text after a semicolon is allowed.
        QTest::newRow("version bare number") << With({Win(5, "1.000")}) << "version-format" << 10;
        QTest::newRow("version no space") << With({Win(5, "Version1.000")}) << "version-format" << 10;
        QTest::newRow("version no fraction") << With({Mac(5, "Version 1")}) << "version-format" << 3;
        QTest::newRow("version with more") << With({Win(5, "Version 1.000;hotconv 1.0.109")})
                                           << "version-format" << kNotCaught;
        QTest::newRow("version lower case") << With({Win(5, "version 2.37")}) << "version-format" << kNotCaught;

        // Windows ID 16 lands at 12, where text equal to ID 1 is flagged.
        QTest::newRow("16 same as 1") << With({Win(16, "Quorvane")}) << "typographic-same" << 12;
        // With no ID 16, ID 17 alone is compared with ID 2.
        QTest::newRow("17 same as 2") << With({Win(17, "Regular")}) << "typographic-same" << 12;
        QTest::newRow("17 differs") << With({Win(16, "Quorvane Sans"), Win(17, "Light")})
                                    << "typographic-same" << kNotCaught;

        // The mismatch is reported at the Mac record, Mac ID 4 at index 2.
        QTest::newRow("mac and windows differ") << With({Mac(4, "Quorvane Bold")}) << "mac-windows-mismatch" << 2;
        // Mac IDs 1 and 2 that match Windows 16 and 17 are accepted.
        QTest::newRow("mac family is the typographic one")
            << With({Mac(1, "Quorvane Sans"), Mac(2, "Light"), Win(16, "Quorvane Sans"), Win(17, "Light")})
            << "mac-windows-mismatch" << kNotCaught;
        // A Mac byte that cannot be read leaves the pair uncompared.
        QTest::newRow("mac byte unreadable") << With({Mac(4, "Quorvane Caf\\8e"), Win(4, "Quorvane Caf\\00e9")})
                                             << "mac-windows-mismatch" << kNotCaught;

        QTest::newRow("leading space") << With({Win(1, " Quorvane")}) << "value-whitespace" << 6;
        // Escapes are decoded before the check, so the Mac escape for a trailing space is caught
        // at index 0.
        QTest::newRow("trailing escaped space") << With({Mac(1, "Quorvane\\20")}) << "value-whitespace" << 0;
        QTest::newRow("inner space") << With({Win(4, "Quorvane  Regular")}) << "value-whitespace" << kNotCaught;
        QTest::newRow("copyright ends its line") << Clean() << "value-whitespace" << kNotCaught;
        // The value ends with a line break, so the space ends only a line and passes.
        QTest::newRow("licence's last line ends in a space") << With({Win(13, "Licence text. \\000a")})
                                                             << "value-whitespace" << kNotCaught;
        // Without the line break the space ends the value: Windows ID 13, index 12.
        QTest::newRow("licence ends in a space") << With({Win(13, "Licence text. ")}) << "value-whitespace" << 12;

        QTest::newRow("empty") << With({Win(8, "")}) << "value-empty" << 12;
        // A single character is enough to count as not empty.
        QTest::newRow("one character") << With({Win(8, "Q")}) << "value-empty" << kNotCaught;

        QTest::newRow("tab in a name") << With({Win(4, "Quorvane\\0009Regular")}) << "value-control" << 9;
        // In a Mac value an escape takes two hex digits, so "\0a" is a line break followed by
        // "vane".
        QTest::newRow("line break in a name") << With({Mac(1, "Quor\\0avane")}) << "value-control" << 0;
        QTest::newRow("bell in the copyright") << With({Win(0, "Quorvane\\0007")}) << "value-control" << 5;
        QTest::newRow("C1 control") << With({Win(4, "Quorvane\\0085")}) << "value-control" << 9;
        QTest::newRow("line breaks in the copyright") << Clean() << "value-control" << kNotCaught;
        // A Mac byte above ASCII is not taken for a control character.
        QTest::newRow("Mac byte above ASCII") << With({Mac(4, "Quorvane Caf\\8e")}) << "value-control" << kNotCaught;

        // A high surrogate followed by no low one, a lone low one, and a high one at the end are
        // each flagged; only a full pair passes.
        QTest::newRow("high surrogate alone") << With({Win(10, "a\\d83dQ")}) << "value-surrogate" << 12;
        QTest::newRow("low surrogate alone") << With({Win(10, "\\de00")}) << "value-surrogate" << 12;
        QTest::newRow("high surrogate at the end") << With({Win(10, "a\\d83d")}) << "value-surrogate" << 12;
        QTest::newRow("surrogate pair") << With({Win(10, "\\d83d\\de00")}) << "value-surrogate" << kNotCaught;
        // Mac text is read as bytes, so the same escape is no surrogate.
        QTest::newRow("Mac text is no escape") << With({Mac(10, "\\d800")}) << "value-surrogate" << kNotCaught;

        // Languages 429 and 7fff are refused. IDs from 8000 are language-tag references in the
        // OpenType name table and pass, and Mac language codes are outside this rule.
        QTest::newRow("language 429") << With({Win(1, "Quorvane", "429")}) << "unknown-language" << 12;
        QTest::newRow("language 7fff") << With({Win(1, "Quorvane", "7fff")}) << "unknown-language" << 12;
        QTest::newRow("language-tag record") << With({Win(1, "Quorvane", "8000")}) << "unknown-language" << kNotCaught;
        QTest::newRow("Mac language") << With({Line("1", "0", "429", 1, "Quorvane")}) << "unknown-language"
                                      << kNotCaught;
    }

    void rule()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, rule);
        QFETCH(int, record);

        QList<NameProblem> found;
        const QList<NameProblem> problems = NameChecker::Check(RecordsOfLines(lines));
        // Only problems of the row's rule count, so other rules a change trips do not matter.
        for (const NameProblem &problem : problems) {
            if (problem.rule == rule)
                found.append(problem);
        }
        if (record == -2) {
            // None may be found; the message of a stray one is printed.
            QVERIFY2(found.isEmpty(), qPrintable(found.value(0).message));
            return;
        }
        QVERIFY(!found.isEmpty());
        // Only the first hit of the rule is checked.
        QCOMPARE(found.first().recordIndex, record);
        QVERIFY(!found.first().message.isEmpty());
        // A flagged record must also match the line's name ID and language; -1 has no record to
        // match.
        if (record >= 0) {
            const NameRecord flagged = RecordOfLine(lines.at(record));
            QCOMPARE(found.first().nameID, flagged.nameID());
            QCOMPARE(found.first().languageID, flagged.languageID());
        }
    }

    void cleanFontHasNoProblems()
    {
        // Clean must pass every rule, not only the one each row filters for.
        const QList<NameProblem> problems = NameChecker::Check(RecordsOfLines(Clean()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.value(0).rule + QLatin1String(": ") + problems.value(0).message));
    }

    // Font-level problems first, then record by record; each with its
    // severity, and a message that names what was found and the limit.
    void fontBreakingSeveralRules()
    {
        // Dropping Windows ID 5 shifts the Windows records: IDs 0 to 4 at 5 to 9 and ID 6 at 10,
        // then the new ID 16 at 11. ID 6 becomes 17 + 50 = 67 characters with spaces, and ID 2
        // becomes "Book".
        QStringList lines = With({Win(6, QStringLiteral("Quorvane Regular ") + QString(50, QLatin1Char('x'))),
                                  Win(2, "Book"), Win(16, "Quorvane")},
                                 Without("3\t1\t409\t5"));
        // Appended at 12, this second Windows ID 1 is both out of order and a duplicate of index
        // 6.
        lines.append(Win(1, "Quorvane"));

        const QList<NameProblem> problems = NameChecker::Check(RecordsOfLines(lines));
        QStringList seen;
        for (const NameProblem &problem : problems)
            seen << QStringLiteral("%1 %2 %3").arg(problem.recordIndex).arg(problem.rule, problem.severityName());
        // Mac 2 "Regular" now differs from Windows "Book", and Mac 6 from the long Windows 6. The
        // severities show which rules are errors.
        const QStringList expected = {
            "-1 missing-windows-english warning",
            "1 mac-windows-mismatch warning",  // Mac 2 against Windows 2
            "4 mac-windows-mismatch warning",  // Mac 6 against Windows 6
            "7 subfamily-style warning",
            "10 ps-name-length error",
            "10 ps-name-chars error",
            "10 ps-name-consistent error",
            "11 typographic-same warning",
            "12 name-order error",
            "12 duplicate-record error",
        };
        QCOMPARE(seen, expected);

        // The missing record's four IDs as text, as a report would show them.
        QCOMPARE(problems.at(0).idTexts(), QStringList({"3", "1", "409", "5"}));
        QCOMPARE(problems.at(0).message,
                 QStringLiteral("Name ID 5 (Version string) is missing for Windows, Unicode BMP, English (United States)."));
        QCOMPARE(problems.at(4).message,
                 QStringLiteral("The PostScript name is 67 characters long; at most 63 are allowed."));
        // The refused character is named by its code point, and the space is the first one
        // refused.
        QVERIFY(problems.at(5).message.startsWith(QStringLiteral("The PostScript name holds “U+0020”")));
    }

    // The same rules over what the real spot reads from real fonts.
    void fixtureFonts_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("rules");

        QTest::newRow("clean") << "CheckedClean.ttf" << QStringList();
        QTest::newRow("flawed") << "CheckedFlawed.ttf"
                                << QStringList({"missing-windows-english", "mac-windows-mismatch",
                                                "mac-windows-mismatch", "mac-windows-mismatch", "subfamily-style", "value-whitespace",
                                                "version-format", "ps-name-length", "ps-name-chars",
                                                "ps-name-consistent", "value-surrogate", "typographic-same",
                                                "unknown-language"});
    }

    void fixtureFonts()
    {
        QFETCH(QString, font);
        QFETCH(QStringList, rules);
        FontDocument document;
        // The fonts are read by the spot under the resources directory.
        document.setSpotPath(QStringLiteral(QUORVANE_RESOURCES_DIR "/spot"));
        const QString path = QStringLiteral(QUORVANE_FIXTURES "/fonts/") + font;
        QVERIFY2(document.readNow(path), qPrintable(document.failure()));
        QStringList found;
        const QList<NameProblem> problems = NameChecker::Check(document.table().font(0).records);
        for (const NameProblem &problem : problems)
            found << problem.rule;
        // Rules are compared in report order, joined into one string so that a failure prints both
        // sequences whole.
        QCOMPARE(found.join(QLatin1Char(' ')), rules.join(QLatin1Char(' ')));
    }

    void everyRuleHasAStableIdAndJapanese()
    {
        const QHash<QString, QString> translations = JapaneseTranslations();
        // An empty hash means the translation file could not be read, was broken, or has no
        // finished entry; its path is printed.
        QVERIFY2(!translations.isEmpty(), QUORVANE_TRANSLATIONS);
        QSet<QString> ids;
        const QList<NameChecker::Rule> rules = NameChecker::Rules();
        for (const NameChecker::Rule &rule : rules) {
            // Rule IDs must be unique.
            QVERIFY2(!ids.contains(QLatin1String(rule.id)), rule.id);
            ids.insert(QLatin1String(rule.id));
            // Only finished, non-empty translations are in the hash, so a rule whose Japanese is
            // unfinished fails here.
            const QString japanese = translations.value(QLatin1String(rule.messageKey));
            QVERIFY2(!japanese.isEmpty(), rule.messageKey);
            // The filled-in places must survive translation.
            for (const QString &place : {QStringLiteral("%1"), QStringLiteral("%2")})
                QCOMPARE(japanese.contains(place), QString::fromUtf8(rule.message).contains(place));
        }
    }
};

// Runs the tests under a core application; no GUI is needed.
QTEST_GUILESS_MAIN(TestNameChecker)
#include "tst_namechecker.moc"
