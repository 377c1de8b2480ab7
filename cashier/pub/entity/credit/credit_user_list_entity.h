#pragma once

#include "pub/entity/base/reply_shapes.h"

// One row of the debtor list. The limits are texts holding fen as a decimal number. The debtor detail
// page builds one for the repayment dialog with designated initialisers (creditLimit, creditLimitUsed,
// creditUserId, userName); every other field stays empty.
struct CreditUserList {
    std::optional<QString> countryDialCode = std::nullopt;
    std::optional<QString> creditLimit = std::nullopt;
    std::optional<QString> creditLimitAvailable = std::nullopt;
    std::optional<QString> creditLimitUsed = std::nullopt;
    std::optional<QString> creditUserId = std::nullopt;
    std::optional<QString> enableDeleted = std::nullopt; // "1": the customer may be deleted
    std::optional<QString> mobile = std::nullopt;
    std::optional<QString> needPassword = std::nullopt;  // "1": paying on account needs the password
    std::optional<QString> needRepayment = std::nullopt; // "1": the customer has debt to repay
    std::optional<QString> userName = std::nullopt;

    CASHIER_RECORD(CreditUserList)
};

// Reply of "order/orderSale/v1//creditUserList": one page of debtors.
struct CreditUserListEntity {
    CASHIER_PAGED_LIST_MEMBERS(CreditUserList, entity::Number)
    CASHIER_RECORD(CreditUserListEntity)
};
