#pragma once

#include <QMainWindow>

// The viewer window. There is one, made on first use by Instance().
class Window1 : public QMainWindow
{
    Q_OBJECT
public:
    static Window1 *Instance();

private:
    explicit Window1(QWidget *parent = nullptr);
};
