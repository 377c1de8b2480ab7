#pragma once

// What the root view's toast is drawn over: whether a cashier sees it now, and which of an open
// dialog's controls (an item that takes taps or keys) and texts lie under it.

#include <QQuickItem>
#include <QRectF>
#include <QStringList>

namespace toast_cover {

inline QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The toast is painted in full: visible, opaque, wholly on the window.
inline bool seen(const QQuickItem *toast, const QSizeF &window)
{
    return toast && toast->isVisible() && toast->opacity() == 1
        && QRectF(QPointF(0, 0), window).contains(sceneRectOf(toast));
}

// The controls and texts of `view` that reach under `toast` (by object name, else type), but the
// texts named in `mayCover` (a title the toast may lie over). An item as large as the whole view
// (the taps a card keeps from the barrier) is no control the cashier aims at.
inline QStringList underToast(QQuickItem *view, const QQuickItem *toast, const QStringList &mayCover = {})
{
    QStringList out;
    const QRectF lane = sceneRectOf(toast);
    const QRectF whole = sceneRectOf(view).adjusted(2, 2, -2, -2);
    QList<QQuickItem *> todo{view};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeLast();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        todo << item->childItems();
        const QRectF rect = sceneRectOf(item);
        if (item->width() <= 0 || item->height() <= 0 || !rect.intersects(lane) || rect.contains(whole))
            continue;
        bool takesTaps = item->inherits("QQuickMouseArea") && item->isEnabled();
        for (const QObject *child : item->children())
            takesTaps = takesTaps || (child->inherits("QQuickTapHandler") && child->property("enabled").toBool());
        const bool input = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        if (!takesTaps && !input && !text)
            continue;
        if (text && !takesTaps && mayCover.contains(item->objectName()))
            continue;
        out << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    }
    return out;
}

} // namespace toast_cover
