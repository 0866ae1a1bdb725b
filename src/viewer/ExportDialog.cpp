// SPDX-License-Identifier: Apache-2.0
#include "ExportDialog.h"

#include "common/Localized.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>

namespace {

using Format = TableExport::Format;
// The filters are listed in this order, so a filter's index in nameFilters() is its format's index
// here. FormatFor and the filterSelected handler both rely on this.
constexpr Format kFormats[] = {Format::Csv, Format::Json, Format::Tsv};

QString FilterOf(Format format)
{
    using Localized::GetLocalizedString;
    switch (format) {
    case Format::Csv:
        return GetLocalizedString(QT_TRID_NOOP("ExportDialog.kCsv"), QStringLiteral("CSV, comma-separated values"))
            + QStringLiteral(" (*.csv)");
    case Format::Json:
        return GetLocalizedString(QT_TRID_NOOP("ExportDialog.kJson"), QStringLiteral("JSON")) + QStringLiteral(" (*.json)");
    case Format::Tsv:
        return GetLocalizedString(QT_TRID_NOOP("ExportDialog.kTsv"), QStringLiteral("Tab-separated text"))
            + QStringLiteral(" (*.tsv)");
    }
    // This is reached only for a Format value outside the three cases, and gives an empty filter.
    return QString();
}

} // namespace

ExportDialog::ExportDialog(const QString &fontFile, int fontCount, QWidget *parent)
    : QFileDialog(parent, kExportTitle())
{
    setObjectName(QStringLiteral("ExportDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const Format format : kFormats)
        filters << FilterOf(format);
    setNameFilters(filters);
    // CSV is the filter shown first, so a name typed without a suffix gets .csv until another
    // filter is chosen.
    setDefaultSuffix(TableExport::Suffix(Format::Csv));
    // The name a user would give it: the font file's, beside it.
    const QFileInfo font(fontFile);
    setDirectory(font.absolutePath());
    // Example: "/fonts/Sans.Bold.ttc" opens in /fonts with "Sans.Bold.csv" selected, because
    // completeBaseName drops only the last suffix.
    selectFile(font.completeBaseName() + QStringLiteral(".csv"));
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &filter) {
        // The match is on the filter's whole text, pattern included. A filter not in the list
        // changes nothing.
        const qsizetype index = nameFilters().indexOf(filter);
        if (index < 0)
            return;
        const QString suffix = TableExport::Suffix(kFormats[index]);
        setDefaultSuffix(suffix);
        // The name typed so far follows the format chosen.
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty())
            selectFile(QFileInfo(chosen.constFirst()).completeBaseName() + QLatin1Char('.') + suffix);
    });
    // A single font gets no check box: mEveryFont stays null, and EveryFont answers false.
    if (fontCount > 1) {
        mEveryFont = new QCheckBox(kEveryFont(fontCount), this);
        mEveryFont->setObjectName(QStringLiteral("EveryFont"));
        // The box goes on a new last row spanning every column. If the layout is not a grid, the
        // box is created but not placed.
        if (auto *grid = qobject_cast<QGridLayout *>(layout()))
            grid->addWidget(mEveryFont, grid->rowCount(), 0, 1, grid->columnCount());
    }
}

TableExport::Format ExportDialog::FormatFor(const QString &path) const
{
    const qsizetype index = nameFilters().indexOf(selectedNameFilter());
    // The chosen filter's format is the fallback that FormatOfPath receives. If the selected
    // filter is not found in the list, CSV is used.
    return TableExport::FormatOfPath(path, index < 0 ? Format::Csv : kFormats[index]);
}

bool ExportDialog::EveryFont() const
{
    return mEveryFont && mEveryFont->isChecked();
}

QString ExportDialog::kExportTitle()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("ExportDialog.kExportTitle"), QStringLiteral("Export Names"));
}

QString ExportDialog::kEveryFont(int count)
{
    // The & makes E the box's mnemonic, and %1 is the font count: 3 gives "(3)".
    return Localized::GetLocalizedString(QT_TRID_NOOP("ExportDialog.kEveryFont"),
                                         QStringLiteral("&Every font of the collection (%1)"))
        .arg(count);
}
