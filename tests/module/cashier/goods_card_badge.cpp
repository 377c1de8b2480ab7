/*
 * Finds a card's badge in the QML tree and turns its properties and geometry into plain values a
 * test can compare.
 */
#include "goods_card_badge.h"

#include <cmath>

GoodsCardBadge GoodsCardBadge::of(QQuickItem *card)
{
    GoodsCardBadge seen;
    QQuickItem *badge = card ? QmlHarness::findIn(card, QStringLiteral("goodsBadge")) : nullptr;
    if (!badge)
        return seen;
    seen.shown = badge->isVisible();
    if (QQuickItem *text = QmlHarness::findIn(badge, QStringLiteral("goodsBadgeText")))
        seen.text = text->property("text").toString();
    seen.slides = badge->property("slides").toInt();
    // Zero unless a transform moves the badge: mapToItem() applies transforms, while position() is
    // the plain x and y.
    const QPointF offset = badge->mapToItem(badge->parentItem(), QPointF(0, 0)) - badge->position();
    // In place within a hundredth of a pixel (the mapping rounds).
    seen.atRest = !badge->property("sliding").toBool() && std::abs(offset.x()) < 0.01 && std::abs(offset.y()) < 0.01;
    const QRectF drawn = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
    seen.uncut = true;
    // Every clipping ancestor is checked, not the grid alone; leaving one of them by more than
    // 0.01 counts as cut.
    for (QQuickItem *up = badge->parentItem(); up; up = up->parentItem())
        if (up->clip() && !up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn))
            seen.uncut = false;
    return seen;
}
