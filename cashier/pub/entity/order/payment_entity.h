#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// Reference numbers of a card-terminal payment, carried onto the order's pay row.
struct EmsPayInfo {
    std::optional<QString> sysRefNo;
    std::optional<QString> traceNo;

    // Fills the numbers from the payment's "extendedInfo" text: a JSON object, possibly encoded twice.
    // Never fails: a malformed text goes to the exception log and keeps what was read before the fault.
    static EmsPayInfo fromExtendedInfo(const QString &extendedInfo);

    CASHIER_RECORD(EmsPayInfo)
};

// One payment as the server took it. "extendedInfo" is only read, to fill `emsPayInfo` for a
// card-terminal payment (pay type "g"); neither is written back.
struct PaymentDetail {
    std::optional<qint64> amount;
    std::optional<QString> busiOrderId;
    std::optional<QString> orderId;
    std::optional<QString> orderStatus;
    std::optional<qint64> payAmount;
    std::optional<QString> payId;
    // "0"/"1" waiting, "2" paid, "3".."6" failed or closed; absent after a payment counts as failed.
    std::optional<QString> payStatus;
    std::optional<QString> payType;
    std::optional<QString> paymentNameId;
    std::optional<qint64> discountAmount;
    std::optional<EmsPayInfo> emsPayInfo;

    CASHIER_RECORD(PaymentDetail)
};

// Reply of taking one payment (and of finishing an order or cancelling a payment, where only the
// outcome counts). The paging values are numbers, whole or not.
struct PaymentEntity {
    std::optional<PaymentDetail> detail;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<entity::Number> total;

    CASHIER_RECORD(PaymentEntity)
};
