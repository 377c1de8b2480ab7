#pragma once

// The body of the cashier discount operation of a dine-in order ("operateCashierDiscount"): one
// change of the order's discounts, applied by the server. Every key is written, an absent value as
// null, except the whole-order and the line discount, which are left out when absent.

#include "pub/entity/base/record_io.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"

#include <QString>
#include <QStringList>

#include <optional>

struct RequestOperateCashierDiscountEntity {
    // The values an operation fills besides the order's state.
    struct Named {
        std::optional<QString> itemId;
        std::optional<QString> num;
        std::optional<QStringList> itemIdList;
        std::optional<OrderDiscount> orderDiscount;
        std::optional<CashierGoodsDiscount> cashierGoodsDiscount;
        std::optional<QString> manualWipeType;
        std::optional<qint64> manualWipeAmt; // fen
    };

    // `source` and `deviceId` (the cashier id stored on the device) are filled here.
    RequestOperateCashierDiscountEntity(std::optional<QString> actId, std::optional<QString> busiOrderId,
                                        std::optional<QString> isUseAuto, QString opType, Named named = {});

    QString source = QStringLiteral("2");
    std::optional<QString> actId;
    std::optional<QString> busiOrderId;
    QString deviceId;
    // "1" order-level state, "2" line discount, "3" revoke line discounts, "4" give units of one
    // line, "5" activity dropping manual discounts, "6" give several lines, "7" manual wipe.
    QString opType;
    std::optional<QString> itemId;
    std::optional<QString> num;
    std::optional<QString> isUseAuto;
    std::optional<QStringList> itemIdList;
    std::optional<OrderDiscount> orderDiscount;
    std::optional<CashierGoodsDiscount> cashierGoodsDiscount;
    // "0" cancel, "1" fen, "2" below one yuan, "3" below ten yuan, "4" custom amount.
    std::optional<QString> manualWipeType;
    std::optional<qint64> manualWipeAmt;

    entity::Json toJson() const;
};

QString requestOperateCashierDiscountEntityToJson(const RequestOperateCashierDiscountEntity &request);
