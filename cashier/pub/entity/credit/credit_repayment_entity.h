#pragma once

#include "pub/entity/base/record_io.h"

// Reply of "order/orderSale/v1/creditRepayment". A reply without "detail" counts as success.
struct CreditRepaymentEntity {
    struct Detail {
        std::optional<QString> creditOrderId;
        std::optional<QString> payStatus; // "3": the repayment failed
        CASHIER_RECORD(Detail)
    };

    std::optional<Detail> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(CreditRepaymentEntity)
};
