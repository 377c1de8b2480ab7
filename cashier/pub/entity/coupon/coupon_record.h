#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// One group-buy voucher verified for the cart before payment, kept under its verification record
// id until the order is finished. Its text form leaves out `couponNum` and `tableId`.
struct CouponRecord {
    std::optional<QString> busiOrderId;
    std::optional<QString> goodsId;
    std::optional<QString> verificationRecordId;
    std::optional<qint64> amount; // fen
    std::optional<qint64> couponNum;
    std::optional<QString> paymentName;
    std::optional<QString> paymentNameId;
    std::optional<QString> tableId;

    CouponRecord() = default;
    CouponRecord(std::optional<QString> busiOrderId, std::optional<QString> goodsId,
                 std::optional<QString> verificationRecordId, std::optional<qint64> amount,
                 std::optional<qint64> couponNum, std::optional<QString> paymentName,
                 std::optional<QString> paymentNameId, std::optional<QString> tableId);

    CASHIER_RECORD(CouponRecord)
};
