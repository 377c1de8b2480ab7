#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"

#include <QList>
#include <QString>
#include <optional>

// The payments of one order and the customer's deposits usable or used on it.
struct QueryPayListEntity {
    // An integer, not a nested record; nothing uses it.
    std::optional<qint64> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    // In the server's order.
    std::optional<QList<PayRowsInfo>> rows;
    std::optional<qint64> total;
    std::optional<QList<TessaryDepositList>> tessaryDepositList;

    CASHIER_RECORD(QueryPayListEntity)
};
