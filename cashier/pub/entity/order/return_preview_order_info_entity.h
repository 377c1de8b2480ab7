#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/cart/activity.h"
#include "pub/entity/cart/coupon.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/order/tessary_deposit_list.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One service fee charged on a dine-in bill: `num` times `price` (fen) gives `amount` (fen).
struct ServiceFeeList {
    std::optional<qint64> amount;
    std::optional<QString> itemId;
    std::optional<QString> name;
    std::optional<qint64> num;
    std::optional<qint64> price;

    CASHIER_RECORD(ServiceFeeList)
};

// One bill of a split dine-in order; amounts are fen.
struct BillData {
    std::optional<QString> billId;
    std::optional<QString> billName;
    std::optional<qint64> goodsAmount;
    std::optional<QList<GoodsInfo>> goodsList;
    // Ids of the order's goods lines on this bill; an absent key reads as an empty list.
    std::optional<QStringList> linkGoodsItemList;
    std::optional<qint64> serviceFeeAmount;
    std::optional<QList<ServiceFeeList>> serviceFeeList;
    std::optional<qint64> taxAmount;
    std::optional<qint64> totalGoodsAmount;
    std::optional<qint64> totalServiceFeeAmount;
    std::optional<qint64> packageFeeAmount;
    std::optional<qint64> totalPackageFeeAmount;
    std::optional<qint64> totalAmount;
    std::optional<qint64> billDiscountAmount;
    std::optional<qint64> billAmount;
    std::optional<QList<DiscountInfo>> discountList;
    // "1": the bill is paid.
    std::optional<QString> payStatus;
    std::optional<qint64> includeTaxAmount;

    CASHIER_RECORD(BillData)
};

// The server-computed bill of one dine-in order; amounts are fen. The checkout computes nothing
// itself: every change of the order is followed by a new one of these.
struct ReturnPreviewOrderInfoEntity {
    std::optional<QString> busiOrderId;
    std::optional<QList<GoodsInfo>> goodsList;
    // A number with a fraction is cut to its whole part (2.9 guests are 2).
    std::optional<qint64> guestNum;
    // "1": the server picks the marketing activity; "0": the cashier chose or revoked one.
    std::optional<QString> isUseAuto;
    std::optional<qint64> orderAmount;
    std::optional<qint64> orderDiscountAmount;
    std::optional<qint64> totalGoodsAmount;
    std::optional<qint64> goodsAmount;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<ServiceFeeList>> serviceFeeList;
    std::optional<QString> status;
    std::optional<qint64> totalAmount;
    std::optional<qint64> totalPackageFee;
    std::optional<qint64> packageFeeAmount;
    std::optional<qint64> totalServiceFee;
    std::optional<Activity> activity;
    std::optional<QList<DiscountInfo>> discountList;
    std::optional<OrderDiscount> orderDiscount;
    std::optional<Coupon> coupon;
    std::optional<qint64> taxAmount;
    std::optional<qint64> includeTaxAmount;
    std::optional<QString> countryDialCode;
    std::optional<QString> tel;
    std::optional<QString> commissionStaffId;
    std::optional<QString> commissionStaffName;
    // "1": a settled order re-opened to be settled again.
    std::optional<QString> reverseOrderFlag;
    std::optional<QString> useMemberFlag;
    // "1": the order is split into bills.
    std::optional<QString> aABillFlag;
    std::optional<QList<BillData>> billModelList;
    std::optional<BillData> allocatedBill;
    std::optional<QList<TessaryDepositList>> tessaryDepositList;
    std::optional<qint64> remainUnpaidAmount;
    std::optional<QString> remark;

    CASHIER_RECORD(ReturnPreviewOrderInfoEntity)
};

// The split-bill preview of a dine-in order.
struct ReturnPreviewPostOrderBillEntity {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QString> busiOrderId;
    std::optional<BillData> allocatedBill;
    std::optional<QList<BillData>> orderBillList;
    std::optional<QString> aABillFlag;

    CASHIER_RECORD(ReturnPreviewPostOrderBillEntity)
};
