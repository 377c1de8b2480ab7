#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The result of verifying a group-buy voucher ahead of the order: the voucher is booked as a payment
// on a business order. "retCode" and "retMsg" are required.
struct VerificationCouponFirst {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;
    // Goods line id of the voucher goods in the cart.
    std::optional<QString> goodsId;
    std::optional<QString> verificationRecordId;
    // "0" awaiting payment, "1" awaiting confirmation, "2" verified, "3".."6" failed.
    std::optional<QString> status;
    // Fen.
    std::optional<qint64> amount;
    std::optional<QString> paymentName;
    std::optional<QString> paymentNameId;

    CASHIER_RECORD(VerificationCouponFirst)
};

// The later state of one verification. "retCode" and "retMsg" are required.
struct VerificationCouponFirstInfoQuery {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;
    std::optional<QString> goodsId;
    std::optional<QString> verificationRecordId;
    // As VerificationCouponFirst::status; "0" and "1" are still pending.
    std::optional<QString> status;
    std::optional<QString> orderStatus;
    std::optional<QString> tableId;
    std::optional<QString> skuId;
    std::optional<qint64> num;
    // Fen.
    std::optional<qint64> amount;
    std::optional<QString> paymentName;
    std::optional<QString> paymentNameId;

    CASHIER_RECORD(VerificationCouponFirstInfoQuery)
};
