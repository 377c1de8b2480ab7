#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class QQuickItem;

// Where a toast lies over a page that no dialog covers: clear of what the cashier reads or aims at
// on it, as near its own place as the page leaves room.
namespace toast_place {

// The rectangles of `page` a toast must not cover, in scene coordinates and cut to what is seen
// (a list's rows scrolled away are no longer there): its texts, fields, pictures and the items
// that take taps. A picture or an item taking taps over a large part of the page (a background,
// a card keeping taps from what lies behind, a list's drag area) is a surface, not what the
// cashier reads or aims at; its own texts and controls still count.
QList<QRectF> keepClearOf(QQuickItem *page);

// Whether a rectangle at `place` lies inside `bounds` over none of `keepClear`, at least `gap` from each.
bool isFree(const QRectF &place, const QList<QRectF> &keepClear, const QRectF &bounds, qreal gap);

// The top-left corner nearest to `wanted`'s where a rectangle of `wanted`'s size lies inside
// `bounds` over none of `keepClear`, at least `gap` from each; its own place where that is free.
// A place at the wanted horizontal centre is taken before one aside. Nothing where no place is free.
std::optional<QPointF> nearestFree(const QRectF &wanted, const QList<QRectF> &keepClear, const QRectF &bounds, qreal gap);

} // namespace toast_place
