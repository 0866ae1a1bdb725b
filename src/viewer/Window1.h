// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "extraction/NameTable.h"

#include <QMainWindow>
#include <QPointer>

class ComparisonBar;
class CountLine;
class FileChangeWatcher;
class FindBar;
class FontDocument;
class FontOpenDialog;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QTimer;
class myListBox;
class NameTableCheck;
class RecordDetails;

// Declares an accessor for the menu bar's item of that name.
#define WINDOW1_MENU_ITEM(name) \
    QAction *name() const { return MenuItem(QStringLiteral(#name)); }

// The viewer window. There is one, made on first use by Instance(). A file
// dropped on it is read with spot, and the name records of one of its fonts
// at a time are listed.
class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    static Window1 *Instance();
    ~Window1() override;

    // The fonts of the file last read, in file order; popup row n is font n.
    NameTable dicNameTable;

    myListBox *ListBox1() const { return mListBox1; }
    QComboBox *PopupMenu1() const { return mPopupMenu1; }
    QLabel *Label1() const { return mLabel1; }
    QCheckBox *CheckBoxDecodeUnicode() const { return mCheckBoxDecodeUnicode; }
    // Below the list while the user finds records; hidden until asked.
    QLineEdit *FindField() const;
    QLabel *FindCount() const;
    // The last record shown in full (Enter or a double click), while open.
    RecordDetails *Details() const;

    // The file being read or last read, and why a read failed.
    FontDocument *Document() const { return mDocument; }

    // Comparing the shown font (the newer) with the font at the same place
    // in another file (the older): File > Compare With… reads that file, and
    // the list then shows the comparison until File > Close or another
    // file is opened.
    void CompareWith(const QString &path);
    void EndComparison();
    bool Comparing() const;
    FontDocument *OlderDocument() const { return mOlderDocument; }
    ComparisonBar *Comparison() const { return mComparisonBar; }
    // File > Close: ends a comparison, or else closes the window.
    Q_INVOKABLE void performClose(QObject *sender);

    // The line over the list while it is empty: the invitation of an empty
    // window, or why the file last chosen shows nothing.
    QLabel *ListHint() const { return mListHint; }

    // What a drop of that one file does, and choosing it in File > Open:
    // empty the window at once, then start reading it; a read still in
    // progress ends, with its spot.
    void OpenFile(const QString &path);
    // Several files dropped or named together: the window shows one file,
    // the first that is not a folder, and its count line says how many of
    // the others were left unopened. Folders alone open the first, which
    // then says why it shows nothing.
    void OpenFiles(const QStringList &paths);
    // The line that counts the fonts, and says "Reloaded" and the like.
    CountLine *Count() const { return mCountLine; }
    // Starts reading the file; once read, its fonts go into dicNameTable and
    // are shown when there is at least one. The window stays responsive
    // meanwhile.
    void GetFontNames(const QString &file);
    void ShowInWindow(const QString &file);
    void SetProxyIcon(const QString &file);
    void SetTitle(const QString &title);
    void Reset();
    void RunDecode();
    // Shows the file's name and why it shows no font, in place of the
    // records; the window is Empty otherwise.
    void ShowReadFailure(const QString &file, const QString &reason);

    // The window's texts in the user's language.
    static QString kDecodeUnicode();
    static QString kOneFont();
    static QString kIncludesFonts(int count);
    static QString kDropHint();
    static QString kCannotRead(const QString &fileName, const QString &reason);
    static QString kReading(const QString &fileName);
    static QString kReloaded();
    static QString kGone();
    static QString kGoneDetails(const QString &filePath);
    static QString kNotOpened(int count);
    static QString kNotOpenedDetails(const QStringList &names);

    // The window below its title bar: left and top are where that area
    // begins, width and height the size of the content below the menu bar.
    // The frame is left out, as its size is not known before the window
    // manager has put it around the window: a position that counted it
    // could not be restored as it was stored.
    qint64 Left() const;
    qint64 Top() const;
    qint64 Width() const;
    qint64 Height() const;
    void SetContentSize(int width, int height);

    // The menu bar's items that the window's users reach through it; any
    // other is found by name in MainMenuBar.
    WINDOW1_MENU_ITEM(WindowAdjustPosition)
    WINDOW1_MENU_ITEM(EditFind)
    WINDOW1_MENU_ITEM(EditCopyNameValue)
    WINDOW1_MENU_ITEM(EditCopy)
    WINDOW1_MENU_ITEM(EditRedo)
    WINDOW1_MENU_ITEM(FileMenu)
    WINDOW1_MENU_ITEM(FileQuit)
    WINDOW1_MENU_ITEM(FileOpen)
    WINDOW1_MENU_ITEM(FileCompare)

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    explicit Window1(QWidget *parent = nullptr);

    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    QAction *MenuItem(const QString &name) const;

    void Opening();
    void Closing();
    void Restored();
    void DropObject(const QMimeData *data);
    void MenuBarSelected();

    void ListBox1_Opening();
    void PopupMenu1_SelectionChanged(int index);
    void CheckBoxDecodeUnicode_ValueChanged(bool checked);

    bool _WindowAdjustPosition_Action();
    bool _EditCopyNameValue_Action();
    bool _EditCopy_Action();
    bool _EditFind_Action();

    void NameFontPopup();
    void CreateFindBar();
    void FindBar_ShownChanged(bool shown);

    // Whether the keys go to the record list, seen through an open menu.
    bool ListHasFocus() const;
    void ShowListContextMenu(const QPoint &viewportPos);
    void ShowRecordDetails(int row);
    void FollowRecordDetails();
    bool _FileOpen_Action();
    bool _FileCompare_Action();
    void OlderReadFinished(bool ok);
    void ShowComparison();
    // Shows the comparison with the older file already read.
    void ResumeComparison();
    void ComparisonTitle();
    // Ends the comparison, or the older file's read, without showing the
    // records again; answers whether a comparison was shown.
    bool StopComparing();
    // The list's share of the window, less the bars shown below it.
    void PlaceListAndBars();
    bool _EditCheckNameTable_Action();

    void SetListHint(const QString &text, QPalette::ColorRole role);

    int MenuBarHeight() const;
    void ReadFinished(bool ok);
    void SetBusy(bool busy);

    // Reading the shown file again after it changed on disk, keeping the
    // chosen font, the selected record and the find text.
    void Reload();
    void ReloadFinished(bool ok);
    void FileGone();

    myListBox *mListBox1 = nullptr;
    QComboBox *mPopupMenu1 = nullptr;
    QLabel *mLabel1 = nullptr;
    QCheckBox *mCheckBoxDecodeUnicode = nullptr;
    FindBar *mFindBar = nullptr;
    ComparisonBar *mComparisonBar = nullptr;
    FontDocument *mOlderDocument = nullptr;
    QPointer<FontOpenDialog> mCompareDialog;
    QPointer<RecordDetails> mDetails;
    QLabel *mListHint = nullptr;
    QPointer<FontOpenDialog> mOpenDialog;
    NameTableCheck *mNameCheck = nullptr;
    bool mOpened = false;
    FontDocument *mDocument = nullptr;
    // A read that ends quickly shows no busy cursor at all.
    QTimer *mBusyDelay = nullptr;
    CountLine *mCountLine = nullptr;
    FileChangeWatcher *mWatcher = nullptr;
    // The read in progress reads the shown file again.
    bool mReloading = false;
    // The popup row ShowInWindow starts at: the first, or on a reload the
    // font that was chosen.
    int mFontToShow = 0;
    // Said in the count line once the read in progress has ended.
    QString mNoticeAfterRead;
    QString mNoticeDetailsAfterRead;
};

#undef WINDOW1_MENU_ITEM
