#pragma once

#include "pub/entity/base/data_reply_shape.h"

// A page of member transactions. The record factory can build it, but no screen reads its fields.
struct ManagerTransactionsData {
    // One member transaction. Built empty with `Records{}`.
    struct Records {
        std::optional<qint64> balanceActual;
        std::optional<qint64> balancePresent;
        std::optional<qint64> balanceSum;
        std::optional<qint64> createTime;
        std::optional<qint64> growthAttain;
        std::optional<QString> memberId;
        std::optional<QString> memberName;
        std::optional<QString> memberTel;
        std::optional<QString> merchId;
        std::optional<QString> merchName;
        std::optional<QString> operatorId;
        std::optional<QString> operatorName;
        std::optional<QString> orderId;
        std::optional<QString> orgNo;
        std::optional<QString> payOrderId;
        std::optional<QString> payOrderStatus;
        std::optional<qint64> rechargeActual;
        std::optional<QString> rechargeChannel;
        std::optional<qint64> rechargePresent;
        std::optional<qint64> rechargeSum;
        std::optional<QString> rechargeType;
        std::optional<QString> remark;
        std::optional<qint64> scoreAmount;
        std::optional<qint64> scoreAttain;
        std::optional<qint64> scoreDeduct;
        std::optional<QString> shopId;
        std::optional<QString> shopName;
        std::optional<QString> someoneOrderId;
        std::optional<QString> status;
        std::optional<QString> type;
        std::optional<qint64> updateTime;
        CASHIER_RECORD(Records)
    };

    std::optional<QString> countId;
    std::optional<qint64> current;
    std::optional<bool> hitCount;
    std::optional<qint64> maxLimit;
    std::optional<bool> optimizeCountSql;
    std::optional<qint64> pages;
    std::optional<QList<Records>> records;
    std::optional<bool> searchCount;
    std::optional<qint64> size;
    std::optional<qint64> total;

    CASHIER_RECORD(ManagerTransactionsData)
};

struct ManagerTransactionsEntity {
    CASHIER_DATA_REPLY_MEMBERS(ManagerTransactionsData)

    CASHIER_RECORD(ManagerTransactionsEntity)
};
