#pragma once

// The group-buy voucher dialogs that the checkouts below the voucher dialogs open (the pay-first
// counter, the fast-food checkout, the dine-in checkout and the voucher-first question of the
// selling dialogs). The voucher dialogs install their openers at start; without one nothing opens
// (logged once) and a question counts as not answered.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

class VoucherDialogOpeners {
public:
    VoucherDialogOpeners() = delete;

    // The pay-first voucher information for that voucher, pay type and the cart lines it applies
    // to (of the fast-food checkout when `isFromQuickMeal`); completes when the dialog closes.
    using AdvanceInformation = std::function<QCoro::Task<>(CouponPrepareDetail detail, PayTypeInfo payType,
                                                           QList<GoodsInfo> goodsList, bool isFromQuickMeal)>;
    // The notice that an order with payments takes no package voucher; completes when it closes.
    using PartPaidNotice = std::function<QCoro::Task<>()>;
    // The dine-in voucher information; with `couponFirstFlag` it closes with the chosen write-off
    // count instead of paying (none: closed without one).
    using AfterInformation = std::function<QCoro::Task<std::optional<qint64>>(
        AfterCouponPrepareEntity prepare, PayTypeInfo payTypeInfo, QList<GoodsInfo> goodsList, bool couponFirstFlag)>;

    static QCoro::Task<> showAdvanceInformation(CouponPrepareDetail detail, PayTypeInfo payType,
                                                QList<GoodsInfo> goodsList, bool isFromQuickMeal);
    static QCoro::Task<> showPartPaidNotice();
    static QCoro::Task<std::optional<qint64>> showAfterInformation(AfterCouponPrepareEntity prepare,
                                                                   PayTypeInfo payTypeInfo, QList<GoodsInfo> goodsList,
                                                                   bool couponFirstFlag);

    static void setAdvanceInformation(AdvanceInformation opener);
    static void setPartPaidNotice(PartPaidNotice opener);
    static void setAfterInformation(AfterInformation opener);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
