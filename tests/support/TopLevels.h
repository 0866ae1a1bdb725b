// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

// The application's top-level widgets of one class, in Qt's order; with
// shownOnly, those on screen alone: the window, or the boxes it put up.
template <typename Widget>
QList<Widget *> TopLevels(bool shownOnly = false)
{
    QList<Widget *> found;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (auto *match = qobject_cast<Widget *>(widget); match && (!shownOnly || match->isVisible()))
            found.append(match);
    }
    return found;
}
