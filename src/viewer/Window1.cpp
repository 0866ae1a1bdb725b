// SPDX-License-Identifier: Apache-2.0
#include "Window1.h"

#include "common/Localized.h"
#include "common/Messages.h"
#include "extraction/FileChangeWatcher.h"
#include "extraction/FontDocument.h"
#include "extraction/NameRecord.h"
#include "menus/LocalizedMenu.h"
#include "menus/MainMenuBar.h"
#include "menus/MenuHandlers.h"
#include "menus/ResponderChain.h"
#include "menus/StandardEditActions.h"
#include "placement/WindowEx.h"
#include "settings/Preferences.h"
#include "output/LineEscape.h"
#include "names/NameComparison.h"
#include "viewer/ComparisonBar.h"
#include "viewer/ComparisonModel.h"
#include "viewer/CountLine.h"
#include "viewer/EdgeLockLayout.h"
#include "viewer/ExportDialog.h"
#include "viewer/FindBar.h"
#include "viewer/FontOpenDialog.h"
#include "viewer/ListContextMenu.h"
#include "viewer/NameTableCheck.h"
#include "viewer/RecordDetails.h"
#include "viewer/myListBox.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

const QSize kDesignSize(650, 300);
// The list, and the list sharing its place with the find bar below it.
const QRect kListDesign(-1, 50, 652, 230);
const int kFindBarHeight = 30;
// Long enough that a usual read (a few milliseconds) never shows it.
const int kBusyCursorDelayMs = 250;
const int kMaximumSide = 32000;
// How long the count line says what became of the file before it counts
// fonts again.
const int kReloadedNoticeMs = 4000;
const int kNotOpenedNoticeMs = 10000;

// What the dropped items would open, in their order: a path for each file on
// this machine, and an empty one for an item that is no file here (a link),
// which opens nothing and so empties the window. Folders are no fonts and
// are left out: a drop of folders alone is refused.
QStringList DroppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (path.isEmpty() || !QFileInfo(path).isDir())
            paths.append(path);
    }
    return paths;
}

// How a path is named to the user: its last part, a folder's too.
QString ShortName(const QString &path)
{
    const QFileInfo info(path);
    return info.fileName().isEmpty() ? QDir(path).dirName() : info.fileName();
}

// Stored rectangles come from a file the user can edit: keep them within
// what a window system can take before they reach the window.
int ToCoordinate(qint64 value)
{
    return int(qBound(qint64(-QWIDGETSIZE_MAX), value, qint64(QWIDGETSIZE_MAX)));
}

int ToExtent(qint64 value)
{
    return int(qBound(qint64(0), value, qint64(QWIDGETSIZE_MAX)));
}

// Qt takes "[*]" in a window title for the place of its unsaved-changes
// mark and drops it; a file may well be named so, and its title must show
// the name as it stands.
QString LiteralTitle(QString title)
{
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// What assistive technology says of the controls; the list's headings and
// the checkbox's caption speak for themselves.
QString kFontPopupName()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFontPopupName"), QStringLiteral("Font"));
}

QString kFontPopupLabel()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFontPopupLabel"), QStringLiteral("%1: %2"));
}

QString kFontPopupDescription()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFontPopupDescription"),
                                         QStringLiteral("The font of the file whose name records are listed"));
}

QString kRecordListName()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kRecordListName"), QStringLiteral("Name records"));
}

// A menu title as running text: without its mnemonic, whether written "&Open"
// or, as Japanese titles are, "開く(&O)".
QString PlainMenuTitle(QString title)
{
    const qsizetype open = title.indexOf(QStringLiteral("(&"));
    if (open >= 0 && title.indexOf(QLatin1Char(')'), open) == open + 3)
        title.remove(open, 4);
    QString plain;
    plain.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == QLatin1Char('&') && i + 1 < title.size())
            ++i;
        plain.append(title.at(i));
    }
    return plain;
}

} // namespace

Window1 *Window1::Instance()
{
    static QPointer<Window1> instance;
    if (!instance)
        instance = new Window1;
    return instance;
}

Window1::Window1(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    mDocument = new FontDocument(this);
    // Check Name Table… compares the names with these; spot dumps them in
    // the same run, for less than a second run would cost.
    mDocument->setReadTables(true);
    connect(mDocument, &FontDocument::Finished, this, &Window1::ReadFinished);
    mOlderDocument = new FontDocument(this);
    connect(mOlderDocument, &FontDocument::Finished, this, &Window1::OlderReadFinished);
    mBusyDelay = new QTimer(this);
    mBusyDelay->setSingleShot(true);
    mBusyDelay->setInterval(kBusyCursorDelayMs);
    connect(mBusyDelay, &QTimer::timeout, this, [this] { SetBusy(true); });
    mWatcher = new FileChangeWatcher(this);
    connect(mWatcher, &FileChangeWatcher::Changed, this, &Window1::Reload);
    connect(mWatcher, &FileChangeWatcher::Gone, this, &Window1::FileGone);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Window1::~Window1()
{
    // Tearing the window down moves the focus and empties the list, and both
    // are reported: a half-destroyed window must not hear of them.
    disconnect(mListBox1, nullptr, this, nullptr);
    disconnect(mDocument, nullptr, this, nullptr);
    disconnect(mOlderDocument, nullptr, this, nullptr);
    disconnect(mWatcher, nullptr, this, nullptr);
    mDocument->cancel();
    mOlderDocument->cancel();
    // The menu bar is shared with the application and outlives this window.
    if (auto *bar = qobject_cast<MainMenuBar *>(menuWidget())) {
        disconnect(bar, nullptr, this, nullptr);
        bar->setParent(nullptr);
    }
}

void Window1::Layout()
{
    setMenuBar(MainMenuBar::Instance());
    setWindowTitle(QStringLiteral("Quorvane"));

    // The design size is that of the content below the menu bar; the
    // window's own minimum follows from it and the menu bar's height.
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    new EdgeLockLayout(kDesignSize, content);
    setCentralWidget(content);
    setMaximumSize(kMaximumSide, kMaximumSide);
    SetContentSize(kDesignSize.width(), kDesignSize.height());
}

void Window1::CreateControls()
{
    QWidget *content = centralWidget();
    auto *locks = static_cast<EdgeLockLayout *>(content->layout());
    const Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

    mListBox1 = new myListBox(content);
    mListBox1->setObjectName(QStringLiteral("ListBox1"));
    locks->addWidget(mListBox1, kListDesign, allEdges);
    ListBox1_Opening();

    mPopupMenu1 = new QComboBox(content);
    mPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    locks->addWidget(mPopupMenu1, QRect(16, 16, 350, 20), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    connect(mPopupMenu1, &QComboBox::currentIndexChanged, this, &Window1::PopupMenu1_SelectionChanged);

    // The design's black text is the framework's default text colour: the
    // palette's, which stays readable in a dark appearance. The label reaches
    // to 6 points before the checkbox, 25 more than designed, because the
    // desktop fonts here are wider and would cut "Includes 10 fonts" short.
    mLabel1 = new QLabel(QStringLiteral("Untitled"), content);
    mLabel1->setTextFormat(Qt::PlainText);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mCountLine = new CountLine(mLabel1, this);
    mCheckBoxDecodeUnicode = new QCheckBox(kDecodeUnicode(), content);
    mCheckBoxDecodeUnicode->setObjectName(QStringLiteral("CheckBoxDecodeUnicode"));
    mCheckBoxDecodeUnicode->setChecked(false);
    // A translation longer than the English text ("Unicode をデコード") would
    // run past the window's edge: the checkbox grows to the left instead, into
    // the label's spare room, which the shorter translated count leaves free.
    const int longer = qBound(0, mCheckBoxDecodeUnicode->sizeHint().width() - 134, 40);
    locks->addWidget(mLabel1, QRect(378, 16, 125 - longer, 20), Qt::TopEdge | Qt::RightEdge);
    locks->addWidget(mCheckBoxDecodeUnicode, QRect(509 - longer, 16, 134 + longer, 20),
                     Qt::TopEdge | Qt::RightEdge);
    connect(mCheckBoxDecodeUnicode, &QCheckBox::toggled, this, &Window1::CheckBoxDecodeUnicode_ValueChanged);

    // Centred in the list's empty area and passing clicks and drops through
    // to it. Painted text alone reaches no screen reader: the list, where the
    // focus starts, carries the same text as its description.
    mListHint = new QLabel(mListBox1->viewport());
    mListHint->setObjectName(QStringLiteral("ListHint"));
    mListHint->setTextFormat(Qt::PlainText);
    mListHint->setAlignment(Qt::AlignCenter);
    mListHint->setWordWrap(true);
    mListHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    mListHint->hide();
    auto *hintLayout = new QVBoxLayout(mListBox1->viewport());
    hintLayout->setContentsMargins(24, 12, 24, 12);
    hintLayout->addWidget(mListHint);

    // The label takes no focus, so the chain runs list, popup, checkbox.
    setTabOrder(mListBox1, mPopupMenu1);
    setTabOrder(mPopupMenu1, mCheckBoxDecodeUnicode);

    // A screen reader names the popup for what it chooses rather than by the
    // font it shows, and hears the number of fonts from its label.
    mPopupMenu1->setAccessibleName(kFontPopupName());
    mPopupMenu1->setAccessibleDescription(kFontPopupDescription());
    mLabel1->setBuddy(mPopupMenu1);
    NameFontPopup();
    mListBox1->setAccessibleName(kRecordListName());

    CreateFindBar();
    mComparisonBar = new ComparisonBar(content);
    locks->addWidget(mComparisonBar, QRect(0, kListDesign.bottom() + 1 - kFindBarHeight, kDesignSize.width(),
                                           kFindBarHeight),
                     Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(mComparisonBar->ChangesOnly(), &QCheckBox::toggled, mListBox1, &myListBox::SetChangesOnly);
    mNameCheck = new NameTableCheck(&dicNameTable, mListBox1, this);

    connect(mListBox1, &myListBox::CopyRequested, this, &Window1::_EditCopy_Action);
    connect(mListBox1, &myListBox::ContextMenuRequested, this, &Window1::ShowListContextMenu);
    connect(mListBox1, &myListBox::RecordChosen, this, &Window1::ShowRecordDetails);
    connect(mListBox1, &myListBox::SelectionChanged, this, &Window1::FollowRecordDetails);

    // A shortcut reaches the copy item without the menu being opened, so its
    // state follows the selection as well as the menu bar.
    connect(mListBox1, &myListBox::SelectionChanged, this, &Window1::MenuBarSelected);
    connect(MainMenuBar::Instance(), &MainMenuBar::MenuBarSelected, this, &Window1::MenuBarSelected);
}

void Window1::AddMenuHandlers()
{
    MenuHandlers::AddMenuHandler(this, QStringLiteral("WindowAdjustPosition"),
                                 [this] { return _WindowAdjustPosition_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("EditCopyNameValue"),
                                 [this] { return _EditCopyNameValue_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("EditCopy"),
                                 [this] { return _EditCopy_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("EditFind"),
                                 [this] { return _EditFind_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("FileCompare"), [this] { return _FileCompare_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("FileExport"), [this] { return _FileExport_Action(); });
    MenuHandlers::AddMenuHandler(this, QStringLiteral("EditCheckNameTable"),
                                 [this] { return _EditCheckNameTable_Action(); });
}

QAction *Window1::MenuItem(const QString &name) const
{
    return MainMenuBar::Instance()->FindItem(name);
}

int Window1::MenuBarHeight() const
{
    // As the main window's layout counts it: nothing for a global menu bar
    // outside the window.
    const QWidget *bar = menuWidget();
    if (!bar || bar->isHidden() || bar->isWindow())
        return 0;
    const int height = bar->heightForWidth(qMax(width(), bar->minimumWidth()));
    return height >= 0 ? height : bar->sizeHint().height();
}

qint64 Window1::Left() const
{
    return geometry().x();
}

qint64 Window1::Top() const
{
    return geometry().y();
}

qint64 Window1::Width() const
{
    return width();
}

qint64 Window1::Height() const
{
    return height() - MenuBarHeight();
}

void Window1::SetContentSize(int width, int height)
{
    resize(width, height + MenuBarHeight());
}

void Window1::showEvent(QShowEvent *event)
{
    if (!mOpened && !event->spontaneous()) {
        mOpened = true;
        Opening();
    }
    QMainWindow::showEvent(event);
}

void Window1::closeEvent(QCloseEvent *event)
{
    Closing();
    QMainWindow::closeEvent(event);
}

void Window1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized())
            Restored();
    }
    QMainWindow::changeEvent(event);
}

// Any drag that carries URLs is taken, not only local files: a dropped link
// empties the window like any other drop that yields no font, so what is
// shown never belongs to something other than the last thing dropped. A
// drag of folders alone is refused: the shown font stays.
void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Qt moves only a drag the enter event took: the folders were looked at
// once, there, not at every move of the mouse.
void Window1::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void Window1::dropEvent(QDropEvent *event)
{
    DropObject(event->mimeData());
    event->acceptProposedAction();
}

void Window1::Opening()
{
    setAcceptDrops(true);

    const QList<qint64> &ltwh = Preferences::pWindowLTWH;
    if (ltwh.size() >= 2) {
        // Placed by the window's own area, as Closing stored it: move() would
        // place the frame, which X11 has not yet drawn around the window.
        setGeometry(QRect(QPoint(ToCoordinate(ltwh.at(0)), ToCoordinate(ltwh.at(1))), size()));
        if (ltwh.size() == 4)
            SetContentSize(ToExtent(ltwh.at(2)), ToExtent(ltwh.at(3)));
    }
    WindowEx::AdjustWindow(this);
    Reset();
    mCheckBoxDecodeUnicode->setChecked(Preferences::pIsDecode);
}

void Window1::Closing()
{
    // A closed window waits for nothing: its spot ends with it.
    mDocument->cancel();
    mOlderDocument->cancel();
    SetBusy(false);

    // A zoomed or full-screen window keeps the rectangle it had before: that
    // is the one the user chose, and the next start has no zoom to undo.
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : QRect();
    QList<qint64> &ltwh = Preferences::pWindowLTWH;
    ltwh.resize(4);
    if (normal.isValid()) {
        ltwh[0] = normal.x();
        ltwh[1] = normal.y();
        ltwh[2] = normal.width();
        ltwh[3] = normal.height() - MenuBarHeight();
    } else {
        ltwh[0] = Left();
        ltwh[1] = Top();
        ltwh[2] = Width();
        ltwh[3] = Height();
    }
}

void Window1::Restored()
{
    WindowEx::AdjustWindow(this);
}

void Window1::DropObject(const QMimeData *data)
{
    const QStringList paths = DroppedPaths(data);
    // A drop that slipped past the drag's refusal changes nothing either.
    if (!paths.isEmpty())
        OpenFiles(paths);
}

void Window1::OpenFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    qsizetype chosen = 0;
    while (chosen < paths.size() && !paths.at(chosen).isEmpty() && QFileInfo(paths.at(chosen)).isDir())
        ++chosen;
    if (chosen == paths.size())
        chosen = 0;
    QStringList others;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i != chosen && !paths.at(i).isEmpty())
            others.append(ShortName(paths.at(i)));
    }
    OpenFile(paths.at(chosen));
    if (others.isEmpty())
        return;
    mNoticeAfterRead = kNotOpened(int(others.size()));
    mNoticeDetailsAfterRead = kNotOpenedDetails(others);
    // Nothing is read for a link: said at once.
    if (!mDocument->isReading()) {
        mCountLine->Notice(mNoticeAfterRead, mNoticeDetailsAfterRead, kNotOpenedNoticeMs);
        mNoticeAfterRead.clear();
    }
}

void Window1::OpenFile(const QString &path)
{
    Reset();
    dicNameTable.removeAll();
    mReloading = false;
    mNoticeAfterRead.clear();
    if (path.isEmpty()) {
        // Nothing to read, and what was being read no longer belongs here.
        mWatcher->Watch(QString());
        mDocument->cancel();
        SetBusy(false);
        return;
    }
    GetFontNames(QFileInfo(path).absoluteFilePath());
}

void Window1::GetFontNames(const QString &file)
{
    // Watched from before the read, so that a change while spot reads is
    // not missed.
    mWatcher->Watch(file);
    mDocument->read(file);
    SetListHint(kReading(QFileInfo(file).fileName()), QPalette::PlaceholderText);
    // Still busy from the read this one replaces: the cursor stays as it is.
    if (!mBusyDelay->isActive() && cursor().shape() != Qt::BusyCursor)
        mBusyDelay->start();
}

void Window1::ReadFinished(bool ok)
{
    SetBusy(false);
    if (mReloading) {
        ReloadFinished(ok);
        return;
    }
    dicNameTable = mDocument->table();
    if (ok)
        ShowInWindow(mDocument->filePath());
    else
        ShowReadFailure(mDocument->filePath(), mDocument->failure());
    if (!mNoticeAfterRead.isEmpty()) {
        mCountLine->Notice(mNoticeAfterRead, mNoticeDetailsAfterRead, kNotOpenedNoticeMs);
        mNoticeAfterRead.clear();
    }
}

void Window1::Reload()
{
    const QString file = mDocument->filePath();
    if (file.isEmpty() || file != mWatcher->FilePath())
        return;
    if (mDocument->isReading() && !mReloading) {
        // Changed while first being read: that read starts over.
        GetFontNames(file);
        return;
    }
    // The records stay in sight while spot reads: the list changes once,
    // when the new ones are there.
    mReloading = true;
    mWatcher->Watch(file);
    mDocument->read(file);
}

void Window1::ReloadFinished(bool ok)
{
    // What the user had chosen, as it stands now that the new records are
    // in: the font by its place in the file, the record by its four IDs.
    const int font = mPopupMenu1->currentIndex();
    QList<int> ids;
    if (const int row = mListBox1->SelectedRowIndex(); row >= 0) {
        for (int field = 0; field < 4; ++field)
            ids.append(mListBox1->RecordAt(row).id(field));
    }
    const QString file = mDocument->filePath();
    const int scrolled = mListBox1->verticalScrollBar()->value();
    const int sortColumn = mListBox1->SortColumn();
    const Qt::SortOrder sortOrder = mListBox1->SortOrder();
    // A newer build written over the file is compared again at once.
    const bool comparing = Comparing();

    Reset();
    // Emptying the list forgot the order; the font's records keep it.
    mListBox1->SortByColumn(sortColumn, sortOrder);
    dicNameTable = mDocument->table();
    if (!ok) {
        mReloading = false;
        ShowReadFailure(file, mDocument->failure());
        FollowRecordDetails();
        return;
    }
    mFontToShow = font < dicNameTable.count() ? qMax(font, 0) : 0;
    ShowInWindow(file);
    mFontToShow = 0;
    if (comparing)
        ResumeComparison();
    mListBox1->verticalScrollBar()->setValue(scrolled);
    if (!ids.isEmpty()) {
        for (int row = 0; row <= mListBox1->LastRowIndex(); ++row) {
            bool same = true;
            for (int field = 0; field < 4 && same; ++field)
                same = mListBox1->RecordAt(row).id(field) == ids.at(field);
            if (same) {
                mListBox1->SelectRecordAt(row);
                break;
            }
        }
    }
    mReloading = false;
    FollowRecordDetails();
    mCountLine->Notice(kReloaded(), kReloaded(), kReloadedNoticeMs);
}

void Window1::FileGone()
{
    // What was read stays: it is all there is left of the file.
    mCountLine->Notice(kGone(), kGoneDetails(mWatcher->FilePath()), 0);
}

void Window1::SetBusy(bool busy)
{
    mBusyDelay->stop();
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void Window1::ShowInWindow(const QString &file)
{
    mNameCheck->TableRead();
    {
        // Filling an empty popup selects its first row on the way; the
        // records are listed once, below, not once per added row.
        const QSignalBlocker blocker(mPopupMenu1);
        mPopupMenu1->addItems(dicNameTable.labels());
        mPopupMenu1->setCurrentIndex(mFontToShow);
    }
    mPopupMenu1->setEnabled(mPopupMenu1->count() > 0);
    // Check Name Table… has a font to check again, in a menu shown before
    // any other refresh too.
    MainMenuBar::Instance()->Refresh();
    PopupMenu1_SelectionChanged(mPopupMenu1->currentIndex());

    const int n = dicNameTable.count();
    mCountLine->SetCount(n == 1 ? kOneFont() : kIncludesFonts(n));
    NameFontPopup();
    SetListHint(QString(), QPalette::Text);
    SetProxyIcon(file);
}

void Window1::ShowReadFailure(const QString &file, const QString &reason)
{
    SetListHint(kCannotRead(QFileInfo(file).fileName(), reason), QPalette::Text);
}

void Window1::SetListHint(const QString &text, QPalette::ColorRole role)
{
    mListHint->setForegroundRole(role);
    mListHint->setText(text);
    mListHint->setVisible(!text.isEmpty());
    mListBox1->setAccessibleDescription(text);
}

void Window1::PopupMenu1_SelectionChanged(int index)
{
    // Emptying the popup leaves no chosen font, and nothing to show.
    if (index < 0)
        return;
    if (Comparing()) {
        ShowComparison();
        return;
    }

    // Another font of the same file is read in the order the user chose.
    const int sortColumn = mListBox1->SortColumn();
    const Qt::SortOrder sortOrder = mListBox1->SortOrder();
    mListBox1->RemoveAllRows();
    // Set while the list is empty, so that the records are put in order,
    // and their values made as the checkbox says, once, as they come.
    mListBox1->SortByColumn(sortColumn, sortOrder);
    RunDecode();
    const QList<NameRecord> &records = dicNameTable.font(index).records;
    mListBox1->AddRows(records);
    mNameCheck->CheckNameTable(index, records);
    MenuBarSelected();
}

bool Window1::_EditCheckNameTable_Action()
{
    mNameCheck->ShowProblemList();
    return true;
}

void Window1::RunDecode()
{
    mListBox1->SetDecode(Preferences::pIsDecode);
}

void Window1::CheckBoxDecodeUnicode_ValueChanged(bool checked)
{
    Preferences::pIsDecode = checked;
    RunDecode();
    // Values compare as shown: decoding can make or unmake a change.
    if (Comparing())
        ShowComparison();
}

void Window1::ListBox1_Opening()
{
    for (int column = 0; column <= 3; ++column)
        mListBox1->SetColumnAlignmentAt(column, Qt::AlignCenter);
}

void Window1::MenuBarSelected()
{
    if (QAction *item = FileCompare())
        item->setEnabled(!dicNameTable.isEmpty() && !mDocument->isReading());
    const bool selected = mListBox1->SelectedRowIndex() > -1;
    if (QAction *item = EditCopyNameValue())
        item->setEnabled(selected);
    if (QAction *item = FileExport())
        item->setEnabled(mPopupMenu1->currentIndex() >= 0 && !dicNameTable.isEmpty());
    // With no font shown there is no name table to check.
    if (QAction *item = MenuItem(QStringLiteral("EditCheckNameTable")); item && mPopupMenu1->count() == 0)
        item->setEnabled(false);
    // Copy copies a record only from the list; elsewhere it is the focused
    // field's own copy, or nothing.
    if (QAction *item = EditCopy()) {
        item->setEnabled((selected && ListHasFocus())
                         || StandardEditActions::CanPerform(QStringLiteral("EditCopy"),
                                                            ResponderChain::FirstResponder()));
    }
}

bool Window1::ListHasFocus() const
{
    const QWidget *first = ResponderChain::FirstResponder();
    // Opened from the keyboard, the menu bar holds the focus itself while
    // its menus are open; the items act on what had it before.
    if (qobject_cast<const QMenuBar *>(first))
        return mListBox1->FocusLeftForMenuBar();
    return first == mListBox1;
}

bool Window1::_EditCopy_Action()
{
    // Anywhere but in the list the focused field copies its own selection.
    if (!ListHasFocus())
        return false;
    QStringList lines;
    for (const int row : mListBox1->SelectedRowIndexes())
        lines << mListBox1->RecordTextAt(row);
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    return true;
}

void Window1::NameFontPopup()
{
    // On Linux a screen reader names a combo box by the label it is the
    // buddy of and speaks its current text as its value: the label must say
    // what the popup chooses as well as how many fonts there are.
    const QString count = mCountLine->Count();
    mLabel1->setAccessibleName(count.isEmpty() ? kFontPopupName()
                                               : kFontPopupLabel().arg(kFontPopupName(), count));
}

void Window1::CreateFindBar()
{
    mFindBar = new FindBar(mListBox1, centralWidget());
    const int top = kListDesign.bottom() + 1 - kFindBarHeight;
    static_cast<EdgeLockLayout *>(centralWidget()->layout())
        ->addWidget(mFindBar, QRect(0, top, kDesignSize.width(), kFindBarHeight),
                    Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(mFindBar, &FindBar::ShownChanged, this, &Window1::FindBar_ShownChanged);
}

bool Window1::_EditFind_Action()
{
    mFindBar->Open();
    return true;
}

void Window1::FindBar_ShownChanged(bool)
{
    PlaceListAndBars();
}

// The list gives up its lower part to the bars while they are shown: the
// find bar at the bottom, the comparison's line above it.
void Window1::PlaceListAndBars()
{
    auto *locks = static_cast<EdgeLockLayout *>(centralWidget()->layout());
    QRect list = kListDesign;
    if (!mFindBar->isHidden())
        list.setHeight(list.height() - kFindBarHeight);
    if (!mComparisonBar->isHidden()) {
        list.setHeight(list.height() - kFindBarHeight);
        locks->setDesign(mComparisonBar, QRect(0, list.bottom() + 1, kDesignSize.width(), kFindBarHeight));
    }
    locks->setDesign(mListBox1, list);
}

QLineEdit *Window1::FindField() const
{
    return mFindBar->FindField();
}

QLabel *Window1::FindCount() const
{
    return mFindBar->FindCount();
}

RecordDetails *Window1::Details() const
{
    return mDetails;
}

void Window1::ShowRecordDetails(int row)
{
    if (row < 0 || row > mListBox1->LastRowIndex())
        return;
    // One details window, showing the record last asked for.
    if (!mDetails) {
        mDetails = new RecordDetails(this);
        mDetails->setAttribute(Qt::WA_DeleteOnClose);
    }
    mDetails->ShowRecord(mListBox1->RecordAt(row), mPopupMenu1->currentText());
}

// Open details follow the record the list selects; with none selected (the
// font or the file went away) they have nothing left to show and close.
void Window1::FollowRecordDetails()
{
    // A reload empties the list on its way to the same record.
    if (!mDetails || !mDetails->isVisible() || mReloading)
        return;
    const int row = mListBox1->SelectedRowIndex();
    if (row < 0) {
        mDetails->close();
        return;
    }
    mDetails->SetRecord(mListBox1->RecordAt(row), mPopupMenu1->currentText());
}

void Window1::ShowListContextMenu(const QPoint &viewportPos)
{
    // The copy items there are the menu bar's, in the state the menu bar
    // would show them.
    MenuBarSelected();
    ListContextMenu menu(mListBox1, {EditCopy(), EditCopyNameValue()}, this);
    menu.exec(mListBox1->viewport()->mapToGlobal(viewportPos));
}

bool Window1::_WindowAdjustPosition_Action()
{
    WindowEx::AdjustWindow(this);
    return true;
}

bool Window1::_EditCopyNameValue_Action()
{
    // A shortcut can arrive without the menu having refreshed the item.
    const QList<int> rows = mListBox1->SelectedRowIndexes();
    if (rows.isEmpty())
        return true;
    // The comparison's value where a comparison is shown.
    const auto value = [this](int row) {
        return Comparing() ? mListBox1->Comparison()->ValueTextAt(row) : mListBox1->CellTextAt(row, 4);
    };
    // One value goes as it is; several go one a line, so a value's own line
    // breaks are escaped as the command line writes them.
    if (rows.size() == 1) {
        QGuiApplication::clipboard()->setText(value(rows.constFirst()));
        return true;
    }
    QStringList values;
    for (const int row : rows)
        values << LineEscape(value(row));
    QGuiApplication::clipboard()->setText(values.join(QLatin1Char('\n')));
    return true;
}

bool Window1::_FileExport_Action()
{
    const int font = mPopupMenu1->currentIndex();
    if (font < 0 || dicNameTable.isEmpty())
        return true;
    if (mExportDialog) {
        mExportDialog->raise();
        mExportDialog->activateWindow();
        return true;
    }
    mExportDialog = new ExportDialog(mDocument->filePath(), dicNameTable.count(), this);
    connect(mExportDialog, &QFileDialog::fileSelected, this, &Window1::ExportChosen);
    mExportDialog->open();
    return true;
}

void Window1::ExportChosen(const QString &path)
{
    if (!mExportDialog)
        return;
    const QString reason = ExportTo(path, mExportDialog->FormatFor(path), mExportDialog->EveryFont());
    if (reason.isEmpty())
        return;
    Messages::Box box;
    box.icon = Messages::Icon::Caution;
    box.message = kCannotExport(path, reason);
    Messages::Show(box);
}

QString Window1::ExportTo(const QString &path, TableExport::Format format, bool everyFont) const
{
    const int shown = mPopupMenu1->currentIndex();
    QList<NameTable::Font> fonts;
    if (everyFont)
        fonts = dicNameTable.fonts();
    else if (shown >= 0 && shown < dicNameTable.count())
        fonts << dicNameTable.font(shown);
    return TableExport::Save(path, TableExport::Bytes(format, mDocument->filePath(), fonts,
                                                      mCheckBoxDecodeUnicode->isChecked()));
}

bool Window1::_FileOpen_Action()
{
    if (mOpenDialog) {
        mOpenDialog->raise();
        mOpenDialog->activateWindow();
        return true;
    }
    mOpenDialog = new FontOpenDialog(this);
    connect(mOpenDialog, &QFileDialog::fileSelected, this, &Window1::OpenFile);
    // Window-modal and not waited for: the application keeps its own event
    // loop, so quitting or a signal while the dialog is up ends as usual.
    mOpenDialog->open();
    return true;
}

bool Window1::_FileCompare_Action()
{
    if (dicNameTable.isEmpty())
        return true;
    if (mCompareDialog) {
        mCompareDialog->raise();
        mCompareDialog->activateWindow();
        return true;
    }
    mCompareDialog = new FontOpenDialog(this);
    mCompareDialog->setWindowTitle(PlainMenuTitle(LocalizedMenu::kFileCompare()));
    connect(mCompareDialog, &QFileDialog::fileSelected, this, &Window1::CompareWith);
    mCompareDialog->open();
    return true;
}

bool Window1::Comparing() const
{
    return mListBox1->Comparing();
}

void Window1::CompareWith(const QString &path)
{
    if (path.isEmpty() || dicNameTable.isEmpty())
        return;
    const QString file = QFileInfo(path).absoluteFilePath();
    mComparisonBar->SetStatus(kReading(QFileInfo(file).fileName()));
    mComparisonBar->show();
    PlaceListAndBars();
    mOlderDocument->read(file);
    if (!mBusyDelay->isActive() && cursor().shape() != Qt::BusyCursor)
        mBusyDelay->start();
}

void Window1::OlderReadFinished(bool ok)
{
    SetBusy(false);
    const QString fileName = QFileInfo(mOlderDocument->filePath()).fileName();
    if (!ok) {
        // The shown font stays as it was; the bar says what failed and why.
        mComparisonBar->SetStatus(ComparisonBar::kCannotCompare(fileName, mOlderDocument->failure()));
        return;
    }
    mComparisonBar->SetStatus(ComparisonBar::kComparedWith(fileName));
    ResumeComparison();
}

void Window1::ResumeComparison()
{
    // The older file's fonts stay with its document until another is read.
    mComparisonBar->show();
    PlaceListAndBars();
    ShowComparison();
    ComparisonTitle();
}

void Window1::ShowComparison()
{
    const int index = qMax(0, mPopupMenu1->currentIndex());
    const NameTable &older = mOlderDocument->table();
    static const QList<NameRecord> kNone;
    const QList<NameRecord> &before = index < older.count() ? older.font(index).records : kNone;
    const bool decode = Preferences::pIsDecode;
    const QList<NameChange> changes = NameComparison::Compare(before, dicNameTable.font(index).records, decode);
    mListBox1->ShowComparison(changes, decode);
    mComparisonBar->SetChangeCount(mListBox1->Comparison()->ChangeCount());
    MenuBarSelected();
}

void Window1::ComparisonTitle()
{
    setWindowFilePath(mDocument->filePath());
    setWindowTitle(LiteralTitle(QStringLiteral("%1 ↔ %2").arg(QFileInfo(mDocument->filePath()).fileName(),
                                                               QFileInfo(mOlderDocument->filePath()).fileName())));
}

bool Window1::StopComparing()
{
    mOlderDocument->cancel();
    if (!mComparisonBar->isHidden()) {
        mComparisonBar->hide();
        PlaceListAndBars();
    }
    if (!Comparing())
        return false;
    mListBox1->EndComparison();
    return true;
}

void Window1::EndComparison()
{
    // Back to the font's own records, as they were before.
    if (StopComparing() && !dicNameTable.isEmpty()) {
        PopupMenu1_SelectionChanged(mPopupMenu1->currentIndex());
        SetProxyIcon(mDocument->filePath());
    }
}

void Window1::performClose(QObject *)
{
    if (Comparing() || !mComparisonBar->isHidden())
        EndComparison();
    else
        close();
}

void Window1::Reset()
{
    StopComparing();
    mPopupMenu1->clear();
    // Nothing to choose from until a file shows a font.
    mPopupMenu1->setEnabled(false);
    mListBox1->RemoveAllRows();
    mNameCheck->Clear();
    mCountLine->ClearNotice();
    mCountLine->SetCount(QString());
    NameFontPopup();
    SetListHint(kDropHint(), QPalette::PlaceholderText);
    SetTitle(QStringLiteral("Quorvane"));
    MenuBarSelected();
}

void Window1::SetTitle(const QString &title)
{
    setWindowFilePath(QString());
    setWindowTitle(LiteralTitle(title));
}

// The title names the file; the icon stays the application's, by which the
// window is found in the task bar and the window switcher.
void Window1::SetProxyIcon(const QString &file)
{
    setWindowFilePath(file);
    setWindowTitle(LiteralTitle(QFileInfo(file).fileName()));
}

QString Window1::kDecodeUnicode()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kDecodeUnicode"), QStringLiteral("Decode Unicode"));
}

QString Window1::kOneFont()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kOneFont"), QStringLiteral("1 font"));
}

QString Window1::kIncludesFonts(int count)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kIncludesFonts"), QStringLiteral("Includes %1 fonts"))
        .arg(count);
}

QString Window1::kDropHint()
{
    // The menu titles are the menu's own, so the hint names them as shown.
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kDropHint"),
                                         QStringLiteral("Drop a font file here, or choose %1 ▸ %2"))
        .arg(PlainMenuTitle(LocalizedMenu::kFile()), PlainMenuTitle(LocalizedMenu::kFileOpen()));
}

QString Window1::kCannotRead(const QString &fileName, const QString &reason)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kCannotRead"),
                                         QStringLiteral("Could not read “%1”:\n%2"))
        .arg(fileName, reason);
}

QString Window1::kCannotExport(const QString &path, const QString &reason)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kCannotExport"),
                                         QStringLiteral("Could not export the names to “%1”:\n%2"))
        .arg(path, reason);
}

QString Window1::kReloaded()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kReloaded"), QStringLiteral("Reloaded"));
}

QString Window1::kGone()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kGone"), QStringLiteral("File is gone"));
}

QString Window1::kGoneDetails(const QString &filePath)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kGoneDetails"),
                                         QStringLiteral("“%1” is no longer in %2; the records shown are those last read."))
        .arg(ShortName(filePath), QDir::toNativeSeparators(QFileInfo(filePath).absolutePath()));
}

QString Window1::kNotOpened(int count)
{
    return count == 1 ? Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kNotOpenedOne"),
                                                      QStringLiteral("1 file not opened"))
                      : Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kNotOpened"),
                                                      QStringLiteral("%1 files not opened"))
                            .arg(count);
}

QString Window1::kNotOpenedDetails(const QStringList &names)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kNotOpenedDetails"),
                                         QStringLiteral("One file is shown at a time. Not opened: %1"))
        .arg(names.join(QStringLiteral(", ")));
}

QString Window1::kReading(const QString &fileName)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kReading"), QStringLiteral("Reading “%1”…"))
        .arg(fileName);
}

ExportDialog *Window1::ExportFileDialog() const
{
    return mExportDialog;
}
