#pragma once

// The in-cart count badge of a goods card as a cashier sees it: the count it shows, how often it
// has slid in, and whether it rests in its place.

#include "qml/qml_harness.h"

#include <QQuickItem>
#include <QString>

struct GoodsCardBadge {
    bool shown = false;
    QString text;
    int slides = 0;
    bool atRest = false;

    // The badge inside `card` (a goods cell); nothing shown when the card has none.
    static GoodsCardBadge of(QQuickItem *card);
};
