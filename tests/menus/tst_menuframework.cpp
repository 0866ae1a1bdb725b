// SPDX-License-Identifier: Apache-2.0
// The menu bar's own behaviour under the items: handlers bound by name in
// the application or a window, auto-enabling, the refresh before menus show,
// on focus changes and before shortcuts, the standard edit items and Quit.

#include "menus/DesktopMenuBar.h"
#include "menus/DesktopMenuItem.h"
#include "menus/DesktopQuitMenuItem.h"
#include "menus/MenuHandlers.h"
#include "menus/ResponderChain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

// Counts the refreshes it sees and notes its enabled state at that time.
class CountingItem : public DesktopMenuItem
{
    Q_OBJECT
public:
    using DesktopMenuItem::DesktopMenuItem;
    // How many times the bar's refresh has told this item.
    int selections = 0;
    bool enabledWhenSelected = false;
    // Notes the enabled state at that moment, which shows whether auto-enabling had already run.
    void MenuBarSelected() override
    {
        ++selections;
        enabledWhenSelected = isEnabled();
    }
};

// Logs each close request it sees. When refuse is set, it ignores the event so the window stays
// open.
class RecordingWindow : public QWidget
{
    Q_OBJECT
public:
    // The log is not owned and must outlive the window.
    RecordingWindow(QStringList *log, const QString &name)
        : mLog(log), mName(name) {}
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuse) {
            mLog->append(mName + QStringLiteral(" refused"));
            event->ignore();
            return;
        }
        mLog->append(mName + QStringLiteral(" closed"));
        event->accept();
    }

private:
    QStringList *mLog;
    QString mName;
};

// None binds no handler; the other two bind one that answers true or false.
enum class Handler { None, AnswersTrue, AnswersFalse };
enum class Field { LineEdit, Password, ReadOnly, TextEdit, Button };

class tst_MenuFramework : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QMainWindow> mWindow;
    DesktopMenuBar *mBar = nullptr; // owned by the window
    QMenu *mMenu = nullptr;

    // The name is both the handler key and the visible text. A standard name such as EditCut also
    // selects the auto-enabling rule.
    DesktopMenuItem *AddItem(const QString &name, const QString &shortcut = {}, bool autoEnabled = true)
    {
        auto *item = new DesktopMenuItem;
        item->SetName(name);
        item->SetAutoEnabled(autoEnabled);
        item->SetText(name);
        item->SetShortcut(shortcut);
        // Every item goes into the Edit menu made in init.
        mBar->AddItem(QStringLiteral("EditMenu"), item);
        return item;
    }
    // Shows and activates the window, then waits for the focus, since it may arrive later through
    // the event loop. With null focus, only the activation happens.
    void Activate(QWidget *focus)
    {
        mWindow->show();
        QApplication::setActiveWindow(mWindow.get());
        if (focus) {
            focus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focus);
        }
    }

private Q_SLOTS:
    void init();
    void cleanup();

    void handlers_data();
    void handlers();
    void withoutActivationTheMenuBarsWindowActs();
    void bindingGoesWithItsScope();
    void autoEnabling_data();
    void autoEnabling();
    void itemsNotAutoEnabledAreLeftAlone();
    void editItemActsInTheFocusedField();
    void refreshBeforeMenusAndOnFocusChange();
    void shortcutActsOnAFreshState();
    void shortcutWords_data();
    void shortcutWords();
    void quitClosesWindowsFirst();
};

// The window owns the bar through setMenuBar. The clipboard is cleared so that paste rows start
// empty unless they fill it.
void tst_MenuFramework::init()
{
    mWindow = std::make_unique<QMainWindow>();
    mBar = new DesktopMenuBar;
    mWindow->setMenuBar(mBar);
    mMenu = mBar->AddMenu(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    mWindow->setCentralWidget(new QWidget);
    mWindow->resize(400, 300);
    QGuiApplication::clipboard()->clear();
}

// Resetting the window also deletes the bar, so the bar pointer is cleared.
void tst_MenuFramework::cleanup()
{
    mWindow.reset();
    mBar = nullptr;
}

// Each row gives which handler each scope binds, whether the window is active, which handlers ran
// and in what order, and what Choose returns.
void tst_MenuFramework::handlers_data()
{
    QTest::addColumn<Handler>("window");
    QTest::addColumn<Handler>("application");
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<QStringList>("ran");
    QTest::addColumn<bool>("handled");

    const Handler none = Handler::None, yes = Handler::AnswersTrue, no = Handler::AnswersFalse;
    // The window's handler answers true, so the application's handler is never asked.
    QTest::newRow("window's handler first") << yes << yes << true << QStringList{"window"} << true;
    // An answer of false passes the choice on to the application's handler.
    QTest::newRow("window declines, application's runs") << no << yes << true << QStringList{"window", "application"} << true;
    QTest::newRow("only the application's") << none << yes << true << QStringList{"application"} << true;
    // An inactive window's handler is skipped.
    QTest::newRow("inactive window is out of reach") << yes << yes << false << QStringList{"application"} << true;
    // Nothing is reachable, so nothing runs and the choice is not handled.
    QTest::newRow("only an inactive window's") << yes << none << false << QStringList{} << false;
    QTest::newRow("nothing bound") << none << none << true << QStringList{} << false;
}

void tst_MenuFramework::handlers()
{
    QFETCH(Handler, window);
    QFETCH(Handler, application);
    QFETCH(bool, windowActive);
    QFETCH(QStringList, ran);
    QFETCH(bool, handled);

    // A name of its own per row: the application scope outlives the rows.
    const QString name = QStringLiteral("Item %1").arg(QString::fromUtf8(QTest::currentDataTag()));
    DesktopMenuItem *item = AddItem(name);
    QStringList log;
    // Binds only for a Handler other than None. Each handler logs its label and answers as the row
    // says.
    auto bind = [&log, &name](QObject *scope, Handler handler, const QString &label) {
        if (handler != Handler::None)
            MenuHandlers::AddMenuHandler(scope, name, [&log, handler, label] {
                log.append(label);
                return handler == Handler::AnswersTrue;
            });
    };
    bind(mWindow.get(), window, QStringLiteral("window"));
    bind(qApp, application, QStringLiteral("application"));

    mWindow->show();
    // Null leaves no window active.
    QApplication::setActiveWindow(windowActive ? mWindow.get() : nullptr);

    // Enabled exactly while choosing it would reach a handler.
    mBar->Refresh();
    // The item is enabled whenever a reachable handler exists, even one that will answer false.
    QCOMPARE(item->isEnabled(), !ran.isEmpty());
    // Choose returns true only when some handler answered true.
    QCOMPARE(item->Choose(), handled);
    QCOMPARE(log, ran);
}

void tst_MenuFramework::withoutActivationTheMenuBarsWindowActs()
{
    // As under a bare X server: the window shows but is never activated.
    auto *edit = new QLineEdit(mWindow->centralWidget());
    edit->setFocus();
    mWindow->show();
    QApplication::setActiveWindow(nullptr);
    // Nothing is active, so there is no key window yet.
    QVERIFY(!ResponderChain::KeyWindow());

    // Registering the bar as the application's makes its window the key window and the focused
    // field the first responder, without any activation.
    DesktopMenuBar::SetApplicationMenuBar(mBar);
    QCOMPARE(ResponderChain::KeyWindow(), mWindow.get());
    QCOMPARE(ResponderChain::FirstResponder(), edit);
    // Unregistered again, because the registration is global and would otherwise outlast this
    // test.
    DesktopMenuBar::SetApplicationMenuBar(nullptr);
}

void tst_MenuFramework::bindingGoesWithItsScope()
{
    auto window = std::make_unique<QWidget>();
    const QWidget *scope = window.get();
    MenuHandlers::AddMenuHandler(window.get(), QStringLiteral("Gone"), [] { return true; });
    QVERIFY(MenuHandlers::HasMenuHandler(scope, QStringLiteral("Gone")));
    // Destroying the scope object removes its bindings.
    window.reset();
    QVERIFY(!MenuHandlers::HasMenuHandler(scope, QStringLiteral("Gone")));
}

// Each row gives the item's name, the kind of focused widget, whether its text is selected, the
// clipboard text, and the expected enabled state.
void tst_MenuFramework::autoEnabling_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Field>("field");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("enabled");

    const Field line = Field::LineEdit;
    QTest::newRow("cut a selection") << "EditCut" << line << true << "" << true;
    QTest::newRow("cut without selection") << "EditCut" << line << false << "" << false;
    // A read-only field refuses Cut but still allows Copy.
    QTest::newRow("cut from a read-only field") << "EditCut" << Field::ReadOnly << true << "" << false;
    QTest::newRow("copy from a read-only field") << "EditCopy" << Field::ReadOnly << true << "" << true;
    // A password field allows no Copy, even with a selection.
    QTest::newRow("copy from a password field") << "EditCopy" << Field::Password << true << "" << false;
    QTest::newRow("paste text") << "EditPaste" << line << false << "pasted" << true;
    // init cleared the clipboard, so Paste has nothing to insert.
    QTest::newRow("paste with an empty clipboard") << "EditPaste" << line << false << "" << false;
    QTest::newRow("paste into a read-only field") << "EditPaste" << Field::ReadOnly << false << "pasted" << false;
    QTest::newRow("delete a selection") << "EditClear" << line << true << "" << true;
    QTest::newRow("delete in a text edit") << "EditClear" << Field::TextEdit << true << "" << true;
    // A button is not a text field, so Copy stays disabled whatever the clipboard holds.
    QTest::newRow("copy with no text field focused") << "EditCopy" << Field::Button << true << "x" << false;
    // A name with no standard action and no handler leaves the item disabled.
    QTest::newRow("no standard action behind the name") << "EditOther" << line << true << "x" << false;
}

void tst_MenuFramework::autoEnabling()
{
    QFETCH(QString, item);
    QFETCH(Field, field);
    QFETCH(bool, selection);
    QFETCH(QString, clipboard);
    QFETCH(bool, enabled);

    QWidget *focus = nullptr;
    if (field == Field::Button) {
        focus = new QPushButton(QStringLiteral("x"));
    } else if (field == Field::TextEdit) {
        auto *edit = new QTextEdit(QStringLiteral("some text"));
        if (selection)
            edit->selectAll();
        focus = edit;
    } else {
        auto *edit = new QLineEdit(QStringLiteral("some text"));
        edit->setReadOnly(field == Field::ReadOnly);
        if (field == Field::Password)
            edit->setEchoMode(QLineEdit::Password);
        if (selection)
            edit->selectAll();
        focus = edit;
    }
    // Parented before the window is shown, so the widget shows with it.
    focus->setParent(mWindow->centralWidget());
    // Set only when non-empty; otherwise the clipboard stays as init cleared it.
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    DesktopMenuItem *menuItem = AddItem(item);
    Activate(focus);

    // Starting from the opposite state makes the refresh do the work.
    menuItem->setEnabled(!enabled);
    mBar->Refresh();
    QCOMPARE(menuItem->isEnabled(), enabled);
}

void tst_MenuFramework::itemsNotAutoEnabledAreLeftAlone()
{
    DesktopMenuItem *item = AddItem(QStringLiteral("EditCopy"), {}, false);
    auto *edit = new QLineEdit(QStringLiteral("text"), mWindow->centralWidget());
    edit->selectAll();
    Activate(edit);
    // Both states survive the refresh, even with a selection that would enable an auto-enabled
    // Copy.
    for (const bool state : {false, true}) {
        item->setEnabled(state);
        mBar->Refresh();
        QCOMPARE(item->isEnabled(), state);
    }
}

void tst_MenuFramework::editItemActsInTheFocusedField()
{
    DesktopMenuItem *cut = AddItem(QStringLiteral("EditCut"));
    DesktopMenuItem *paste = AddItem(QStringLiteral("EditPaste"));
    auto *edit = new QLineEdit(QStringLiteral("abc"), mWindow->centralWidget());
    Activate(edit);
    // Selects "ab" out of "abc".
    edit->setSelection(0, 2);

    // Cut removes "ab", leaving "c" with the cursor at its start, and puts "ab" on the clipboard.
    // Pasting there inserts "ab" before "c", which gives "abc" again.
    QVERIFY(cut->Choose());
    QCOMPARE(edit->text(), QStringLiteral("c"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
    QVERIFY(paste->Choose());
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

void tst_MenuFramework::refreshBeforeMenusAndOnFocusChange()
{
    auto *item = new CountingItem;
    item->SetName(QStringLiteral("Counted"));
    mBar->AddItem(QStringLiteral("EditMenu"), item);
    // A bound handler means that the refresh enables the item.
    MenuHandlers::AddMenuHandler(mWindow.get(), QStringLiteral("Counted"), [] { return true; });
    auto *first = new QLineEdit(mWindow->centralWidget());
    auto *second = new QLineEdit(mWindow->centralWidget());
    Activate(first);
    QSignalSpy selected(mBar, &DesktopMenuBar::MenuBarSelected);

    // The auto-enabling has run when an item hears of the refresh.
    item->selections = 0;
    // Disabled beforehand, so an enabled state seen at notification time proves that auto-enabling
    // ran before the notification.
    item->setEnabled(false);
    // Opening the menu triggers at least one refresh. The item hears each one, so its count equals
    // the signal count.
    mMenu->popup(QPoint(10, 10));
    QTRY_VERIFY(mMenu->isVisible());
    QVERIFY(selected.count() >= 1);
    QCOMPARE(item->selections, selected.count());
    QVERIFY(item->enabledWhenSelected);

    // While the menu is open it may hold the focus itself; the window behind
    // it, and its focused field, are still the ones the items act on.
    mBar->Refresh();
    QVERIFY(item->enabledWhenSelected);
    QCOMPARE(ResponderChain::FirstResponder(), first);
    QCOMPARE(ResponderChain::KeyWindow(), mWindow.get());
    mMenu->hide();

    const int before = selected.count();
    // Moving the focus to the second field must trigger another refresh.
    second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), second);
    QVERIFY(selected.count() > before);
}

void tst_MenuFramework::shortcutActsOnAFreshState()
{
    // Cmd means Ctrl here, so the key clicked below is Ctrl+J.
    DesktopMenuItem *item = AddItem(QStringLiteral("Fresh"), QStringLiteral("Cmd+J"));
    auto *edit = new QLineEdit(mWindow->centralWidget());
    Activate(edit);
    mBar->Refresh();
    QVERIFY(!item->isEnabled()); // nothing bound yet

    // Bound after the last refresh: the key must still reach it.
    int runs = 0;
    // Bound after the last refresh, while the item is still disabled; the key reaching the handler
    // shows that the item is refreshed before the shortcut is processed.
    MenuHandlers::AddMenuHandler(mWindow.get(), QStringLiteral("Fresh"), [&runs] { ++runs; return true; });
    QTest::keyClick(edit, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(runs, 1);
}

// Cmd maps to Ctrl and Option to Alt; an empty string gives an empty sequence.
void tst_MenuFramework::shortcutWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Cmd") << "Cmd+W" << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Cmd+Shift") << "Cmd+Shift+Z" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Cmd+Option") << "Cmd+Option+C" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C);
    QTest::newRow("none") << "" << QKeySequence();
}

void tst_MenuFramework::shortcutWords()
{
    QFETCH(QString, words);
    QFETCH(QKeySequence, keys);
    QCOMPARE(DesktopMenuItem::KeySequenceFromWords(words), keys);
}

void tst_MenuFramework::quitClosesWindowsFirst()
{
    // The fixture window is dropped so it plays no part in quitting.
    mWindow.reset();
    QStringList log;
    RecordingWindow first(&log, QStringLiteral("first"));
    RecordingWindow second(&log, QStringLiteral("second"));
    first.show();
    second.show();
    second.refuse = true;
    DesktopQuitMenuItem quit;
    // Logs the application's own closing, which must come last and only once.
    const auto connection = connect(qApp, &QCoreApplication::aboutToQuit, [&log] { log.append(QStringLiteral("quit")); });

    // The triggers run inside the event loop started below. The second comes 50 ms after the
    // first, refused one.
    QTimer::singleShot(0, [&] {
        quit.trigger(); // refused by the second window: the application stays
        QTimer::singleShot(50, [&] {
            log.append(QStringLiteral("still running"));
            second.refuse = false;
            quit.trigger();
        });
    });
    // Ends the loop with 1 if quitting never happens, so the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // exec returns 0 only when the quit went through.
    QCOMPARE(QApplication::exec(), 0);
    // The connection captures the log by reference, so it is removed before the log goes away.
    disconnect(connection);

    // The refusal kept the application running; then both windows closed
    // before the application's own closing.
    const qsizetype running = log.indexOf(QStringLiteral("still running"));
    // The refusal was logged before the application was seen still running, and the second window
    // closed only after that.
    QVERIFY(log.indexOf(QStringLiteral("second refused")) < running);
    QVERIFY(running < log.indexOf(QStringLiteral("second closed")));
    QVERIFY(log.contains(QStringLiteral("first closed")));
    QCOMPARE(log.last(), QStringLiteral("quit"));
    QCOMPARE(log.count(QStringLiteral("quit")), 1);
}

QTEST_MAIN(tst_MenuFramework)
#include "tst_menuframework.moc"
