#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// Collections of one payment method in a shift; amounts are fen.
struct CollectionStatisticsList {
    std::optional<qint64> businessIncome;
    // All money taken by this method (the row's subtotal).
    std::optional<qint64> collectionAmount;
    std::optional<qint64> creditRepaymentAmount;
    std::optional<qint64> num;
    std::optional<QString> paymentName;
    std::optional<qint64> rechargeAmount;

    CASHIER_RECORD(CollectionStatisticsList)
};

// The shift with its amounts, and its collections by payment method.
struct CollectionStatisticsEntity {
    // The shift with its amounts (the shift header's record of the same name has no amounts).
    // Times are milliseconds since the Unix epoch, amounts fen.
    struct HandoverShiftList {
        std::optional<qint64> cashAmount;
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        std::optional<QString> createUserName;
        std::optional<QString> endTime;
        std::optional<qint64> handoverCashAmount;
        std::optional<qint64> handoverEndTime;
        std::optional<QString> handoverModel;
        std::optional<qint64> handoverStartTime;
        std::optional<QString> handoverType;
        std::optional<QString> merchId;
        std::optional<qint64> pettyCash;
        std::optional<QString> shiftId;
        std::optional<QString> shiftListId;
        std::optional<QString> shiftName;
        std::optional<QString> shiftStatus;
        std::optional<QString> shopId;
        std::optional<QString> startTime;
        std::optional<qint64> totalAmount;
        std::optional<qint64> updateTime;
        std::optional<QString> updateUser;

        CASHIER_RECORD(HandoverShiftList)
    };

    struct Detail {
        std::optional<QList<CollectionStatisticsList>> collectionStatisticsList;
        std::optional<HandoverShiftList> handoverShiftList;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(CollectionStatisticsEntity)
};
