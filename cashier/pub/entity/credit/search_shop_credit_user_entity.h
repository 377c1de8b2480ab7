#pragma once

#include "pub/entity/credit/credit_detail.h"

// Reply of "/order/orderSale/v1/searchShopCreditUser": the customers found by phone tail or name,
// in server order; the first is preselected.
struct SearchShopCreditUserEntity {
    std::optional<QList<CreditDetail>> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(SearchShopCreditUserEntity)
};
