#pragma once

// The kit dialogs every operation column (ordering, pay-first, fast food) opens for its selected
// line, as the program opens them; each column keeps its own test seam in front of them.

#include "pub/entity/cart/goods_info.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// What the price dialog is asked about a line: its shown name (the translated SKU name, else the
// SKU name), its price in fen as text, its SKU and SPU ids.
struct LinePriceQuestion {
    QString name;
    QString price;
    QString skuId;
    QString spuId;
};
LinePriceQuestion linePriceQuestionOf(const GoodsInfo &line);

// The price dialog ("showEditPriceDialog") of the line `name` at `price` (SKU `skuId`, SPU
// `spuId`): the new price, which the dialog has stored on the server; none when cancelled.
QCoro::Task<std::optional<QString>> showLinePriceDialog(QString name, QString price, QString skuId, QString spuId);
// The quantity dialog ("showUpdateDishesDialog") of `line`: the new number; none when cancelled.
QCoro::Task<std::optional<qint64>> showLineCountDialog(GoodsInfo line);
