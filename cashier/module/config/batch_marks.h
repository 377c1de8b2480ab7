#pragma once

// The marks of a cart's batch mode, shared by the dine-in ordering cart and the dine-in checkout
// cart: a line is marked (`selected` true) or not (none); marking a set meal marks its items too,
// and a set meal counts as one goods when all its items are marked, else as its marked items.

#include "pub/entity/cart/goods_info.h"

#include <QList>

namespace BatchMarks {
// Marks an unmarked line and unmarks a marked one, with its set-meal items.
void toggleLine(GoodsInfo &line);
// Marks (or unmarks) every line with its set-meal items.
void markAll(QList<GoodsInfo> &lines, bool marked);
// The number of marked goods.
int markedCount(const QList<GoodsInfo> &lines);
// Some goods is not marked: a line, or for a set meal one of its items.
bool hasUnmarked(const QList<GoodsInfo> &lines);
} // namespace BatchMarks
