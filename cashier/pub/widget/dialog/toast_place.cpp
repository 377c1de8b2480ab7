/*
 * Finds a spot for a toast on a page. keepClearOf walks the visible item tree and lists the
 * rectangles that matter; nearestFree then tries the wanted place and the places just beside those
 * rectangles, asking isFree about each. All rectangles have to be in the same scene coordinates.
 */
#include "pub/widget/dialog/toast_place.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace toast_place {

namespace {

bool takesTaps(const QQuickItem *item)
{
    if (!item->isEnabled())
        return false;
    if (item->inherits("QQuickMouseArea"))
        return true;
    const QObjectList &children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

// An empty text or a picture without a source shows nothing and does not count; an input field
// counts even when empty, since it is there to be tapped.
bool reads(const QQuickItem *item)
{
    if (item->inherits("QQuickText"))
        return !item->property("text").toString().isEmpty();
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return true;
    if (item->inherits("QQuickImage"))
        return !item->property("source").toUrl().isEmpty();
    return false;
}

} // namespace

QList<QRectF> keepClearOf(QQuickItem *page)
{
    QList<QRectF> out;
    if (!page || !page->isVisible())
        return out;
    const QRectF whole = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    // A quarter of the page's area: on a page of 1000 by 800 a tap area above 200000, say 500 by
    // 401, is a surface.
    const qreal surface = whole.width() * whole.height() / 4;
    struct Step {
        QQuickItem *item;
        QRectF seen; // what of the scene the item's clipping ancestors leave in sight
    };
    QList<Step> todo{{page, whole}};
    while (!todo.isEmpty()) {
        const Step step = todo.takeLast();
        QQuickItem *item = step.item;
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Clipping narrows the view for the item and for all below it, so a list cuts its rows to
        // its own frame; once nothing is left the whole branch is skipped.
        const QRectF seen = item->clip() ? step.seen.intersected(rect) : step.seen;
        if (seen.isEmpty())
            continue;
        // Queued before the item itself is judged: a surface or an item without size may still
        // hold texts and buttons.
        for (QQuickItem *child : item->childItems())
            todo.append({child, seen});
        if (item == page || item->width() <= 0 || item->height() <= 0)
            continue;
        const bool control = takesTaps(item);
        if (!control && !reads(item))
            continue;
        const bool large = rect.width() * rect.height() > surface;
        const bool textual = item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        if (large && !textual)
            continue;
        // A text laid in a large box counts where its letters are.
        const QRectF painted = large && item->inherits("QQuickText") ? item->mapRectToScene(item->boundingRect()) : rect;
        const QRectF inSight = painted.intersected(seen);
        if (!inSight.isEmpty())
            out.append(inSight);
    }
    return out;
}

bool isFree(const QRectF &place, const QList<QRectF> &keepClear, const QRectF &bounds, qreal gap)
{
    if (place.left() < bounds.left() || place.top() < bounds.top() || place.right() > bounds.right() || place.bottom() > bounds.bottom())
        return false;
    // Half a unit less than the gap, so that rounding does not reject a candidate placed exactly
    // one gap away.
    const QRectF margin = place.adjusted(-gap + 0.5, -gap + 0.5, gap - 0.5, gap - 0.5);
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const QRectF &r) { return r.intersects(margin); });
}

std::optional<QPointF> nearestFree(const QRectF &wanted, const QList<QRectF> &keepClear, const QRectF &bounds, qreal gap)
{
    const qreal w = wanted.width();
    const qreal h = wanted.height();
    const auto freeAt = [&](qreal x, qreal y) { return isFree(QRectF(x, y, w, h), keepClear, bounds, gap); };
    if (freeAt(wanted.x(), wanted.y()))
        return wanted.topLeft();
    // The candidates touch an obstacle's margin or the bounds. For an obstacle from y 100 to 140,
    // a gap of 10 and a height of 30 the tops are 150 (below it) and 60 (above it).
    QList<qreal> tops{wanted.y()};
    QList<qreal> lefts{wanted.x()};
    for (const QRectF &r : keepClear) {
        tops << r.bottom() + gap << r.top() - gap - h;
        lefts << r.right() + gap << r.left() - gap - w;
    }
    tops << bounds.top() << bounds.bottom() - h;
    lefts << bounds.left() << bounds.right() - w;
    const auto nearest = [&](const QList<qreal> &xs) -> std::optional<QPointF> {
        std::optional<QPointF> best;
        qreal bestDistance = 0;
        for (const qreal x : xs) {
            for (const qreal y : tops) {
                const qreal distance = std::hypot(x - wanted.x(), y - wanted.y());
                // The cheap distance test comes first. At equal distance the earlier candidate
                // stays, which for a single obstacle is the place below it.
                if ((!best || distance < bestDistance) && freeAt(x, y)) {
                    best = QPointF(x, y);
                    bestDistance = distance;
                }
            }
        }
        return best;
    };
    // The wanted column is searched alone first, so a free place 300 straight below wins over one
    // 50 aside.
    if (const auto centred = nearest({wanted.x()}))
        return centred;
    return nearest(lefts);
}

} // namespace toast_place
