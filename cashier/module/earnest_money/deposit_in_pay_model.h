#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/tessary_deposit_list.h"

#include <QList>
#include <QString>

#include <optional>

// One deposit that can pay the current order, as the deposit search answers it; amounts are fen.
struct DepositInPayModel {
    std::optional<QString> depositId;
    std::optional<QString> depositNo;
    std::optional<QString> customerPhoneCountryDialCode;
    std::optional<QString> customerPhoneNo;
    std::optional<QString> customerName;
    std::optional<QString> paperVoucherNo;
    // "1" deposit, "2" earnest money; carried along unchanged.
    std::optional<QString> type;
    std::optional<qint64> totalAmount;
    std::optional<qint64> remainAmount;
    std::optional<QString> remark;
    // Epoch time the deposit was received.
    std::optional<qint64> createTime;
    std::optional<QString> depositPayType;
    std::optional<QString> depositPaymentName;

    // The checkout's copy of this deposit, with the part of it the order uses.
    TessaryDepositList toDepositEntry(std::optional<qint64> deductedAmount) const;

    bool operator==(const DepositInPayModel &) const = default;

    CASHIER_RECORD(DepositInPayModel)
};

// The deposit search's answer.
struct QueryDepositListInPayModel {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<DepositInPayModel>> rows;

    CASHIER_RECORD(QueryDepositListInPayModel)
};
