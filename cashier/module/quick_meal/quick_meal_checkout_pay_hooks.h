#pragma once

#include "utils/seam_entry.h"

// The operations of the fast-food payment (QuickMealCheckoutPayUtils) that the checkout page calls,
// by their names. The payment operations install themselves here at start; an entry still unset
// logs one line the first time it is used and does nothing.

#include "pub/entity/cart/order_discount.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/member/coupon_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct QuickMealFinishArgs {
    std::optional<QString> refundMethod;
    std::optional<bool> printEarnestRefundTicket;
    std::optional<QList<TessaryDepositList>> tessaryDepositList;
};

struct QuickMealCheckoutPayHooks {
    // ---- payment and finishing ----
    std::function<QCoro::Task<>(PayTypeInfo method)> toPay;
    // True when the press is at least 500 ms after the last accepted one.
    std::function<bool()> shouldProcessFinishClick;
    std::function<bool()> shouldDirectSubmitOrder;
    std::function<QCoro::Task<>()> couponPay;
    std::function<QCoro::Task<>(QuickMealFinishArgs args)> finishOrder;
    std::function<QCoro::Task<>()> zeroYuanPayment;
    // Still due (QuickMealCheckoutState::remainAmount when unset).
    std::function<qint64()> getRemainMoney;
    // The pay list is empty or holds voucher rows only.
    std::function<bool()> onlyCouponPayInPayList;
    // ---- cancelling ----
    std::function<QCoro::Task<>(PayRowsInfo row, bool isReduce)> cancelPayment;
    std::function<QCoro::Task<>(PayRowsInfo row, QString reason)> cancelScanPayment;
    std::function<QCoro::Task<>()> cancelJifenPay;
    // ---- order adjustments ----
    std::function<QCoro::Task<>(QString uniqueId, bool isRefresh)> removeFavourableByUniqueId;
    std::function<QCoro::Task<>(std::optional<OrderDiscount> discount, bool isRefresh)> updateOrderDiscount;
    std::function<QCoro::Task<>(std::optional<QString> activityId, bool act)> updateActId;
    std::function<QCoro::Task<>(std::optional<CouponEntity> coupon)> updateCouponEntity;
    std::function<QCoro::Task<>(std::optional<QString> dialCode, std::optional<QString> tel, std::optional<QString> name)>
        updateTel;
    // ---- deposits ----
    std::function<void(QString depositId)> removeDepositPay;
    // Unbinds the deposit from the order on the server; true when it went.
    std::function<QCoro::Task<bool>(QString busiOrderId, QString depositId)> earnestMoneyConsumptionCancel;
    // ---- commission staff ----
    std::function<QCoro::Task<>(QList<PayRowsInfo> payList, QList<TessaryDepositList> deposits)> isShowSelectCommission;

    static QuickMealCheckoutPayHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};
