// SPDX-License-Identifier: Apache-2.0
#include "viewer/ComparisonBar.h"

#include "common/Localized.h"
#include "viewer/ComparisonModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

// Lays out one row: the status, then the checkbox, which starts checked, then the count. The bar
// starts hidden.
ComparisonBar::ComparisonBar(QWidget *parent)
    : QWidget(parent)
    , mStatus(new QLabel(this))
    , mChangesOnly(new QCheckBox(kChangesOnly(), this))
    , mCount(new QLabel(this))
{
    setObjectName(QStringLiteral("ComparisonBar"));
    mStatus->setObjectName(QStringLiteral("ComparisonStatus"));
    mStatus->setTextFormat(Qt::PlainText);
    // A long file name gives way to the checkbox and the count.
    mStatus->setMinimumWidth(1);
    // The Ignored horizontal policy lets the status be squeezed below its text width.
    mStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mChangesOnly->setObjectName(QStringLiteral("ChangesOnly"));
    mChangesOnly->setChecked(true);
    mCount->setObjectName(QStringLiteral("ChangeCount"));
    mCount->setTextFormat(Qt::PlainText);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 7, 2);
    // Stretch factor 1 gives all spare width to the status.
    row->addWidget(mStatus, 1);
    row->addWidget(mChangesOnly);
    row->addWidget(mCount);
    hide();
}

// Clears the count because it would describe the previous comparison. The tooltip shows the full
// status even when the label cuts it short.
void ComparisonBar::SetStatus(const QString &status)
{
    mStatus->setText(status);
    mStatus->setToolTip(status);
    mCount->clear();
    // A screen reader hears the state of the comparison with the checkbox.
    mChangesOnly->setAccessibleDescription(status);
}

// Call this after SetStatus, which clears the count. Example: a status of “Compared with “a.txt””
// gives the description “Compared with “a.txt”, ” followed by the count text.
void ComparisonBar::SetChangeCount(int count)
{
    mCount->setText(ComparisonModel::kChangeCount(count));
    mChangesOnly->setAccessibleDescription(mStatus->text() + QLatin1String(", ") + mCount->text());
}

QString ComparisonBar::kChangesOnly()
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("ComparisonBar.kChangesOnly"), QStringLiteral("Changes only"));
}

QString ComparisonBar::kComparedWith(const QString &fileName)
{
    return Localized::GetLocalizedString(QT_TRID_NOOP("ComparisonBar.kComparedWith"),
                                         QStringLiteral("Compared with “%1”"))
        .arg(fileName);
}

QString ComparisonBar::kCannotCompare(const QString &fileName, const QString &reason)
{
    // The two-argument arg fills %1 and %2 in one pass. A “%2” inside the file name is therefore
    // not replaced by the reason.
    return Localized::GetLocalizedString(QT_TRID_NOOP("ComparisonBar.kCannotCompare"),
                                         QStringLiteral("Could not compare with “%1”: %2"))
        .arg(fileName, reason);
}
