// SPDX-License-Identifier: Apache-2.0
// Items that send a standard action along the responder chain: how they find
// their place in the menu bar, how they enable themselves from the receiver's
// validation, and what choosing them sends. The receivers are small widgets
// of this file, focused in a real (offscreen) window.

#include "menus/CocoaMenuItem.h"
#include "menus/CocoaMenuItemRedo.h"
#include "menus/CocoaMenuItemSelectAll.h"
#include "menus/CocoaMenuItemUndo.h"
#include "menus/DesktopMenuBar.h"
#include "menus/MenuItemZoom.h"
#include "menus/NativeApplication.h"
#include "menus/NativeWindow.h"
#include "menus/ResponderChain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Answers undo: and redo:, and validates nothing.
class Responder : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Counts how often each selector reached this widget, so a test can tell whether the chain
    // stopped here or passed it by.
    int undos = 0;
    int redos = 0;
    // Starts non-null, so a later comparison with nullptr passes only after a call has stored a
    // null sender.
    QObject *lastSender = reinterpret_cast<QObject *>(1);
    Q_INVOKABLE void undo(QObject *sender) { ++undos; lastSender = sender; }
    Q_INVOKABLE void redo(QObject *sender) { ++redos; lastSender = sender; }
};

// Answers only the menu-item validation. It counts the questions and keeps the sender, which the
// enabling test compares with the item it refreshed.
class MenuValidator : public Responder
{
    Q_OBJECT
public:
    using Responder::Responder;
    bool allowMenu = true;
    int askedMenu = 0;
    QObject *askedWith = nullptr;
    Q_INVOKABLE bool validateMenuItem(QObject *sender) { ++askedMenu; askedWith = sender; return allowMenu; }
};

// Answers only the user-interface validation. BothValidator does not derive from it, so a
// qobject_cast to this class fails for BothValidator and UndoOwner.
class InterfaceValidator : public Responder
{
    Q_OBJECT
public:
    using Responder::Responder;
    bool allowInterface = true;
    int askedInterface = 0;
    Q_INVOKABLE bool validateUserInterfaceItem(QObject *) { ++askedInterface; return allowInterface; }
};

// Answers both validations. Its allowInterface and askedInterface are its own fields, not
// InterfaceValidator's, which is why the enabling test sets them through a separate cast.
class BothValidator : public MenuValidator
{
    Q_OBJECT
public:
    using MenuValidator::MenuValidator;
    bool allowInterface = true;
    int askedInterface = 0;
    Q_INVOKABLE bool validateUserInterfaceItem(QObject *) { ++askedInterface; return allowInterface; }
};

// Adds undoManager on top of both validations. The pointer stays null unless a test sets it, which
// lets the redo rule be driven through its null, cannot-redo and can-redo cases.
class UndoOwner : public BothValidator
{
    Q_OBJECT
public:
    using BothValidator::BothValidator;
    QUndoStack *stack = nullptr;
    Q_INVOKABLE QUndoStack *undoManager() { return stack; }
};

// Implements every hook so each rule can be driven from the test.
class ProbeItem : public CocoaMenuItem
{
    Q_OBJECT
public:
    using CocoaMenuItem::CocoaMenuItem;
    using CocoaMenuItem::GetNSMenu;
    using CocoaMenuItem::GetNSMenuItem;
    using CocoaMenuItem::GetParentOf;

    // undo: by default, the selector every Responder answers, so a probe reaches a receiver unless
    // a test changes it.
    QString selector = QStringLiteral("undo:");
    // What Event_Action returns. True means the hook handled the choice itself, and the choosing
    // test then expects nothing to be sent.
    bool actionAnswer = false;
    int actionCalls = 0;
    QObject *target = nullptr;
    int enableMenuCalls = 0;
    // Non-null start, so comparing it with nullptr proves the hook was called and given no
    // receiver, rather than never called.
    QObject *enableMenuReceiver = reinterpret_cast<QObject *>(1);
    // The item's enabled state at the moment the hook ran, which shows whether the validation
    // rules had already decided it.
    bool enabledWhenHookRan = false;

protected:
    // Counted on every choice, including those that send nothing, so the test can see that the
    // hook runs before the selector and receiver are looked at.
    bool Event_Action() override { ++actionCalls; return actionAnswer; }
    QString Event_ActionSelectorName() const override { return selector; }
    // A non-null result replaces the chain: the choosing test expects the focused receiver to get
    // nothing when this names another object.
    QObject *Event_Target(QAction *) override { return target; }
    void Event_EnableMenu(QObject *receiver) override
    {
        ++enableMenuCalls;
        enableMenuReceiver = receiver;
        enabledWhenHookRan = isEnabled();
    }
};

// A command with no effect. It exists only so the undo stack can hold something that is undone and
// can then be redone.
class Undoable : public QUndoCommand
{
public:
    void undo() override {}
    void redo() override {}
};

// Which receiver MakeFocused builds. Nothing is a plain QWidget that answers no selector, and
// Neither is a Responder with no validation method.
enum class Kind { Nothing, Neither, MenuOnly, InterfaceOnly, Both, WithUndoManager };
// What UndoOwner's undoManager gives: null, an empty stack, or a stack holding one undone command.
enum class Manager { Null, CannotRedo, CanRedo };

class tst_CocoaMenuItem : public QObject
{
    Q_OBJECT

private:
    // A window with one focused widget, and a menu bar with an Edit menu that
    // the application shows.
    std::unique_ptr<QWidget> mWindow;
    // Owned by the test rather than the window, and registered as the application's menu bar in
    // init.
    std::unique_ptr<DesktopMenuBar> mBar;
    QMenu *mEdit = nullptr;

    // Parents the item to the Edit menu and adds it there, so the item sits in the registered bar
    // where the static lookups can find it.
    template <class Item>
    Item *AddToEdit(const QString &text)
    {
        auto *item = new Item(mEdit);
        item->SetText(text);
        mEdit->addAction(item);
        return item;
    }
    void Focus(QWidget *widget);
    QWidget *MakeFocused(Kind kind);

private Q_SLOTS:
    void init();
    void cleanup();

    void lookupOfTheBarAndItsMenus();
    void titles_data();
    void titles();

    void enabling_data();
    void enabling();
    void enableMenuHookRunsLast_data();
    void enableMenuHookRunsLast();

    void choosing_data();
    void choosing();
    void triggeringSendsOnce();
    void itemOutsideTheMenuBar();

    void chainOrder();
    void windowAndApplicationCommands();
    void qtWidgetsAnswer();
};

// Each test gets a new window and bar. Registering the bar makes it the one the item lookups
// search and the one the shared application reports as its main menu.
void tst_CocoaMenuItem::init()
{
    mWindow = std::make_unique<QWidget>();
    mWindow->setLayout(new QVBoxLayout);
    mWindow->resize(300, 200);
    mBar = std::make_unique<DesktopMenuBar>();
    mEdit = mBar->AddMenu(QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    DesktopMenuBar::SetApplicationMenuBar(mBar.get());
}

// The registration is cleared before the bar is destroyed, so the application's menu bar is never
// left pointing at a deleted bar.
void tst_CocoaMenuItem::cleanup()
{
    DesktopMenuBar::SetApplicationMenuBar(nullptr);
    mBar.reset();
    mWindow.reset();
}

// Shows and activates the window and focuses the widget, then waits until Qt reports it as the
// focus widget, since activation and focus may arrive later through the event loop.
void tst_CocoaMenuItem::Focus(QWidget *widget)
{
    // A parentless widget joins the window's layout, which reparents it so the window deletes it
    // at cleanup. A widget already in a tree, or the window itself, stays where it is.
    if (widget->parentWidget() == nullptr && widget != mWindow.get())
        mWindow->layout()->addWidget(widget);
    // Gives every kind of receiver, including a plain QWidget, a policy that accepts focus.
    widget->setFocusPolicy(Qt::StrongFocus);
    mWindow->show();
    QApplication::setActiveWindow(mWindow.get());
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// The widget is created without a parent; Focus puts it into the window, which then owns it.
QWidget *tst_CocoaMenuItem::MakeFocused(Kind kind)
{
    QWidget *widget = nullptr;
    switch (kind) {
    case Kind::Nothing: widget = new QWidget; break;
    case Kind::Neither: widget = new Responder; break;
    case Kind::MenuOnly: widget = new MenuValidator; break;
    case Kind::InterfaceOnly: widget = new InterfaceValidator; break;
    case Kind::Both: widget = new BothValidator; break;
    case Kind::WithUndoManager: widget = new UndoOwner; break;
    }
    Focus(widget);
    return widget;
}

// Walks the lookups from the bar down: the bar has no parent and is its own native menu, a menu's
// action has the bar as parent and opens its QMenu, and a plain item has the menu's action as
// parent and opens nothing.
void tst_CocoaMenuItem::lookupOfTheBarAndItsMenus()
{
    ProbeItem *item = AddToEdit<ProbeItem>(QStringLiteral("Item"));
    QAction *editMenu = mEdit->menuAction();

    QVERIFY(!ProbeItem::GetParentOf(mBar.get()));
    QCOMPARE(ProbeItem::GetNSMenu(mBar.get()), mBar.get());
    // The registered bar is also what the shared application gives as its main menu.
    QCOMPARE(ProbeItem::GetNSMenu(mBar.get()), NativeApplication::sharedApplication()->mainMenu());

    QCOMPARE(ProbeItem::GetParentOf(editMenu), mBar.get());
    QCOMPARE(ProbeItem::GetNSMenu(editMenu), mEdit);
    QCOMPARE(ProbeItem::GetNSMenuItem(editMenu), editMenu);

    QCOMPARE(ProbeItem::GetParentOf(item), editMenu);
    QCOMPARE(ProbeItem::GetNSMenuItem(item), item);
    QVERIFY(!ProbeItem::GetNSMenu(item)); // an item opens no menu

    // Nothing is found without the application's menu bar, nor for nothing.
    QVERIFY(!ProbeItem::GetParentOf(nullptr));
    QVERIFY(!ProbeItem::GetNSMenu(nullptr));
    // Once the bar is unregistered, the item is still in the Edit menu but has neither parent nor
    // native item, so the lookups go through the application's bar and not through the item's
    // QObject parent alone.
    DesktopMenuBar::SetApplicationMenuBar(nullptr);
    QVERIFY(!ProbeItem::GetParentOf(item));
    QVERIFY(!ProbeItem::GetNSMenuItem(item));

    // A menu bar that is not the application's has no native menu.
    DesktopMenuBar other;
    QVERIFY(!ProbeItem::GetNSMenu(&other));
}

// Each row fills a submenu with items whose titles clash once mnemonic ampersands are ignored. The
// searched index is the later item, where a clash would make a lookup return the earlier one.
void tst_CocoaMenuItem::titles_data()
{
    QTest::addColumn<QStringList>("texts");    // the items of a submenu of Edit
    QTest::addColumn<int>("searched");         // the item looked up

    // Whatever the titles, an item is shown by itself: a second item of the
    // same title must not act through the first.
    QTest::newRow("leading ampersand") << QStringList{"&Undo"} << 0;
    // Without its ampersands, the second title reads the same as the first.
    QTest::newRow("two ampersands") << QStringList{"Save As", "&Save &As"} << 1;
    // In Qt, a doubled ampersand is a literal ampersand, not a mnemonic marker.
    QTest::newRow("escaped ampersand") << QStringList{"R&&D"} << 0;
    QTest::newRow("duplicate title") << QStringList{"Same", "Same"} << 1;
    QTest::newRow("same title once with ampersand") << QStringList{"&Copy", "Copy"} << 1;
}

void tst_CocoaMenuItem::titles()
{
    QFETCH(QStringList, texts);
    QFETCH(int, searched);

    // One level deeper than the Edit menu, so the search walks the whole way.
    QMenu *sub = mEdit->addMenu(QStringLiteral("&Sub"));
    // These are plain QActions, not CocoaMenuItems; the lookups are static and accept any action.
    QList<QAction *> items;
    for (const QString &text : std::as_const(texts))
        items.append(sub->addAction(text));

    // The item's parent is the submenu's own action, one level below Edit.
    QCOMPARE(ProbeItem::GetParentOf(items.at(searched)), sub->menuAction());
    QCOMPARE(ProbeItem::GetNSMenu(sub->menuAction()), sub);
    QCOMPARE(ProbeItem::GetNSMenuItem(items.at(searched)), items.at(searched));
}

// Each row gives the receiver kind, what each validation answers, the undo manager, which item is
// used, and the enabled state expected after the refresh.
void tst_CocoaMenuItem::enabling_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("allowMenu");
    QTest::addColumn<bool>("allowInterface");
    QTest::addColumn<Manager>("manager");
    QTest::addColumn<bool>("redo"); // else undo
    QTest::addColumn<bool>("enabled");

    const Manager none = Manager::Null;
    QTest::newRow("no receiver: undo") << Kind::Nothing << true << true << none << false << false;
    QTest::newRow("no receiver: redo") << Kind::Nothing << true << true << none << true << false;
    // A receiver that answers the selector but has no validation method enables the item by
    // default.
    QTest::newRow("neither validation method") << Kind::Neither << false << false << none << false << true;
    QTest::newRow("menu check allows") << Kind::MenuOnly << true << false << none << false << true;
    // With only the menu check present, its refusal decides. The true interface answer belongs to
    // no method and is ignored.
    QTest::newRow("menu check refuses") << Kind::MenuOnly << false << true << none << false << false;
    QTest::newRow("interface check allows") << Kind::InterfaceOnly << false << true << none << false << true;
    QTest::newRow("interface check refuses") << Kind::InterfaceOnly << true << false << none << false << false;
    // When both checks exist, it is enough for one of them to allow.
    QTest::newRow("both: only the menu check allows") << Kind::Both << true << false << none << false << true;
    QTest::newRow("both: only the interface check allows") << Kind::Both << false << true << none << false << true;
    QTest::newRow("both refuse") << Kind::Both << false << false << none << false << false;
    // Redo needs an undo manager. BothValidator has none, so redo stays disabled even though both
    // checks allow.
    QTest::newRow("redo without undo manager") << Kind::Both << true << true << none << true << false;
    QTest::newRow("redo: undo manager answers null") << Kind::WithUndoManager << true << true << Manager::Null << true << false;
    QTest::newRow("redo: undo manager cannot redo") << Kind::WithUndoManager << true << true << Manager::CannotRedo << true << false;
    QTest::newRow("redo: undo manager can redo") << Kind::WithUndoManager << true << true << Manager::CanRedo << true << true;
    // The stack is empty here, yet undo is enabled, because only redo consults the undo manager.
    QTest::newRow("undo has no undo-manager rule") << Kind::WithUndoManager << true << true << Manager::CannotRedo << false << true;
}

void tst_CocoaMenuItem::enabling()
{
    QFETCH(Kind, kind);
    QFETCH(bool, allowMenu);
    QFETCH(bool, allowInterface);
    QFETCH(Manager, manager);
    QFETCH(bool, redo);
    QFETCH(bool, enabled);

    QWidget *receiver = MakeFocused(kind);
    // The cast also matches BothValidator and UndoOwner, which derive from MenuValidator.
    if (auto *menuCheck = qobject_cast<MenuValidator *>(receiver))
        menuCheck->allowMenu = allowMenu;
    if (auto *interfaceCheck = qobject_cast<InterfaceValidator *>(receiver))
        interfaceCheck->allowInterface = allowInterface;
    // Needed because BothValidator's interface fields are separate from InterfaceValidator's;
    // UndoOwner inherits them.
    if (auto *both = qobject_cast<BothValidator *>(receiver))
        both->allowInterface = allowInterface;
    QUndoStack stack;
    if (auto *owner = qobject_cast<UndoOwner *>(receiver)) {
        // For Manager::Null the owner keeps its null pointer, so undoManager answers null.
        if (manager != Manager::Null)
            owner->stack = &stack;
        // push runs the command's redo, then undo moves the index back, so the stack ends with
        // canRedo() true. Left untouched, the stack stays empty and cannot redo.
        if (manager == Manager::CanRedo) {
            stack.push(new Undoable);
            stack.undo();
        }
    }

    // The static_cast gives both branches of the conditional the same type.
    CocoaMenuItem *item = redo ? static_cast<CocoaMenuItem *>(AddToEdit<CocoaMenuItemRedo>(QStringLiteral("Redo")))
                               : AddToEdit<CocoaMenuItemUndo>(QStringLiteral("&Undo"));
    // Start from the opposite state, so the rule must set it.
    item->setEnabled(!enabled);
    // Runs the enabling rules against the focused receiver.
    item->Event_MenuBarSelected();
    QCOMPARE(item->isEnabled(), enabled);

    // Both checks are asked when both exist, each with the native item.
    if (auto *both = qobject_cast<BothValidator *>(receiver)) {
        // Each check is asked exactly once, even in rows where the menu check already allows. So
        // the item asks both checks instead of stopping at the first answer, and it does so for
        // UndoOwner too.
        QCOMPARE(both->askedMenu, 1);
        QCOMPARE(both->askedInterface, 1);
        QCOMPARE(both->askedWith, item);
    }
}

// With a Responder focused, the item is already enabled when the hook runs, because there is no
// validation method to refuse. With a plain QWidget, nothing answers undo: and the item is already
// disabled.
void tst_CocoaMenuItem::enableMenuHookRunsLast_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("enabledBeforeHook");
    QTest::newRow("with a receiver") << Kind::Neither << true;
    QTest::newRow("without a receiver") << Kind::Nothing << false;
}

void tst_CocoaMenuItem::enableMenuHookRunsLast()
{
    QFETCH(Kind, kind);
    QFETCH(bool, enabledBeforeHook);

    QWidget *receiver = MakeFocused(kind);
    ProbeItem *item = AddToEdit<ProbeItem>(QStringLiteral("Probe"));
    item->Event_MenuBarSelected();
    QCOMPARE(item->enableMenuCalls, 1);
    // The hook gets the focused widget as its receiver, or null when the focused widget answers no
    // selector, even though a chain exists.
    QCOMPARE(item->enableMenuReceiver, kind == Kind::Nothing ? nullptr : receiver);
    // Matching the rule's outcome shows that the hook runs after the enabled state is set.
    QCOMPARE(item->enabledWhenHookRan, enabledBeforeHook);
}

// Each row gives the focused kind, the probe's selector and hook answer, the result of choosing,
// and how many undo: calls reach the focused widget and the outside target.
void tst_CocoaMenuItem::choosing_data()
{
    QTest::addColumn<Kind>("focused");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("actionAnswer");
    QTest::addColumn<bool>("useTarget");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("focusedReceives");
    QTest::addColumn<int>("targetReceives");

    QTest::newRow("sent along the chain") << Kind::Neither << "undo:" << false << false << true << 1 << 0;
    // A plain QWidget answers no undo:, so nothing is sent and choosing reports false.
    QTest::newRow("no object receives") << Kind::Nothing << "undo:" << false << false << false << 0 << 0;
    // The hook's true answer stops the sending, and the result is false, as in the other rows
    // where no action goes out.
    QTest::newRow("Action hook handles it: nothing sent") << Kind::Neither << "undo:" << true << false << false << 0 << 0;
    // The named target lies outside the chain and the focused receiver gets nothing, so a target
    // replaces the chain search instead of preceding it.
    QTest::newRow("Target hook names the receiver") << Kind::Neither << "undo:" << false << true << true << 0 << 1;
    // An empty selector sends nothing, even though the focused receiver would answer undo:.
    QTest::newRow("no selector") << Kind::Neither << "" << false << false << false << 0 << 0;
}

void tst_CocoaMenuItem::choosing()
{
    QFETCH(Kind, focused);
    QFETCH(QString, selector);
    QFETCH(bool, actionAnswer);
    QFETCH(bool, useTarget);
    QFETCH(bool, answer);
    QFETCH(int, focusedReceives);
    QFETCH(int, targetReceives);

    // Null for Kind::Nothing, which is a plain QWidget; hence the guard before its count is read.
    auto *receiver = qobject_cast<Responder *>(MakeFocused(focused));
    Responder target; // outside every chain
    ProbeItem *item = AddToEdit<ProbeItem>(QStringLiteral("Probe"));
    item->selector = selector;
    item->actionAnswer = actionAnswer;
    item->target = useTarget ? &target : nullptr;

    QCOMPARE(item->Event_MenuItemSelected(), answer);
    // The hook is called once in every row, also with no selector or no receiver, so it runs
    // before either of them is looked at.
    QCOMPARE(item->actionCalls, 1);
    if (receiver)
        QCOMPARE(receiver->undos, focusedReceives);
    QCOMPARE(target.undos, targetReceives);
    // The sender a receiver sees is the item itself.
    if (focusedReceives)
        QCOMPARE(receiver->lastSender, item);

    // An item that names no selector can never be enabled.
    item->Event_MenuBarSelected();
    if (selector.isEmpty())
        QVERIFY(!item->isEnabled());
}

void tst_CocoaMenuItem::triggeringSendsOnce()
{
    auto *receiver = static_cast<Responder *>(MakeFocused(Kind::Neither));
    ProbeItem *item = AddToEdit<ProbeItem>(QStringLiteral("&Probe"));

    // Triggered as the menu or its shortcut does, after any number of menu
    // bar refreshes: one way in, so one action sent.
    mBar->Refresh();
    mBar->Refresh();
    item->trigger();
    QCOMPARE(receiver->undos, 1);
    QCOMPARE(receiver->lastSender, item);
    // The Action hook also ran only once, so the single trigger reached the item through one path.
    QCOMPARE(item->actionCalls, 1);
}

void tst_CocoaMenuItem::itemOutsideTheMenuBar()
{
    auto *receiver = static_cast<Responder *>(MakeFocused(Kind::Neither));
    // Never added to a menu, so every lookup gives null for it.
    ProbeItem loose;
    loose.SetText(QStringLiteral("Loose"));

    QVERIFY(!ProbeItem::GetParentOf(&loose));
    QVERIFY(!ProbeItem::GetNSMenu(&loose));
    QVERIFY(!ProbeItem::GetNSMenuItem(&loose));

    // Disabled first, so the refresh must turn it on: the focused Responder answers undo: and has
    // no validation method.
    loose.setEnabled(false);
    loose.Event_MenuBarSelected();
    QVERIFY(loose.isEnabled()); // the receiver still decides

    QVERIFY(loose.Event_MenuItemSelected());
    QCOMPARE(receiver->undos, 1);
    // The sender passed along is the item's native item, which is null for a loose item; the
    // non-null start of lastSender makes this comparison meaningful.
    QCOMPARE(receiver->lastSender, nullptr);
}

void tst_CocoaMenuItem::chainOrder()
{
    // The parent answers undo:, while the child is a plain QWidget that answers nothing.
    auto *parent = new Responder;
    auto *child = new QWidget(parent);
    parent->setLayout(new QVBoxLayout);
    parent->layout()->addWidget(child);
    // Focusing the parent first puts it into the window's layout. Focusing the child then only
    // moves the focus, since the child already has a parent.
    Focus(parent);
    Focus(child);

    // The chain runs from the focused widget up through its ancestors to the window, then to the
    // window's native object, and ends at the application.
    const QList<QObject *> expected{child, parent, mWindow.get(), NativeWindow::For(mWindow.get()),
                                    NativeApplication::sharedApplication()};
    QCOMPARE(ResponderChain::Chain(), expected);
    QCOMPARE(NativeWindow::For(mWindow.get()), NativeWindow::For(child)); // one per window

    // The child answers nothing, so its parent receives.
    QVERIFY(NativeApplication::sharedApplication()->sendAction("undo:", nullptr, nullptr));
    QCOMPARE(parent->undos, 1);
    // targetForAction names the same first object that answers.
    QCOMPARE(NativeApplication::sharedApplication()->targetForAction("undo:", nullptr, nullptr), parent);
    // A target that does not respond is no receiver; the chain is not asked.
    QVERIFY(!NativeApplication::sharedApplication()->targetForAction("undo:", child, nullptr));
}

void tst_CocoaMenuItem::windowAndApplicationCommands()
{
    // Focus keeps the window out of its own layout and focuses the window itself.
    Focus(mWindow.get());
    NativeApplication *app = NativeApplication::sharedApplication();
    MenuItemZoom *zoom = AddToEdit<MenuItemZoom>(QStringLiteral("Zoom"));

    // arrangeInFront: is answered by the application, the last object in the chain.
    QCOMPARE(app->targetForAction("arrangeInFront:", nullptr, nullptr), app);
    QVERIFY(app->sendAction("arrangeInFront:", nullptr, nullptr));

    // The window is resizable, so the refresh enables Zoom.
    mBar->Refresh();
    QVERIFY(zoom->isEnabled());
    // performZoom: toggles: the first call maximizes and the second restores. QTRY waits because
    // window state changes may apply later through the event loop.
    QVERIFY(app->sendAction("performZoom:", nullptr, zoom));
    QTRY_VERIFY(mWindow->isMaximized());
    QVERIFY(app->sendAction("performZoom:", nullptr, zoom));
    QTRY_VERIFY(!mWindow->isMaximized());

    // A window of fixed size cannot zoom.
    mWindow->setFixedSize(300, 200);
    mBar->Refresh();
    QVERIFY(!zoom->isEnabled());

    // performClose: only hides the window; the test still owns it and deletes it in cleanup.
    QVERIFY(app->sendAction("performClose:", nullptr, nullptr));
    QVERIFY(!mWindow->isVisible());
}

// Checks the selectors that real Qt widgets answer, with no test receiver involved.
void tst_CocoaMenuItem::qtWidgetsAnswer()
{
    CocoaMenuItemUndo *undo = AddToEdit<CocoaMenuItemUndo>(QStringLiteral("&Undo"));
    CocoaMenuItemRedo *redo = AddToEdit<CocoaMenuItemRedo>(QStringLiteral("Redo"));
    CocoaMenuItemSelectAll *selectAll = AddToEdit<CocoaMenuItemSelectAll>(QStringLiteral("Select All"));

    auto *field = new QLineEdit(QStringLiteral("some text"));
    Focus(field);
    mBar->Refresh();
    // The line edit answers undo:, so Undo is enabled.
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled()); // a line edit has no undo manager
    QVERIFY(selectAll->isEnabled());
    // Deselecting first means a full selection afterwards can only come from Select All.
    field->deselect();
    selectAll->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("some text"));

    // Three rows by two columns, so selecting every cell gives six indexes.
    QStandardItemModel model(3, 2);
    auto *table = new QTableView;
    table->setModel(&model);
    Focus(table);
    mBar->Refresh();
    // A table view answers no undo:, so Undo turns off when the focus moves to it.
    QVERIFY(!undo->isEnabled());
    QVERIFY(selectAll->isEnabled());
    selectAll->trigger();
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), 6);

    // A list that selects one row at most would do nothing with Select All.
    table->clearSelection();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    mBar->Refresh();
    QVERIFY(!selectAll->isEnabled());
    QVERIFY(!selectAll->Event_MenuItemSelected());
    // The selection was cleared before the refresh, so this empty result shows that choosing the
    // disabled item selected nothing.
    QVERIFY(table->selectionModel()->selectedIndexes().isEmpty());
}

QTEST_MAIN(tst_CocoaMenuItem)
#include "tst_cocoamenuitem.moc"
