#pragma once

#include "pub/entity/base/record_io.h"

// One credit (on-account) customer with the three limits as integers of fen: a customer found by the
// search, and (as CreditUserInfo) the customer of the debtor detail page.
struct CreditDetail {
    std::optional<QString> countryDialCode;
    std::optional<qint64> creditLimit;
    std::optional<qint64> creditLimitAvailable;
    std::optional<qint64> creditLimitUsed; // the debt
    std::optional<QString> creditUserId;   // identifies the customer in payments and choices
    std::optional<QString> mobile;
    std::optional<QString> needPassword;   // "1": paying on account needs the customer's password
    std::optional<QString> userName;

    CASHIER_RECORD(CreditDetail)
};

// The debtor detail has the keys, types and meanings of a search result.
using CreditUserInfo = CreditDetail;
