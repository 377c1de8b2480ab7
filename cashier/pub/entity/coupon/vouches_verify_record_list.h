#pragma once

// One page of the voucher verification records with the sums of the query. Amounts are fen.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

namespace vouches_verify {

// One verification record.
struct Items {
    std::optional<qint64> couponBizCost;
    std::optional<qint64> couponBuyPrice;
    std::optional<QString> couponCode;
    std::optional<qint64> couponConsumeTime;
    std::optional<qint64> couponDeduction;
    std::optional<QString> couponName;
    std::optional<qint64> couponOriginalValue;
    std::optional<qint64> couponSalePrice;
    std::optional<qint64> couponServiceFee;
    std::optional<qint64> couponShopDue;
    std::optional<QString> couponType; // "0" set-meal voucher, "1" cash voucher
    std::optional<qint64> createTime;  // ms since the epoch
    std::optional<QString> createUser;
    std::optional<QString> optionType; // "1" use, "2" cancellation
    std::optional<QString> orderId;
    std::optional<QString> payId;
    std::optional<QString> recordId;
    std::optional<QString> status;
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;
    std::optional<QString> verifySource;

    CASHIER_RECORD(Items)
};

struct RecordPage {
    std::optional<QList<Items>> items;
    std::optional<qint64> pageNum;
    std::optional<qint64> pageSize;
    std::optional<qint64> total; // of the whole query; absent counts as 0

    CASHIER_RECORD(RecordPage)
};

} // namespace vouches_verify

struct VouchesVerifyRecordListModel {
    std::optional<qint64> couponBizCostSum;
    std::optional<qint64> couponBuyPriceSum;
    std::optional<qint64> couponDeductionSum;
    std::optional<qint64> couponOriginalValueSum;
    std::optional<qint64> couponSalePriceSum;
    std::optional<qint64> couponServiceFeeSum;
    std::optional<qint64> couponShopDueSum;
    std::optional<vouches_verify::RecordPage> recordPage;
    std::optional<QString> verifySource;

    CASHIER_RECORD(VouchesVerifyRecordListModel)
};

// The reply of "marketing/coupon-verify/v1/h5ListVerify".
struct VouchesVerifyRecordList {
    std::optional<VouchesVerifyRecordListModel> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(VouchesVerifyRecordList)
};
