#pragma once

#include "pub/entity/base/reply_shapes.h"

// One on-account bill.
struct CreditList {
    std::optional<QStringList> busiOrderId; // the bill's sales orders; absent reads as an empty list
    std::optional<QString> countryDialCode;
    std::optional<qint64> creditAmount;
    std::optional<QString> creditOrderId;
    std::optional<QString> creditUserId;
    std::optional<QString> creditUserName;
    std::optional<QString> mobile;
    std::optional<QString> operateTime;
    std::optional<qint64> remainRepaidAmount;
    std::optional<QString> repaymentName;
    std::optional<QString> status;
    std::optional<QString> type;            // "1" purchase on account, "2" repayment, "3" refund
    std::optional<qint64> discountAmount;
    std::optional<qint64> refundAmount;
    std::optional<qint64> repayAmount;

    CASHIER_RECORD(CreditList)
};

// Reply of "order/orderSale/v1//creditListList": one page of bills.
struct CreditListListEntity {
    CASHIER_PAGED_LIST_MEMBERS(CreditList, entity::Number)
    CASHIER_RECORD(CreditListListEntity)
};
