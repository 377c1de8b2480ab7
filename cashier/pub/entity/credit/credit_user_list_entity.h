#pragma once

#include "pub/entity/base/reply_shapes.h"

// One row of the debtor list. The limits are texts holding fen as a decimal number. The debtor detail
// page builds one for the repayment dialog with designated initialisers (creditLimit, creditLimitUsed,
// creditUserId, userName); every other field stays empty.
struct CreditUserList {
    std::optional<QString> countryDialCode;
    std::optional<QString> creditLimit;
    std::optional<QString> creditLimitAvailable;
    std::optional<QString> creditLimitUsed;
    std::optional<QString> creditUserId;
    std::optional<QString> enableDeleted; // "1": the customer may be deleted
    std::optional<QString> mobile;
    std::optional<QString> needPassword;  // "1": paying on account needs the password
    std::optional<QString> needRepayment; // "1": the customer has debt to repay
    std::optional<QString> userName;

    CASHIER_RECORD(CreditUserList)
};

// Reply of "order/orderSale/v1//creditUserList": one page of debtors.
struct CreditUserListEntity {
    CASHIER_PAGED_LIST_MEMBERS(CreditUserList, entity::Number)
    CASHIER_RECORD(CreditUserListEntity)
};
