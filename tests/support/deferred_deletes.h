#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Counts the deferred deletes of objects of type T that reach the event loop while it lives: an
// object left to deleteLater() costs one more posted event and one more wake-up of the loop.
template <class T>
class DeferredDeletesOf : public QObject {
public:
    DeferredDeletesOf() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeferredDeletesOf() override { QCoreApplication::instance()->removeEventFilter(this); }
    DeferredDeletesOf(const DeferredDeletesOf &) = delete;
    DeferredDeletesOf &operator=(const DeferredDeletesOf &) = delete;

    int count = 0;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::DeferredDelete && qobject_cast<T *>(receiver))
            ++count;
        return false;
    }
};
