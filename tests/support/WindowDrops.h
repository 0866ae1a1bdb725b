// SPDX-License-Identifier: Apache-2.0
#pragma once

// Drops onto the viewer window as a file manager makes them, and waiting for
// the read a drop starts, for the tests of the window.

#include "extraction/FontDocument.h"
#include "viewer/Window1.h"
#include "viewer/myListBox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

// Lets the event loop run until the window's read has ended; false when it
// did not end in time.
inline bool WaitForWindowRead()
{
    return QTest::qWaitFor([] { return !Window1::Instance()->Document()->isReading(); }, 15000);
}

// Drags the files over the record list and, when the window takes the drag,
// drops them there and waits for the read. Answers whether the drag was
// taken.
inline bool DropOnWindow(const QStringList &paths)
{
    QWidget *target = Window1::Instance()->ListBox1()->viewport();
    const QPoint at = target->rect().center();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    WaitForWindowRead();
    return true;
}
