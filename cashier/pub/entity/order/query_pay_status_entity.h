#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <optional>

// The state of one payment, as the pay-status poll reports it.
struct QueryPayStatusDetail {
    std::optional<qint64> amount;
    std::optional<QString> orderStatus;
    std::optional<QString> payId;
    // Same codes as PaymentDetail::payStatus.
    std::optional<QString> payStatus;
    std::optional<QString> payType;
    std::optional<QString> paymentNameId;

    CASHIER_RECORD(QueryPayStatusDetail)
};

// Reply of the pay-status poll; the paging values are integers.
struct QueryPayStatusEntity {
    CASHIER_DETAIL_MEMBERS(QueryPayStatusDetail, qint64)
    CASHIER_RECORD(QueryPayStatusEntity)
};
