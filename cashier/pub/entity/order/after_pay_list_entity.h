#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/pay_rows_info.h"

#include <QList>
#include <QString>
#include <optional>

// The payments made on one bill of a split dine-in order.
struct BillPayList {
    std::optional<QString> billId;
    std::optional<QString> billName;
    std::optional<QList<PayRowsInfo>> payList;

    CASHIER_RECORD(BillPayList)
};

// The payments of a dine-in order, in the server's order, and the same grouped by split bill.
// An absent list stays empty (none), which the checkout takes as no payments.
struct AfterQueryPayListEntity {
    std::optional<QList<PayRowsInfo>> payList;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<BillPayList>> billPayList;

    CASHIER_RECORD(AfterQueryPayListEntity)
};

// The answer to one dine-in payment request, and to a query of its result.
struct PostOrderPayEntity {
    std::optional<PayRowsInfo> payResponse;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(PostOrderPayEntity)
};

// The answer to re-opening a settled dine-in order. A guest count with a fraction is cut to its
// whole part.
struct ReversePostOrderModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;
    std::optional<QString> tableId;
    std::optional<QString> areaId;
    std::optional<QString> codeDesc;
    std::optional<qint64> guestNum;

    CASHIER_RECORD(ReversePostOrderModel)
};
