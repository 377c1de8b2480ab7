#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// One member transaction (recharge, consumption or a reversal); amounts are fen.
struct PageAllOrderEntityItems {
    std::optional<qint64> actual;
    std::optional<qint64> balanceSum;
    // Milliseconds since the Unix epoch.
    std::optional<qint64> createTime;
    std::optional<QString> memberName;
    std::optional<QString> memberTel;
    std::optional<QString> orderId;
    std::optional<qint64> present;
    std::optional<qint64> sum;
    // "1" recharge, "2" consumption, "3" recharge cancellation, "4" consumption refund,
    // "5" cancel refund, "6" member import.
    std::optional<QString> type;
    std::optional<QString> operatorName;
    std::optional<QString> shopName;
    std::optional<QString> countryDialCode;
    std::optional<QString> paymentName;
    std::optional<QString> cardNo;

    CASHIER_RECORD(PageAllOrderEntityItems)
};

// One page of member transactions.
struct PageAllOrderEntityData {
    std::optional<QList<PageAllOrderEntityItems>> items;
    std::optional<qint64> pageNum;
    std::optional<qint64> pageSize;
    std::optional<qint64> total;

    CASHIER_RECORD(PageAllOrderEntityData)
};

// Reply of the member transaction list: the page lies under "data".
struct PageAllOrderEntity {
    std::optional<PageAllOrderEntityData> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<bool> success;

    CASHIER_RECORD(PageAllOrderEntity)
};
