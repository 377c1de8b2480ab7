#pragma once

// Small steps shared by the cart-line dialogs.

#include "pub/entity/cart/goods_info.h"

#include <QString>
#include <QVariant>
#include <optional>

class QQuickItem;

namespace cart_dialogs {
// The JSON object a dialog value stands for: its JSON text, or its map; none otherwise.
std::optional<entity::Json> jsonObjectOf(const QVariant &value);
// The goods line a dialog was opened with: a GoodsInfo value, its JSON text or its JSON object as a
// map; none when the value is none of these or does not read as a line.
std::optional<GoodsInfo> goodsFromVariant(const QVariant &value);
// Closes the dialog that `view` stands in, with `result` (invalid: no result).
void closeDialogOf(QQuickItem *view, const QVariant &result = QVariant());
// The integer value of a text of digits; none when it is not one or does not fit.
std::optional<qint64> integerOf(const QString &text);
} // namespace cart_dialogs
