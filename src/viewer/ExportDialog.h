// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "output/TableExport.h"

#include <QFileDialog>

class QCheckBox;

// File > Export's dialog: where to save the names, in which format (chosen
// by the filter: CSV, JSON or tab-separated text) and, for a collection,
// whether every font goes or the shown one alone. Qt's own dialog, since it
// holds that choice beside the file name. Deletes itself once closed.
class ExportDialog : public QFileDialog
{
    Q_OBJECT
public:
    ExportDialog(const QString &fontFile, int fontCount, QWidget *parent = nullptr);

    // The format of the filter chosen, or of the name's suffix where it
    // names another one.
    TableExport::Format FormatFor(const QString &path) const;
    bool EveryFont() const;
    QCheckBox *EveryFontBox() const { return mEveryFont; }

    static QString kExportTitle();
    static QString kEveryFont(int count);

private:
    QCheckBox *mEveryFont = nullptr;
};
