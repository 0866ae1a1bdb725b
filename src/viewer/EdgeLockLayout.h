// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "viewer/EdgeLock.h"

#include <QLayout>
#include <QList>

// A layout for controls placed at fixed design positions, each kept at its
// distances to the edges it is locked to. The design area is also the
// layout's minimum and preferred size.
class EdgeLockLayout : public QLayout
{
    Q_OBJECT
public:
    explicit EdgeLockLayout(const QSize &designArea, QWidget *parent = nullptr);
    ~EdgeLockLayout() override;

    void addWidget(QWidget *widget, const QRect &design, Qt::Edges locks);
    // Moves a widget already in the layout to another design rectangle,
    // keeping its locks: a control that makes room for another.
    void setDesign(QWidget *widget, const QRect &design);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Entry
    {
        QLayoutItem *item;
        EdgeLock lock;
    };
    QSize mDesignArea;
    QList<Entry> mEntries;
};
