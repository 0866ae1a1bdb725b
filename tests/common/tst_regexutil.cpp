// SPDX-License-Identifier: Apache-2.0
#include "common/RegExUtil.h"

#include "MessageCollector.h"

#include <QTest>

#include <optional>

// Covers MachStr and Replace. A MessageCollector exists for each row, and its Texts() are compared
// with the boxes each row expects.
class TestRegExUtil : public QObject
{
    Q_OBJECT

    std::optional<MessageCollector> messages;

private Q_SLOTS:
    // init and cleanup run around every row. emplace builds a fresh collector and reset destroys
    // it, so no row sees another row's boxes.
    void init() { messages.emplace(); }
    void cleanup() { messages.reset(); }

    void machStr_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");

        // hex4 accepts only lowercase digits a-f, so 00E9 matches only when caseSensitive is
        // false.
        const QString hex4 = QStringLiteral("[0-9a-f]{4}");
        QTest::newRow("first hex run") << "x00e9y" << hex4 << qint64(0) << true << "00e9";
        QTest::newRow("uppercase refused") << "00E9" << hex4 << qint64(0) << true << "";
        QTest::newRow("uppercase, case-insensitive") << "00E9" << hex4 << qint64(0) << false << "00E9";
        // position is where the search starts: from 4, ab12cd34 skips 12 and finds 34.
        QTest::newRow("start position") << "ab12cd34" << "\\d+" << qint64(4) << true << "34";
        // Position counts characters, not UTF-8 bytes or UTF-16 units. In 😀1😀2 the emoji are
        // single positions, so position 2 starts at the second emoji and finds "2". Counting
        // UTF-16 units, position 2 would land on "1" instead.
        QTest::newRow("position counts characters") << "é1é2" << "\\d" << qint64(2) << true << "2";
        QTest::newRow("astral character is one position")
            << QString::fromUtf8("😀1😀2") << "\\d" << qint64(2) << true << "2";
        // An out-of-range position, an empty target, an empty pattern and no match all expect an
        // empty result and no message.
        QTest::newRow("position past the end") << "abc" << "." << qint64(9) << true << "";
        // ^ still anchors at the target's start when the search begins at 1, so ^b finds nothing
        // in abc.
        QTest::newRow("anchor is not moved by position") << "abc" << "^b" << qint64(1) << true << "";
        // ^ alone gives an empty match here without any message, unlike Replace, which refuses it.
        QTest::newRow("caret alone: empty match") << "abc" << "^" << qint64(0) << true << "";
        QTest::newRow("empty target") << "" << "." << qint64(0) << true << "";
        QTest::newRow("empty pattern") << "abc" << "" << qint64(0) << true << "";
        QTest::newRow("no match") << "abc" << "z" << qint64(0) << true << "";
        // A { with no count after it is taken literally, so ^{ matches the opening brace of the
        // text.
        QTest::newRow("brace without count is literal") << "{\"a\":1}" << "^{" << qint64(0) << true << "{";
    }
    void machStr()
    {
        QFETCH(QString, target);
        QFETCH(QString, pattern);
        QFETCH(qint64, position);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        QCOMPARE(RegExUtil::MachStr(target, pattern, position, caseSensitive), expected);
        // No MachStr row may show a message box.
        QVERIFY(messages->Texts().isEmpty());
    }

    void replace_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("expectedBoxes");

        // none and metachar are the expected box lists. metachar is the single message for a
        // pattern that is only an anchor.
        const QStringList none;
        const QStringList metachar{QStringLiteral("Metacharacters ^ $ \\b cannot be used alone.")};
        // Only the first match is replaced: a1b22 with \d+ becomes a#b22.
        QTest::newRow("first match only") << "a1b22" << "\\d+" << "#" << qint64(0) << true << "a#b22" << none;
        // \1 inserts group one. A greedy .+ leaves the group the fewest digits, so id=42 becomes
        // 2. In the lazy row the text after the match, ef, is kept, giving cdef.
        QTest::newRow("group one") << "id=7" << ".+(\\d+)" << "\\1" << qint64(0) << true << "7" << none;
        QTest::newRow("greedy leaves one digit") << "id=42" << ".+(\\d+)" << "\\1" << qint64(0) << true << "2" << none;
        QTest::newRow("lazy group, rest kept") << "ab<cd>ef" << ".+<(.+?)>" << "\\1" << qint64(0) << true << "cdef" << none;
        QTest::newRow("no match") << "abc" << "z" << "x" << qint64(0) << true << "abc" << none;
        QTest::newRow("start position") << "a1b2" << "\\d" << "#" << qint64(2) << true << "a1b#" << none;
        QTest::newRow("case-insensitive") << "ABC" << "b" << "x" << qint64(0) << false << "AxC" << none;
        QTest::newRow("case-sensitive") << "ABC" << "b" << "x" << qint64(0) << true << "ABC" << none;
        // A lone backslash or dollar as the replacement is inserted as written. \2 with no second
        // group inserts nothing, so abc becomes a[]c.
        QTest::newRow("backslash replacement is literal") << "005c" << "^005c" << "\\" << qint64(0) << true << "\\" << none;
        QTest::newRow("dollar replacement is literal") << "0024x" << "^0024" << "$" << qint64(0) << true << "$x" << none;
        QTest::newRow("missing group is empty") << "abc" << "b" << "[\\2]" << qint64(0) << true << "a[]c" << none;
        // A pattern of only ^, $ or \b leaves the target unchanged and shows the metachar message.
        // An empty target returns empty without that message.
        QTest::newRow("caret alone refused") << "abc" << "^" << "x" << qint64(0) << true << "abc" << metachar;
        QTest::newRow("dollar alone refused") << "abc" << "$" << "x" << qint64(0) << true << "abc" << metachar;
        QTest::newRow("word boundary alone refused") << "abc" << "\\b" << "x" << qint64(0) << true << "abc" << metachar;
        QTest::newRow("empty target before refusal") << "" << "^" << "x" << qint64(0) << true << "" << none;
        QTest::newRow("empty pattern") << "abc" << "" << "x" << qint64(0) << true << "abc" << none;
    }
    void replace()
    {
        QFETCH(QString, target);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(qint64, position);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        QFETCH(QStringList, expectedBoxes);
        QCOMPARE(RegExUtil::Replace(target, pattern, replacement, position, caseSensitive), expected);
        // Texts must equal the expected list exactly, so one box too many or too few fails the
        // row.
        QCOMPARE(messages->Texts(), expectedBoxes);
    }

    void badPatternShowsEngineErrorAndAnswersEmpty_data()
    {
        QTest::addColumn<bool>("viaReplace");
        QTest::newRow("MachStr") << false;
        QTest::newRow("Replace") << true;
    }
    // Both functions are run with the unbalanced pattern "(". Each must return a null QString and
    // show exactly one box.
    void badPatternShowsEngineErrorAndAnswersEmpty()
    {
        QFETCH(bool, viaReplace);
        const QString result = viaReplace ? RegExUtil::Replace("abc", "(", "x")
                                          : RegExUtil::MachStr("abc", "(");
        QCOMPARE(result, QString());
        const QStringList boxes = messages->Texts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith(QStringLiteral("RegEx error: \n")));
        // The box must be longer than its prefix, so the engine's own error text has to follow
        // "RegEx error: \n".
        QVERIFY(boxes.first().size() > int(qstrlen("RegEx error: \n")));
    }

    // A cached engine must not carry the previous call's case switch.
    void noOptionCarriesOver()
    {
        // The third call repeats the first. A case-sensitive setting left over from the second
        // call would make it return empty.
        QCOMPARE(RegExUtil::MachStr("ABC", "b", 0, false), QStringLiteral("B"));
        QCOMPARE(RegExUtil::MachStr("ABC", "b", 0, true), QString());
        QCOMPARE(RegExUtil::MachStr("ABC", "b", 0, false), QStringLiteral("B"));
    }
};

QTEST_APPLESS_MAIN(TestRegExUtil)
#include "tst_regexutil.moc"
