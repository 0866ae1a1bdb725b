#include "MessageBoxHandler.h"

#include "common/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxHandler {
namespace {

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

void ShowModal(const Messages::Box &box)
{
    QMessageBox dialog(ToQt(box.icon), QApplication::applicationDisplayName(), box.message,
                       QMessageBox::NoButton, QApplication::activeWindow());
    dialog.setInformativeText(box.explanation);
    if (box.button.isEmpty())
        dialog.addButton(QMessageBox::Ok);
    else
        dialog.addButton(box.button, QMessageBox::AcceptRole);
    dialog.exec();
}

} // namespace

void Install()
{
    Messages::SetHandler(ShowModal);
}

} // namespace MessageBoxHandler
