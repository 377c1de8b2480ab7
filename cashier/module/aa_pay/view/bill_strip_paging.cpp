/*
 * Keeps two arrow flags in step with a strip's scroll position and works out the offsets the
 * arrows scroll to. The view calls started once and scrolled on each move; the target methods
 * return an offset, or -1 for no scrolling, and leave the movement to the view.
 */
#include "module/aa_pay/view/bill_strip_paging.h"

#include <algorithm>

void BillStripPaging::setStepFraction(double fraction)
{
    if (_fraction == fraction)
        return;
    _fraction = fraction;
    Q_EMIT stepChanged();
}

void BillStripPaging::setWindowWidth(double width)
{
    if (_windowWidth == width)
        return;
    _windowWidth = width;
    Q_EMIT stepChanged();
}

void BillStripPaging::started(double maxExtent)
{
    if (maxExtent > 0 && !_canForward) {
        _canForward = true;
        Q_EMIT flagsChanged();
    }
}

void BillStripPaging::scrolled(double offset, double minExtent, double maxExtent)
{
    // A strip that cannot scroll leaves both flags as they are; the negated test also catches NaN.
    if (!(maxExtent > 0))
        return;
    bool changed = false;
    if (offset < maxExtent && !_canForward) {
        _canForward = true;
        changed = true;
    } else if (offset >= maxExtent && _canForward) {
        _canForward = false;
        changed = true;
    }
    if (offset > minExtent && !_canBack) {
        _canBack = true;
        changed = true;
    } else if (offset <= minExtent && _canBack) {
        _canBack = false;
        changed = true;
    }
    if (changed)
        Q_EMIT flagsChanged();
}

double BillStripPaging::nextTarget(double offset, double minExtent, double maxExtent) const
{
    if (!(minExtent <= offset && offset < maxExtent))
        return -1;
    // The last page is cut short: from 400 of 500 with a step of 180 the target is 500, not 580.
    return offset + std::min(maxExtent - offset, step());
}

double BillStripPaging::previousTarget(double offset, double minExtent, double maxExtent) const
{
    if (!(minExtent < offset && offset <= maxExtent && offset > 0))
        return -1;
    const double s = step();
    // Stops at the start: from 100 with a step of 180 the target is 0.
    return offset >= s ? offset - s : 0;
}

double BillStripPaging::centreTarget(int index, int count, double offset, double unit)
{
    const double w = cardWidth * unit;
    double previousStart = 0;
    double cardStart = 0;
    for (int i = 0; i < index; ++i) {
        previousStart = cardStart;
        cardStart += w;
    }
    const double extent = count * cardExtent * unit;
    const double s = step();
    if (previousStart - 0.3 * s <= 0)
        return 0;
    if (offset >= extent - s && previousStart > extent - 0.3 * s) {
        if (_canForward) {
            _canForward = false;
            Q_EMIT flagsChanged();
        }
        return -1;
    }
    if (cardStart > extent - 0.3 * s)
        return extent - s;
    // Leaves 0.35 of a step before the card: with a step of 200 and unit 1, card 3 of 10 starts at
    // 780 and the target is 710.
    return cardStart - 0.35 * s;
}

#include "moc_bill_strip_paging.cpp"
