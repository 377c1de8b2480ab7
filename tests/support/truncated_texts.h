#pragma once

// The texts a screen shows cut short: every visible Text item under `root`, on the window, whose
// text was elided or cut at its maximum line count (Qt's "truncated"), as "objectName: text" (or
// the text alone). Items scrolled out of the window are not on the picture and are left out.
// A picture test of a translated screen expects none: a text too long for its place is mended by
// wording, not left to the elide.

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

inline void collectTruncatedTexts(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const bool onWindow = item->window() && onScene.intersects(QRectF(QPointF(), item->window()->size()));
    if (onWindow && item->inherits("QQuickText") && item->property("truncated").toBool()) {
        const QString name = item->objectName();
        out << (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + item->property("text").toString();
    }
    for (QQuickItem *child : item->childItems())
        collectTruncatedTexts(child, out);
}

inline QStringList truncatedTexts(QQuickItem *root)
{
    QStringList out;
    collectTruncatedTexts(root, out);
    return out;
}
