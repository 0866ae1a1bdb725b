// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFileDialog>

// File > Open's dialog: one existing file, fonts first, starting in the
// folder the last file was opened from. Deletes itself once closed.
class FontOpenDialog : public QFileDialog
{
    Q_OBJECT
public:
    explicit FontOpenDialog(QWidget *parent = nullptr);

    static QString kOpenTitle();
    static QString kFontFiles();
    static QString kAllFiles();

private:
    void ShowWholeColumns();
};
