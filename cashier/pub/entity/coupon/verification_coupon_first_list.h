#pragma once

// Group-buy vouchers verified before ordering and still attached to tables of this cash register.

#include "pub/entity/base/record_io.h"

// One verified voucher of a table.
struct CouponInfoWithTable {
    std::optional<QString> verificationRecordId;
    std::optional<QString> tableId; // the goods cache selects the vouchers of a table by it
    std::optional<QString> busiOrderId;
    std::optional<QString> goodsId;
    std::optional<QString> skuId;
    std::optional<qint64> num;
    CASHIER_RECORD(CouponInfoWithTable)
};

// The reply of "/shop/tessaryBusi/v1/verificationCouponFirstList". "retCode" and "retMsg" must be
// texts; a reply without them cannot be read.
struct VerificationCouponFirstList {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<CouponInfoWithTable>> rows;
    CASHIER_RECORD(VerificationCouponFirstList)
};
