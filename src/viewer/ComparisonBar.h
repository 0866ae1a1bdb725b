// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// The line below the record list while two fonts are compared, or while the
// older file is being read: which file the shown font is compared with (or
// why it cannot be), whether the changes alone are listed, and how many
// changes there are.
class ComparisonBar : public QWidget
{
    Q_OBJECT
public:
    explicit ComparisonBar(QWidget *parent = nullptr);

    QCheckBox *ChangesOnly() const { return mChangesOnly; }
    QLabel *Count() const { return mCount; }
    QLabel *Status() const { return mStatus; }

    // What the bar says of the older file; the count is left empty.
    void SetStatus(const QString &status);
    void SetChangeCount(int count);

    static QString kChangesOnly();
    static QString kComparedWith(const QString &fileName);
    static QString kCannotCompare(const QString &fileName, const QString &reason);

private:
    QLabel *mStatus;
    QCheckBox *mChangesOnly;
    QLabel *mCount;
};
