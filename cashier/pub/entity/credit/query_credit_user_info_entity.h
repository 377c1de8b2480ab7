#pragma once

#include "pub/entity/credit/credit_detail.h"

// Reply of "order/orderSale/v1//queryCreditUserInfo": one customer.
struct QueryCreditUserInfoEntity {
    std::optional<CreditUserInfo> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(QueryCreditUserInfoEntity)
};
