// SPDX-License-Identifier: Apache-2.0
// The menu bar as the user gets it, in the language of the test's locale:
// ctest runs this once with LANG=C.UTF-8 and once with LANG=ja_JP.UTF-8 and
// says which language to expect in QUORVANE_EXPECTED_LANG.

#include "extraction/AFDKO.h"
#include "common/RegExUtil.h"
#include "menus/DesktopApplicationMenuItem.h"
#include "menus/DesktopMenuItem.h"
#include "menus/LocalizedMenu.h"
#include "menus/MainMenuBar.h"
#include "common/Translations.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

// Runs once per locale. Every text check picks the English or the Japanese column according to the
// expected language.
class tst_MainMenuBar : public QObject
{
    Q_OBJECT

private:
    // True only when the environment asked for ja; any other value, or none, means English is
    // expected.
    bool Japanese() const { return mExpectedLanguage == QLatin1String("ja"); }
    QString mExpectedLanguage;
    // Set by tree_data to its row count. nothingElse compares the bar's item count with it, which
    // works because Qt Test runs the slots in declaration order, so tree's data has already been
    // built.
    qsizetype mTreeRows = 0;

private Q_SLOTS:
    void initTestCase();
    void localizedConstants_data();
    void localizedConstants();
    void tree_data();
    void tree();
    void nothingElse();
    void oneInstance();
};

void tst_MainMenuBar::initTestCase()
{
    // Without the variable, the test expects English.
    mExpectedLanguage = qEnvironmentVariable("QUORVANE_EXPECTED_LANG", QStringLiteral("en"));
    // The translations are installed before the menu bar is fetched here for the first time.
    Translations::Install();
    QVERIFY(MainMenuBar::Instance());
}

// Each row pairs a constant's runtime value with its English and Japanese text. The constants come
// from the menus and from other modules as well.
void tst_MainMenuBar::localizedConstants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");

    QTest::newRow("kFile") << LocalizedMenu::kFile() << "&File" << "ファイル(&F)";
    QTest::newRow("kFileOpen") << LocalizedMenu::kFileOpen() << "&Open…" << "開く(&O)…";
    QTest::newRow("kFileCompare") << LocalizedMenu::kFileCompare() << "Compare &With…" << "比較(&W)…";
    QTest::newRow("kFileClose") << LocalizedMenu::kFileClose() << "&Close" << "閉じる(&C)";
    QTest::newRow("kEdit") << LocalizedMenu::kEdit() << "&Edit" << "編集(&E)";
    QTest::newRow("kCut") << LocalizedMenu::kCut() << "Cu&t" << "カット(&T)";
    QTest::newRow("kCopy") << LocalizedMenu::kCopy() << "&Copy" << "コピー(&C)";
    QTest::newRow("kCopy_Name_value") << LocalizedMenu::kCopy_Name_value() << "Copy - &Name value" << "コピー - 名前の値(&N)";
    QTest::newRow("kPaste") << LocalizedMenu::kPaste() << "&Paste" << "ペースト(&P)";
    QTest::newRow("kDelete") << LocalizedMenu::kDelete() << "&Delete" << "削除(&D)";
    QTest::newRow("kSelectAll") << LocalizedMenu::kSelectAll() << "Select &All" << "すべてを選択(&A)";
    QTest::newRow("kWindow") << LocalizedMenu::kWindow() << "&Window" << "ウインドウ(&W)";
    QTest::newRow("kMinimize") << LocalizedMenu::kMinimize() << "&Minimize" << "最小化(&M)";
    QTest::newRow("kZoom") << LocalizedMenu::kZoom() << "&Zoom" << "拡大/縮小(&Z)";
    QTest::newRow("kAdjustPosition") << LocalizedMenu::kAdjustPosition() << "&Adjust Position" << "位置を調整(&A)";
    QTest::newRow("kBringAllToFront") << LocalizedMenu::kBringAllToFront() << "&Bring All to Front" << "すべてを手前に移動(&B)";
    QTest::newRow("kFind") << LocalizedMenu::kFind() << "&Find…" << "検索(&F)…";
    QTest::newRow("kCheckNameTable") << LocalizedMenu::kCheckNameTable() << "Chec&k Name Table…" << "名前テーブルをチェック(&K)…";
    QTest::newRow("kHelp") << LocalizedMenu::kHelp() << "&Help" << "ヘルプ(&H)";
    // kLang gives the language code itself, the same code that the environment variable names.
    QTest::newRow("kLang") << LocalizedMenu::kLang() << "en" << "ja";
    QTest::newRow("AFDKO.kQuit") << AFDKO::kQuit() << "Quit" << "終了";
    // A doubled backslash in the literal is a single backslash in the text.
    QTest::newRow("RegExUtil.kAlert_Metacharacters") << RegExUtil::kAlert_Metacharacters()
        << "Metacharacters ^ $ \\b cannot be used alone." << "メタ文字 ^ $ \\b は単独では使えません。";
}

void tst_MainMenuBar::localizedConstants()
{
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    // Compared as whole strings, so a difference in a mnemonic or an ellipsis fails the row.
    QCOMPARE(text, Japanese() ? japanese : english);
}

// One row per item of the bar, in the bar's order. A row's data tag is the item's object name.
void tst_MainMenuBar::tree_data()
{
    QTest::addColumn<QString>("menu");      // empty for the menus of the bar
    QTest::addColumn<QString>("className"); // QMenu for a menu
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");  // empty: the same in every language
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("autoEnabled");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("position"); // depth first, separators included

    const int none = QAction::NoRole;
    // Counts rows as they are added, so the listing order here is the expected depth-first order:
    // each menu followed by its items, separators included.
    int position = 0;
    // Captures position by reference, so each call numbers its row and advances the count.
    auto row = [&position](const char *name, const char *menu, const char *className, const char *english,
                  const char *japanese, const char *shortcut, bool autoEnabled, int role) {
        QTest::newRow(name) << QString::fromUtf8(menu) << QString::fromUtf8(className)
                            << QString::fromUtf8(english) << QString::fromUtf8(japanese)
                            << QString::fromUtf8(shortcut) << autoEnabled << role << position++;
    };
    row("FileMenu", "", "QMenu", "&File", "ファイル(&F)", "", true, none);
    row("FileOpen", "FileMenu", "DesktopMenuItem", "&Open…", "開く(&O)…", "Ctrl+O", true, none);
    row("FileCompare", "FileMenu", "DesktopMenuItem", "Compare &With…", "比較(&W)…", "Ctrl+Shift+O", false, none);
    row("FileExport", "FileMenu", "DesktopMenuItem", "&Export…", "書き出す(&E)…", "Ctrl+Shift+E", false, none);
    row("FileClose", "FileMenu", "CocoaMenuItemClose", "&Close", "閉じる(&C)", "Ctrl+W", true, none);
    // A separator that carries ApplicationSpecificRole rather than NoRole.
    row("FileSeparator1", "FileMenu", "DesktopApplicationMenuItem", "-", "", "", true, QAction::ApplicationSpecificRole);
    // The Japanese column is empty, so the text is the same English word in both languages.
    row("FileQuit", "FileMenu", "DesktopQuitMenuItem", "&Quit", "", "Ctrl+Q", true, QAction::QuitRole);
    row("EditMenu", "", "QMenu", "&Edit", "編集(&E)", "", true, none);
    // Undo and Redo keep their English text in both languages.
    row("EditUndo", "EditMenu", "CocoaMenuItemUndo", "&Undo", "", "Ctrl+Z", true, none);
    row("EditRedo", "EditMenu", "CocoaMenuItemRedo", "&Redo", "", "Ctrl+Shift+Z", true, none);
    row("EditSeparator1", "EditMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("EditCut", "EditMenu", "DesktopMenuItem", "Cu&t", "カット(&T)", "Ctrl+X", true, none);
    row("EditCopy", "EditMenu", "DesktopMenuItem", "&Copy", "コピー(&C)", "Ctrl+C", true, none);
    row("EditCopyNameValue", "EditMenu", "DesktopMenuItem", "Copy - &Name value", "コピー - 名前の値(&N)", "Ctrl+Alt+C", false, none);
    row("EditPaste", "EditMenu", "DesktopMenuItem", "&Paste", "ペースト(&P)", "Ctrl+V", true, none);
    row("EditClear", "EditMenu", "DesktopMenuItem", "&Delete", "削除(&D)", "", true, none);
    row("EditSelectAll", "EditMenu", "CocoaMenuItemSelectAll", "Select &All", "すべてを選択(&A)", "Ctrl+A", true, none);
    row("UntitledSeparator", "EditMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("EditFind", "EditMenu", "DesktopMenuItem", "&Find…", "検索(&F)…", "Ctrl+F", true, none);
    row("EditCheckNameTable", "EditMenu", "DesktopMenuItem", "Chec&k Name Table…", "名前テーブルをチェック(&K)…", "Ctrl+K", true, none);
    row("WindowMenu", "", "QMenu", "&Window", "ウインドウ(&W)", "", true, none);
    row("UntitledSeparator2", "WindowMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("WindowMinimize", "WindowMenu", "MenuItemMinimize", "&Minimize", "最小化(&M)", "Ctrl+M", true, none);
    row("WindowZoom", "WindowMenu", "MenuItemZoom", "&Zoom", "拡大/縮小(&Z)", "", true, none);
    row("UntitledSeparator4", "WindowMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("WindowAdjustPosition", "WindowMenu", "DesktopMenuItem", "&Adjust Position", "位置を調整(&A)", "", true, none);
    row("WindowSeparator1", "WindowMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("WindowBringAlltoFront", "WindowMenu", "MenuItemBringAllToFront", "&Bring All to Front", "すべてを手前に移動(&B)", "", true, none);
    row("UntitledSeparator0", "WindowMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("UntitledSeparator1", "WindowMenu", "DesktopMenuItem", "-", "", "", true, none);
    row("HelpMenu", "", "QMenu", "&Help", "ヘルプ(&H)", "", true, none);
    // The About item sits in the Help menu with AboutRole.
    row("AppAbout", "HelpMenu", "DesktopApplicationMenuItem", "About", "", "", true, QAction::AboutRole);
    // The final count, read later by nothingElse.
    mTreeRows = position;
}

void tst_MainMenuBar::tree()
{
    QFETCH(QString, menu);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFETCH(QString, shortcut);
    QFETCH(bool, autoEnabled);
    QFETCH(int, role);
    QFETCH(int, position);

    // The data tag is the object name that the item is looked up by.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    QAction *item = MainMenuBar::Instance()->FindItem(name);
    QVERIFY(item);
    QCOMPARE(item->objectName(), name);
    // The item's index in AllItems must equal the row's position, which checks the whole
    // depth-first order one row at a time.
    QCOMPARE(MainMenuBar::Instance()->AllItems().indexOf(item), position);
    QVERIFY(item->isVisible());
    // An empty Japanese column means the English text is expected in both languages.
    QCOMPARE(DesktopMenuItem::TextOf(item), (Japanese() && !japanese.isEmpty()) ? japanese : english);
    // An item is a separator exactly when its text is "-".
    QCOMPARE(item->isSeparator(), english == QLatin1String("-"));
    // An empty shortcut string gives an empty QKeySequence, so an item listed without a shortcut
    // must have none.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));

    // The parent: a menu of the bar, or the bar itself for a menu.
    if (menu.isEmpty()) {
        // A menu of the bar must be its QMenu's own action and must appear among the bar's
        // actions. Class, auto-enabling and role are not checked for menus.
        QVERIFY(item->menu());
        QCOMPARE(item, item->menu()->menuAction());
        QVERIFY(MainMenuBar::Instance()->actions().contains(item));
        return;
    }
    QAction *parent = MainMenuBar::Instance()->FindItem(menu);
    QVERIFY(parent && parent->menu());
    QVERIFY(parent->menu()->actions().contains(item));

    // Every item inside a menu, separators included, must be a DesktopMenuItem.
    auto *desktopItem = qobject_cast<DesktopMenuItem *>(item);
    QVERIFY(desktopItem);
    // The exact class comes from the meta-object, so a row fails if a base class is built where
    // the row names a subclass.
    QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
    QCOMPARE(desktopItem->AutoEnabled(), autoEnabled);
    QCOMPARE(int(item->menuRole()), role);
}

// Together with tree, this shows that the bar holds exactly the listed items and no others.
void tst_MainMenuBar::nothingElse()
{
    QCOMPARE(MainMenuBar::Instance()->AllItems().size(), mTreeRows);
}

// Instance returns the same object each time and is the registered application bar. WindowMenu and
// AppAbout find the same actions as a lookup by name, and an unknown name finds nothing.
void tst_MainMenuBar::oneInstance()
{
    MainMenuBar *first = MainMenuBar::Instance();
    QCOMPARE(MainMenuBar::Instance(), first);
    QCOMPARE(DesktopMenuBar::ApplicationMenuBar(), first);
    QCOMPARE(MainMenuBar::WindowMenu(), first->FindItem(QStringLiteral("WindowMenu")));
    QVERIFY(MainMenuBar::AppAbout());
    QCOMPARE(MainMenuBar::AppAbout()->objectName(), QStringLiteral("AppAbout"));
    QVERIFY(!first->FindItem(QStringLiteral("NoSuchItem")));
}

QTEST_MAIN(tst_MainMenuBar)
#include "tst_mainmenubar.moc"
