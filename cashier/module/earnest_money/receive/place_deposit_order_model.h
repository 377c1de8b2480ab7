#pragma once

#include "pub/entity/base/record_io.h"

// The answer of placing a deposit order and of each status query of its payment.
struct PlaceDepositOrderModel {
    std::optional<QString> depositId;
    std::optional<QString> payId;
    // "0"/"1" waiting, "2" paid, "3" to "6" not paid (PayStatus).
    std::optional<QString> payStatus;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(PlaceDepositOrderModel)
};

// The answer of opening a table: the order made for it, to which a deposit taken right after the
// opening belongs.
struct TableOpenCashierModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;

    CASHIER_RECORD(TableOpenCashierModel)
};
