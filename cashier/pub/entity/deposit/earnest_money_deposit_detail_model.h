#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>

#include <optional>

// The detail of one deposit: its base information and its history; amounts are fen, times
// milliseconds since the Unix epoch.
struct EarnestMoneyDepositDetailModel {
    struct BaseInfo {
        std::optional<QString> depositNo;
        std::optional<QString> customerPhoneNo;
        std::optional<QString> customerName;
        // The number of the paper receipt written for the deposit.
        std::optional<QString> paperVoucherNo;
        // A code of DepositKind.
        std::optional<QString> type;
        // A code of DepositStatus.
        std::optional<QString> status;
        std::optional<qint64> totalAmount;
        std::optional<qint64> remainAmount;
        std::optional<QString> remark;
        // The name of the staff member who took the deposit.
        std::optional<QString> createUser;
        std::optional<qint64> createTime;

        CASHIER_RECORD(BaseInfo)
    };

    // One history entry.
    struct DepositDetailList {
        // A code of DepositHistoryKind.
        std::optional<QString> detailTypeCode;
        std::optional<QString> detailTypeDesc;
        std::optional<qint64> amount;
        // The name of the payment or refund method.
        std::optional<QString> method;
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        // The serial number of the payment or refund.
        std::optional<QString> flowId;
        std::optional<QString> reason;
        // The code of the method (a payment entry's "1" is cash).
        std::optional<QString> methodCode;

        CASHIER_RECORD(DepositDetailList)
    };

    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<BaseInfo> baseInfo;
    // In server order.
    std::optional<QList<DepositDetailList>> depositDetailList;

    CASHIER_RECORD(EarnestMoneyDepositDetailModel)
};
