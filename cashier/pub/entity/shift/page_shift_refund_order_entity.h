#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// One refunded order of a shift. Amounts are fen, times milliseconds since the Unix epoch.
struct ShiftRefundOrderList {
    std::optional<qint64> amount;
    std::optional<QString> cashierName;
    std::optional<qint64> createTime;
    std::optional<qint64> finishTime;
    std::optional<QString> handoverOrderId;
    // Income after the refund, and when the order was settled.
    std::optional<qint64> orderIncome;
    std::optional<QString> oriCashierId;
    std::optional<qint64> oriOrderIncome;
    std::optional<QString> oriOutOrderId;
    std::optional<QString> remark;
    std::optional<QString> shiftRefundOrderId;
    std::optional<QString> oriCashierName;
    std::optional<QString> cashierId;

    CASHIER_RECORD(ShiftRefundOrderList)
};

// One page of the refunded orders of one refund kind.
struct PageShiftRefundOrderEntity {
    CASHIER_PAGED_LIST_MEMBERS(ShiftRefundOrderList, qint64)
    CASHIER_RECORD(PageShiftRefundOrderEntity)
};
