// SPDX-License-Identifier: Apache-2.0
#include "MessageBoxHandler.h"

#include "common/Messages.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace MessageBoxHandler {
namespace {

// Note leaves the switch and becomes Information, as would any value outside the three cases.
QMessageBox::Icon ToQt(Messages::Icon icon)
{
    switch (icon) {
    case Messages::Icon::Caution:
        return QMessageBox::Warning;
    case Messages::Icon::Stop:
        return QMessageBox::Critical;
    case Messages::Icon::Note:
        break;
    }
    return QMessageBox::Information;
}

QList<QPointer<QMessageBox>> &OpenBoxes()
{
    // Guarded pointers: a box already destroyed reads as null, and CloseAll skips it.
    static QList<QPointer<QMessageBox>> boxes;
    return boxes;
}

} // namespace

void Show(const Messages::Box &box)
{
    QMessageBox dialog(ToQt(box.icon), QApplication::applicationDisplayName(), box.message,
                       QMessageBox::NoButton, QApplication::activeWindow());
    dialog.setInformativeText(box.explanation);
    // An empty button text gives the standard OK button; any other text becomes the single
    // accepting button.
    if (box.button.isEmpty())
        dialog.addButton(QMessageBox::Ok);
    else
        dialog.addButton(box.button, QMessageBox::AcceptRole);
    // Listed only while its exec runs, so CloseAll reaches just the boxes still waiting for an
    // answer.
    OpenBoxes().append(&dialog);
    dialog.exec();
    OpenBoxes().removeAll(&dialog);
}

void CloseAll()
{
    // Copied, since a closed box leaves the list from inside its own Show.
    const QList<QPointer<QMessageBox>> boxes = OpenBoxes();
    for (const QPointer<QMessageBox> &box : boxes) {
        // done ends that box's exec, so its Show returns and takes it off the list.
        if (box)
            box->done(QMessageBox::Ok);
    }
}

void Install()
{
    // App::StopShowingBoxes undoes this by setting an empty handler.
    Messages::SetHandler(Show);
}

} // namespace MessageBoxHandler
