#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>

#include <optional>

// One page of the shop's deposit records; amounts are fen.
struct EarnestMoneyListDepositModel {
    // One deposit of the page.
    struct Rows {
        // The key of the detail, refund and transfer requests.
        std::optional<QString> depositId;
        std::optional<QString> depositNo;
        std::optional<QString> customerPhoneNo;
        std::optional<QString> customerName;
        // The balance left on the deposit.
        std::optional<qint64> remainAmount;
        // A code of DepositStatus.
        std::optional<QString> status;

        bool operator==(const Rows &other) const = default;

        CASHIER_RECORD(Rows)
    };

    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    // In server order.
    std::optional<QList<Rows>> rows;
    // How many deposits match the query on the server.
    std::optional<qint64> total;

    CASHIER_RECORD(EarnestMoneyListDepositModel)
};
