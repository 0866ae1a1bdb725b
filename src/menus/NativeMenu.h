#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class NativeMenuItem;
class QAction;

// The native side of a menu: a light view over the QMenuBar or QMenu that
// shows a menu's children. A null view stands for "no menu"; asking it
// anything answers null, as a message to no object does.
class NativeMenu
{
public:
    explicit NativeMenu(QWidget *menuWidget = nullptr);

    bool isNull() const { return mWidget.isNull(); }
    QWidget *widget() const { return mWidget; }

    // The first child whose title equals the text exactly, or a null item.
    NativeMenuItem itemWithTitle(const QString &title) const;

    // The title a child shows natively: its text less its first "&", so
    // "&Undo" shows as "Undo" and "R&&D" as "R&D"; a separator's is "-".
    static QString TitleOf(const QAction *action);
    static QString RemoveFirstAmpersand(const QString &text);

    bool operator==(const NativeMenu &other) const { return mWidget == other.mWidget; }

private:
    QPointer<QWidget> mWidget;
};
