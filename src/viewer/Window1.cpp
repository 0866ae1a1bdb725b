#include "Window1.h"

#include <QPointer>

Window1 *Window1::Instance()
{
    static QPointer<Window1> instance;
    if (!instance)
        instance = new Window1;
    return instance;
}

Window1::Window1(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Quorvane"));
    setMinimumSize(650, 300);
    setMaximumSize(32000, 32000);
    resize(650, 300);
}
