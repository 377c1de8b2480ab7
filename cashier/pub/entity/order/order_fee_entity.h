#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// One fee line of an order. Besides the JSON keys it holds what the refund dialog edits:
// `selected` and `selectedNum` (0 after reading); neither is written.
struct OrderFeeItemVoList {
    std::optional<entity::Number> feeAmount;
    std::optional<entity::Number> feeNum;
    std::optional<QString> feeType;
    std::optional<entity::Number> refundNum;
    // Empty text when absent.
    std::optional<QString> feeId;
    // "0" when absent.
    std::optional<QString> feePrice;
    // Paid price of one, fen as an integer text; "0" when absent.
    std::optional<QString> payPrice;
    // The fee's name as the refund dialog shows it; empty text when absent.
    std::optional<QString> remark;

    bool selected = false;
    qint64 selectedNum = 0;

    // feeNum − refundNum, each cut toward zero first. A fee line without a refunded number has
    // nothing refunded yet, and one without a fee number holds none.
    qint64 refundableNum() const;

    CASHIER_RECORD(OrderFeeItemVoList)
};

// The fee lines of one order, asked for beside its goods by the refund dialog.
struct OrderFeeEntity {
    struct Detail {
        std::optional<QList<OrderFeeItemVoList>> orderFeeItemVOList;
        std::optional<entity::Number> totalAmount;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, entity::Number)
    CASHIER_RECORD(OrderFeeEntity)
};

// Income and order count per payment type.
struct PayTypeStatisticsEntity {
    struct Rows {
        // Fen as a numeric text.
        std::optional<QString> businessIncome;
        std::optional<QString> orderCount;
        // "1" cash, "3" WeChat, "4" Alipay, "5" cloud pay.
        std::optional<QString> payType;
        std::optional<QString> paymentName;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(PayTypeStatisticsEntity)
};

// The parts that make up the business income.
struct BusinessCompositionEntity {
    struct Rows {
        // Fen as a numeric text.
        std::optional<QString> businessIncome;
        std::optional<QString> compositionName;

        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(BusinessCompositionEntity)
};

// The summary of a report period; amounts are fen as numeric texts.
struct BusinessOverviewEntityDetail {
    std::optional<QString> businessAmount;
    std::optional<QString> businessIncome;
    std::optional<QString> discountAmount;
    std::optional<QString> orderCount;
    std::optional<QString> refundAmount;

    CASHIER_RECORD(BusinessOverviewEntityDetail)
};

struct BusinessOverviewEntity {
    CASHIER_DETAIL_MEMBERS(BusinessOverviewEntityDetail, qint64)
    CASHIER_RECORD(BusinessOverviewEntity)
};
