// SPDX-License-Identifier: Apache-2.0
#include "FontOpenDialog.h"

#include "common/Localized.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

namespace {

// Room for a long file name, its size, kind and date, and a screenful of
// files.
constexpr int kWidthInChars = 110;
constexpr int kHeightInLines = 28;

// The dialog starts where the last file was opened from, while that folder
// is still there.
QString OpenDialogFolder()
{
    const QString &folder = Preferences::pOpenFolder;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

} // namespace

FontOpenDialog::FontOpenDialog(QWidget *parent)
    : QFileDialog(parent, kOpenTitle())
{
    setObjectName(QStringLiteral("OpenDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    // GTK's dialog matches patterns case by case, and fonts from Windows are
    // often named "ARIAL.TTF"; the list of patterns is left out of sight, as
    // GTK's dialog does anyway.
    setOption(QFileDialog::HideNameFilterDetails);
    setNameFilters({kFontFiles() + QStringLiteral(" (*.ttf *.otf *.ttc *.otc *.TTF *.OTF *.TTC *.OTC)"),
                    kAllFiles() + QStringLiteral(" (*)")});
    setDirectory(OpenDialogFolder());
    ShowWholeColumns();
    // Connected first, so the folder is remembered before the file is read.
    connect(this, &QFileDialog::fileSelected, this,
            [](const QString &file) { Preferences::pOpenFolder = QFileInfo(file).absolutePath(); });
}

void FontOpenDialog::ShowWholeColumns()
{
    // Qt's own dialog, where no desktop dialog stands in for it, opens too
    // narrow for its columns and cuts the size and the date short: they now
    // take what they need, the name what is left, and the dialog opens wide
    // enough for a long name beside them.
    auto *files = findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!files)
        return;
    QHeaderView *header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const QFontMetrics metrics = files->fontMetrics();
    resize(sizeHint().expandedTo(QSize(metrics.averageCharWidth() * kWidthInChars,
                                       metrics.lineSpacing() * kHeightInLines)));
}

// The texts keep the ids they had while the window built this dialog, so the
// translations still find them.
QString FontOpenDialog::kOpenTitle()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kOpenTitle"), QStringLiteral("Open Font"));
}

QString FontOpenDialog::kFontFiles()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kFontFiles"), QStringLiteral("Font files"));
}

QString FontOpenDialog::kAllFiles()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("Window1.kAllFiles"), QStringLiteral("All files"));
}
