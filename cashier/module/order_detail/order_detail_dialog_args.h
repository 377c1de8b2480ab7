#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/order_detail.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QVariant>

// What the order records hand their dialogs: records in their JSON form as the views read them.
namespace OrderDetailDialogArgs {

inline QVariant variantOf(const entity::Json &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant();
}

// The pay dialog of an open order, for that order; `isReverse` marks a reverse-settled one.
inline DialogArgs orderPayDialog(const OrderDetail &order, bool isReverse)
{
    DialogArgs args;
    args.values.insert(QStringLiteral("isReverse"), isReverse);
    args.values.insert(QStringLiteral("orderDetail"), variantOf(order.toJson()));
    return args;
}

} // namespace OrderDetailDialogArgs
