// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QTimer;

// The line beside the font popup that counts the file's fonts. For a while
// it may say something else about the file instead ("Reloaded", the file is
// gone, dropped files left unopened), then goes back to the count. A notice
// too long for it ends in an ellipsis; its details are the tooltip.
class CountLine : public QObject
{
    Q_OBJECT
public:
    explicit CountLine(QLabel *label, QObject *parent = nullptr);

    // The count, shown whenever no notice is.
    void SetCount(const QString &count);
    QString Count() const { return mCount; }

    // Shows the notice in place of the count, with the details as its
    // tooltip and as what a screen reader hears of it; for that long, or, with
    // 0, until the next notice or ClearNotice.
    void Notice(const QString &text, const QString &details, int milliseconds);
    void ClearNotice();
    // The notice shown now; empty when the count is.
    QString CurrentNotice() const { return mNotice; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show();

    QLabel *mLabel;
    QTimer *mTimer;
    QString mCount;
    QString mNotice;
    QString mDetails;
};
