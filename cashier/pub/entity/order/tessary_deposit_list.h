#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// One customer deposit (earnest money) usable or used on an order; amounts are fen.
struct TessaryDepositList {
    std::optional<QString> depositId;
    std::optional<QString> depositNo;
    std::optional<QString> customerPhoneCountryDialCode;
    std::optional<QString> customerPhoneNo;
    std::optional<QString> customerName;
    std::optional<QString> paperVoucherNo;
    std::optional<QString> type;
    // The deposit received, and what of it is still available.
    std::optional<qint64> totalAmount;
    std::optional<qint64> remainAmount;
    std::optional<QString> remark;
    // Milliseconds since the Unix epoch.
    std::optional<qint64> createTime;
    // The part of the deposit used on this order.
    std::optional<qint64> deductedAmount;
    std::optional<QString> depositPayType;
    std::optional<QString> depositPaymentName;

    CASHIER_RECORD(TessaryDepositList)
};
