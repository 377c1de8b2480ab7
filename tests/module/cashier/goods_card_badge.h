#pragma once

// The in-cart count badge of a goods card as a cashier sees it: the count it shows, how often it
// has slid in, and whether it rests in its place.

#include "qml/qml_harness.h"

#include <QQuickItem>
#include <QString>

#include <cmath>

struct GoodsCardBadge {
    bool shown = false;
    QString text;
    int slides = 0;
    bool atRest = false;

    // The badge inside `card` (a goods cell); nothing shown when the card has none.
    static GoodsCardBadge of(QQuickItem *card)
    {
        GoodsCardBadge seen;
        QQuickItem *badge = card ? QmlHarness::findIn(card, QStringLiteral("goodsBadge")) : nullptr;
        if (!badge)
            return seen;
        seen.shown = badge->isVisible();
        if (QQuickItem *text = QmlHarness::findIn(badge, QStringLiteral("goodsBadgeText")))
            seen.text = text->property("text").toString();
        seen.slides = badge->property("slides").toInt();
        const QPointF offset = badge->mapToItem(badge->parentItem(), QPointF(0, 0)) - badge->position();
        // In place within a hundredth of a pixel (the mapping rounds).
        seen.atRest = !badge->property("sliding").toBool() && std::abs(offset.x()) < 0.01 && std::abs(offset.y()) < 0.01;
        return seen;
    }
};
