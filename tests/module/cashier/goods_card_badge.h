#pragma once

// The in-cart count badge of a goods card as a cashier sees it: the count it shows, how often it
// has slid in, whether it rests in its place and whether the grid shows all of it.

#include "qml/qml_harness.h"

#include <QQuickItem>
#include <QString>

struct GoodsCardBadge {
    bool shown = false;
    QString text;
    int slides = 0;
    bool atRest = false;
    // The whole badge lies inside the area its goods grid draws (the grid clips what leaves it, and
    // a badge over the edge of a card in the first row or last column is cut).
    bool uncut = false;

    // The badge inside `card` (a goods cell); nothing shown when the card has none.
    static GoodsCardBadge of(QQuickItem *card);
};
