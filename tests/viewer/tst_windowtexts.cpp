// SPDX-License-Identifier: Apache-2.0
// Every text the window, its dialogs and its messages show, in the language
// of the test's locale: ctest runs this once with LANG=C.UTF-8 and once with
// LANG=ja_JP.UTF-8 and says which language to expect in
// QUORVANE_EXPECTED_LANG. The window is made after the translations are
// loaded, as at start-up.

#include "app/App.h"
#include "common/Messages.h"
#include "extraction/AFDKO.h"
#include "extraction/GetFontNames.h"
#include "extraction/NameTable.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/MainMenuBar.h"
#include "common/Translations.h"
#include "settings/Preferences.h"
#include "extraction/FontDocument.h"
#include "viewer/ComparisonBar.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include "MessageCollector.h"
#include "TopLevels.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "FixtureFonts.h"

namespace {

// Whether a text holds Japanese script: kana or ideographs.
bool HasJapanese(const QString &text)
{
    // One character at or above the bound is enough to return true, and an empty text returns
    // false.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x3040; });
}

} // namespace

// Each slot reads or drives the one window from Window1::Instance() and compares what it shows
// with the English or Japanese text chosen by mLanguage.
class tst_WindowTexts : public QObject
{
    Q_OBJECT
private:
    // Only the exact value "ja" selects Japanese; any other value of the variable is treated as
    // English.
    bool Japanese() const { return mLanguage == QLatin1String("ja"); }
    // Both literals are UTF-8 source text, so the Japanese one must be decoded with fromUtf8
    // rather than as Latin-1.
    QString Expect(const char *english, const char *japanese) const
    {
        return QString::fromUtf8(Japanese() ? japanese : english);
    }
    // Empty until initTestCase reads it, so Japanese() and Expect() give English answers before
    // then.
    QString mLanguage;
    // Built with the test object, before initTestCase runs, so it is in place for every slot;
    // cleanupTestCase reads what it gathered.
    MessageCollector mMessages;

private Q_SLOTS:
    // Qt Test runs these slots in the order declared here, not the order defined below, so counts,
    // meanings and hints run before comparison, and each finds the window as the slot before it
    // left it.
    void initTestCase();
    void controls();
    void headings();
    void counts_data();
    void counts();
    void meanings();
    void hints();
    void comparison();
    void openDialog();
    void aboutBox();
    void aboutBoxKeys_data();
    void aboutBoxKeys();
    void cleanupTestCase();
};

void tst_WindowTexts::initTestCase()
{
    mLanguage = qEnvironmentVariable("QUORVANE_EXPECTED_LANG", QStringLiteral("en"));
    // Without native dialogs the file dialog is a Qt widget dialog, so openDialog can find its
    // QDialogButtonBox and Qt's translated button texts apply to it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Closing the about box or a dialog must not end the application while later slots still need
    // the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    if (Japanese()) {
        // Qt's own texts (standard buttons, the file dialog) come from here.
        const QString qtJapanese = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
        // If this fails, the initTestCase failure stops the whole run, and the message names the
        // missing catalogue and the package that provides it.
        QVERIFY2(QFileInfo::exists(qtJapanese), qPrintable(qtJapanese + QStringLiteral(" (qt6-translations-l10n)")));
    }
    // Comes before the about menu is localized and the window is created below, so both pick up
    // the installed language.
    Translations::Install();
    // Points the document's spot runs at the build's own resources, so every OpenFile on a fixture
    // can produce a dump.
    AFDKO::spot = QStringLiteral(QUORVANE_RESOURCES_DIR "/spot");
    // main constructs an App, so the cast here is not null.
    qobject_cast<App *>(qApp)->localizeAboutMenu();

    Window1 *window = Window1::Instance();
    window->show();
    // Waiting for exposure lets the geometry checks in controls and headings see laid-out sizes.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_WindowTexts::controls()
{
    Window1 *window = Window1::Instance();
    const QCheckBox *decode = window->CheckBoxDecodeUnicode();
    QCOMPARE(decode->text(), Expect("Decode Unicode", "Unicode をデコード"));
    // Shown whole and inside the window, however long its translation.
    QVERIFY2(decode->width() >= decode->sizeHint().width(), qPrintable(QString::number(decode->width())));
    // The check box's right edge must fall inside its parent, not just be wide enough for its own
    // text.
    QVERIFY(decode->geometry().right() < decode->parentWidget()->width());
    // Both expected texts end in the single ellipsis character, not three dots; the Japanese one
    // carries its mnemonic in parentheses.
    QCOMPARE(window->FileOpen()->text(), Expect("&Open…", "開く(&O)…"));
    QCOMPARE(MainMenuBar::AppAbout()->text(), Expect("About Quorvane", "Quorvane について"));
    // Fixed by the design in every language, with a mnemonic like "&Undo".
    QCOMPARE(window->FileQuit()->text(), QStringLiteral("&Quit"));
    QCOMPARE(window->EditRedo()->text(), QStringLiteral("&Redo"));
}

void tst_WindowTexts::headings()
{
    const QAbstractItemModel *model = Window1::Instance()->ListBox1()->model();
    QStringList headings;
    // The whole list is compared, so an extra or missing column fails as well as a wrong word.
    for (int column = 0; column < model->columnCount(); ++column)
        headings.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    const QStringList english{QStringLiteral("Platform ID"), QStringLiteral("Encoding ID"),
                              QStringLiteral("Language ID"), QStringLiteral("Name ID"),
                              QStringLiteral("Name value")};
    const QStringList japanese{QStringLiteral("プラットフォーム ID"), QStringLiteral("エンコーディング ID"),
                               QStringLiteral("言語 ID"), QStringLiteral("名前 ID"), QStringLiteral("名前の値")};
    QCOMPARE(headings, Japanese() ? japanese : english);

    // Each heading shows whole; the English ones keep the designed width.
    const QHeaderView *header = Window1::Instance()->ListBox1()->horizontalHeader();
    // The header margin applies on both sides of the text, hence the factor 2.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Only the four ID columns are measured; the value column is left out of both checks.
    for (int column = 0; column < 4; ++column) {
        const int text = header->fontMetrics().horizontalAdvance(headings.at(column));
        // For example, text 80 px wide with 2 × 4 px margins needs a section of at least 88 px.
        QVERIFY2(header->sectionSize(column) >= text + margins, qPrintable(headings.at(column)));
        // Japanese headings may need wider sections, so the designed width is pinned only in
        // English.
        if (!Japanese())
            QCOMPARE(header->sectionSize(column), myListBox::kFixedColumnWidth);
    }
}

// File > Compare With… and what the list and the line below it say.
void tst_WindowTexts::comparison()
{
    Window1 *window = Window1::Instance();
    QCOMPARE(window->FileCompare()->text(), Expect("Compare &With…", "比較(&W)…"));
    window->OpenFile(FixtureFont(QStringLiteral("Trio.ttc")));
    // OpenFile returns before the read ends; QTRY_VERIFY keeps the event loop running until the
    // document finishes.
    QTRY_VERIFY(!window->Document()->isReading());
    window->CompareWith(FixtureFont(QStringLiteral("Twins.ttc")));
    // The comparison also completes asynchronously, so this is polled too.
    QTRY_VERIFY(window->Comparing());
    const QAbstractItemModel *model = window->ListBox1()->model();
    QStringList headings;
    // In comparison mode the list shows a change column first and before and after columns at 5
    // and 6.
    for (const int column : {0, 5, 6})
        headings.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QCOMPARE(headings, Japanese() ? QStringList({QStringLiteral("変更"), QStringLiteral("変更前"), QStringLiteral("変更後")})
                                  : QStringList({QStringLiteral("Change"), QStringLiteral("Before"), QStringLiteral("After")}));
    // The first row of these two fixtures is a changed record, so its accessible text names the
    // change kind.
    QCOMPARE(model->index(0, 0).data(Qt::AccessibleTextRole).toString(), Expect("changed", "変更"));
    QCOMPARE(model->index(0, 6).data(Qt::AccessibleDescriptionRole).toString(),
             Expect("changed from “First” to “Regular”", "「First」から「Regular」に変更"));
    const ComparisonBar *bar = window->Comparison();
    QCOMPARE(bar->ChangesOnly()->text(), Expect("Changes only", "変更のみ"));
    QCOMPARE(bar->Status()->text(), Expect("Compared with “Twins.ttc”", "「Twins.ttc」と比較"));
    // The count in the bar is expected to equal the number of rows the comparison model holds.
    QCOMPARE(bar->Count()->text(), Japanese() ? QStringLiteral("変更 %1 件").arg(model->rowCount())
                                              : QStringLiteral("%1 changes").arg(model->rowCount()));
    // Opening no file ends the comparison, so openDialog and the about-box slots start from a
    // plain window.
    window->OpenFile(QString());
    QVERIFY(!window->Comparing());
}

void tst_WindowTexts::counts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("third"); // the third font's popup text, where there is one
    QTest::newRow("one font") << "Single.ttf" << "1 font" << "フォント 1 個" << QString();
    QTest::newRow("collection") << "Trio.ttc" << "Includes 3 fonts" << "フォント 3 個" << "Quorvane Trio C";
    // Data functions run after initTestCase, so Expect already knows the language; the third
    // column is compared as is, unlike the label columns.
    QTest::newRow("nameless font") << "Namesakes.ttc" << "Includes 4 fonts" << "フォント 4 個"
                                   << Expect("Font 3 (no full name)", "フォント 3（フルネームなし）");
}

void tst_WindowTexts::counts()
{
    QFETCH(QString, file);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFETCH(QString, third);
    Window1 *window = Window1::Instance();
    window->OpenFile(FixtureFont(file));
    // QTRY_COMPARE waits for the read to end and the label to be updated.
    QTRY_COMPARE(window->Label1()->text(), Japanese() ? japanese : english);
    // Single.ttf has no third font, so an empty third column skips the popup check.
    if (!third.isEmpty())
        QCOMPARE(window->PopupMenu1()->itemText(2), third);
    // Room for two digits too.
    const QLabel *label = window->Label1();
    // The label must fit the ten-font text even while showing a smaller count, so two-digit counts
    // never get cut off.
    QVERIFY(label->fontMetrics().horizontalAdvance(Window1::kIncludesFonts(10)) <= label->contentsRect().width());
}

// What an ID means, in the language of the window: languages too, named as
// the name check names them.
void tst_WindowTexts::meanings()
{
    Window1 *window = Window1::Instance();
    window->OpenFile(FixtureFont(QStringLiteral("Single.ttf")));
    const QAbstractItemModel *model = window->ListBox1()->model();
    QTRY_VERIFY(model->rowCount() > 0);
    // Searches for the record with platform 3 and language 409, as the list shows them.
    int row = 0;
    while (row < model->rowCount()
           && !(model->index(row, 0).data().toString() == QLatin1String("3")
                && model->index(row, 2).data().toString() == QLatin1String("409")))
        ++row;
    // Fails here, rather than reading past the end, when the fixture has no such row.
    QVERIFY(row < model->rowCount());
    const QString tip = model->index(row, 2).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(Expect("English (United States), en-US", "英語 (アメリカ合衆国), en-US")), qPrintable(tip));
    // The platform name is expected in both languages, so only "Windows" is checked.
    QVERIFY2(model->index(row, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Windows")), qPrintable(tip));
}

void tst_WindowTexts::hints()
{
    Window1 *window = Window1::Instance();
    // Opening no file empties the list, and it then shows its drop hint.
    window->OpenFile(QString());
    QCOMPARE(window->ListHint()->text(), Expect("Drop a font file here, or choose File ▸ Open…",
                                                "ここにフォントファイルをドロップするか、ファイル ▸ 開く… を選んでください"));

    NameTable table;
    QString reason;
    // The reason is fetched straight from GetFontNames so the window's hint can be compared with
    // it word for word.
    QVERIFY(!GetFontNames(FixtureFont(QStringLiteral("NotAFont.ttf")), table, &reason));
    // The reason itself follows the locale: it holds Japanese script only when Japanese is
    // expected.
    QCOMPARE(HasJapanese(reason), Japanese());
    window->OpenFile(FixtureFont(QStringLiteral("NotAFont.ttf")));
    QTRY_COMPARE(window->ListHint()->text(),
                 Expect("Could not read “NotAFont.ttf”:\n", "「NotAFont.ttf」を読み込めませんでした。\n") + reason);
    // The list's accessible description follows the hint, so screen readers hear the same text.
    QCOMPARE(window->ListBox1()->accessibleDescription(), window->ListHint()->text());
}

void tst_WindowTexts::openDialog()
{
    Window1 *window = Window1::Instance();
    window->activateWindow();
    // The action is triggered only once the window is active and waited for.
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->FileOpen()->trigger();
    // The dialog is a child of the window with this object name; a null result fails the next
    // check instead of crashing.
    auto *dialog = window->findChild<QFileDialog *>(QStringLiteral("OpenDialog"));
    QVERIFY(dialog);
    // The dialog may appear from the event loop after trigger() returns, so its visibility is
    // polled.
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), Expect("Open Font", "フォントを開く"));
    // Only the labels are translated; the patterns list each extension in lower and upper case and
    // stay the same in every language.
    QCOMPARE(dialog->nameFilters(), (QStringList{Expect("Font files", "フォントファイル") + " (*.ttf *.otf *.ttc *.otc *.TTF *.OTF *.TTC *.OTC)",
                                                 Expect("All files", "すべてのファイル") + " (*)"}));
    // Qt's own parts of the dialog speak the same language.
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QStringList texts;
    const QList<QAbstractButton *> all = buttons->buttons();
    for (const QAbstractButton *button : all)
        texts.append(button->text());
    // Joined with '|' so a single contains() check searches every button's text.
    const QString joined = texts.join(QLatin1Char('|'));
    QVERIFY2(joined.contains(Expect("Open", "開く")), qPrintable(joined));
    QVERIFY2(joined.contains(Expect("Cancel", "キャンセル")), qPrintable(joined));
    // Rejecting closes the dialog before the about-box slots look for top-level boxes.
    dialog->reject();
}

void tst_WindowTexts::aboutBox()
{
    auto *app = qobject_cast<App *>(qApp);
    QVERIFY(app->_AppAbout_Action());
    const QList<QMessageBox *> boxes = TopLevels<QMessageBox>(true);
    // The last box found is the one just opened; an empty list gives null, which the QVERIFY below
    // reports as a failure.
    QMessageBox *box = boxes.isEmpty() ? nullptr : boxes.last();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), Expect("About Quorvane", "Quorvane について"));
    QVERIFY2(box->informativeText().startsWith(Expect("Version 2.0.1", "バージョン 2.0.1")),
             qPrintable(box->informativeText()));
    QVERIFY(box->informativeText().contains(Expect("The Quorvane developers", "Quorvane 開発者")));
    // Closed here so aboutBoxKeys opens and finds its own box.
    box->close();
}

void tst_WindowTexts::aboutBoxKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    // The menu bar's key equivalents act in the box as in the window.
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void tst_WindowTexts::aboutBoxKeys()
{
    QFETCH(QKeySequence, keys);
    auto *app = qobject_cast<App *>(qApp);
    QVERIFY(app->_AppAbout_Action());
    const QList<QMessageBox *> boxes = TopLevels<QMessageBox>(true);
    QMessageBox *box = boxes.isEmpty() ? nullptr : boxes.last();
    QVERIFY(box);
    box->activateWindow();
    // The key must reach the box, so the test waits until the box is the active window.
    QTRY_VERIFY(box->isActiveWindow());
    // A QPointer becomes null if the box is deleted, so the wait below accepts a deleted box as
    // well as a hidden one.
    QPointer<QMessageBox> watched(box);
    // Only the first key of the sequence is sent, with its modifiers, to the focused widget or
    // else to the box itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                    keys[0].key(), keys[0].keyboardModifiers());
    QTRY_VERIFY(!watched || !watched->isVisible());
    // The key closes only the box; the main window must stay shown.
    QVERIFY(Window1::Instance()->isVisible());
}

void tst_WindowTexts::cleanupTestCase()
{
    // No message box may have been gathered over the whole run.
    QCOMPARE(mMessages.Boxes().size(), 0);
}

int main(int argc, char **argv)
{
    // The App must exist before the test object, since initTestCase casts qApp to App.
    App app(argc, argv);
    tst_WindowTexts test;
    // Records this source file's path for Qt Test's test-data lookup.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowtexts.moc"
