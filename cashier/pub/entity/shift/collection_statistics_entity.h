#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/shift/shift_header.h"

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
    // Amounts are fen.
    struct HandoverShiftList : ShiftHeader {
        std::optional<qint64> cashAmount;
        std::optional<qint64> handoverCashAmount;
        std::optional<qint64> totalAmount;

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
