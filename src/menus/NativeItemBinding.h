#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QAction;

// What a native menu item carries besides its title: target, selector and
// tag. It lives as a child of its action, so it goes when the action goes,
// and it sends the selector whenever the action is triggered.
class NativeItemBinding : public QObject
{
    Q_OBJECT
public:
    // The binding of the action; made on demand when create is true.
    static NativeItemBinding *Of(QAction *action, bool create);

    QObject *Target() const { return mTarget; }
    void SetTarget(QObject *target) { mTarget = target; }
    QByteArray Selector() const { return mSelector; }
    void SetSelector(const QByteArray &selector) { mSelector = selector; }
    qint64 Tag() const { return mTag; }
    void SetTag(qint64 tag) { mTag = tag; }

private:
    explicit NativeItemBinding(QAction *action);
    void Triggered();

    QAction *mAction;
    QPointer<QObject> mTarget;
    QByteArray mSelector;
    qint64 mTag = 0;
};
