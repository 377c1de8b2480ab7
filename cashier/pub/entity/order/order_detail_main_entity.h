#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One row of the order list. Amounts are fen as texts.
struct DetailMainEntity {
    std::optional<QString> discountAmount;
    std::optional<QString> dishCode;
    // The order number: identifies and selects the row, and loads its detail.
    std::optional<QString> goodOrderNo;
    std::optional<QString> merchId;
    std::optional<QString> orderAmount;
    std::optional<QString> orderTime;
    std::optional<QString> refundAmt;
    std::optional<QString> shopId;
    std::optional<QString> shopName;
    std::optional<QString> shortCode;
    std::optional<QString> source;
    // "0"/"1" unpaid, "2" cancelled, "3" paid, "4" refunded, "5" delivered, "6" completed.
    std::optional<QString> status;
    std::optional<QString> totalAmount;
    std::optional<QString> amt;
    std::optional<QString> serviceType;
    std::optional<QString> phoneNum;
    // "1": the order was reversed after payment.
    std::optional<QString> reverseOrderFlag;
    std::optional<QString> areaId;
    std::optional<QString> tableId;
    std::optional<QString> codeDesc;
    std::optional<qint64> guestNum;
    std::optional<QString> orderIncome;
    std::optional<QString> showOrderSource;

    // Every field as an optional argument, in field order; write `DetailMainEntity({.goodOrderNo = ...})`.
    struct Fields {
        std::optional<QString> discountAmount = {};
        std::optional<QString> dishCode = {};
        std::optional<QString> goodOrderNo = {};
        std::optional<QString> merchId = {};
        std::optional<QString> orderAmount = {};
        std::optional<QString> orderTime = {};
        std::optional<QString> refundAmt = {};
        std::optional<QString> shopId = {};
        std::optional<QString> shopName = {};
        std::optional<QString> shortCode = {};
        std::optional<QString> source = {};
        std::optional<QString> status = {};
        std::optional<QString> totalAmount = {};
        std::optional<QString> amt = {};
        std::optional<QString> serviceType = {};
        std::optional<QString> phoneNum = {};
        std::optional<QString> reverseOrderFlag = {};
        std::optional<QString> areaId = {};
        std::optional<QString> tableId = {};
        std::optional<QString> codeDesc = {};
        std::optional<qint64> guestNum = {};
        std::optional<QString> orderIncome = {};
        std::optional<QString> showOrderSource = {};
    };
    DetailMainEntity() = default;
    explicit DetailMainEntity(const Fields &f);

    // The row of this order after a reverse settlement: the order's data copied, unpaid again
    // ("status" "1", "amt" "0"), marked reversed, without income and shown source.
    DetailMainEntity reversed() const;

    CASHIER_RECORD(DetailMainEntity)
};

// A page of the order list with the summary of every matching order.
struct OrderDetailMainEntity {
    // Summary of all matching orders; amounts are texts in the major unit, as shown.
    struct Detail {
        std::optional<QString> discountAmt;
        std::optional<QString> orderAmount;
        std::optional<qint64> orderNum;
        std::optional<QString> refundAmt;
        std::optional<QString> totalAmt;
        std::optional<QString> averagePrice;

        CASHIER_RECORD(Detail)
    };

    std::optional<Detail> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<DetailMainEntity>> rows;
    std::optional<qint64> total;

    CASHIER_RECORD(OrderDetailMainEntity)
};
