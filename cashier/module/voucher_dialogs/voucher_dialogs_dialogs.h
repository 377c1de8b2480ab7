#pragma once

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The group-buy voucher dialogs of the checkouts: the voucher information with its write-off
// count, and the conflict questions.
namespace VoucherDialogs {

// The pay-first counter's, the fast-food checkout's and the order records' voucher information.
// The voucher (a CouponPrepareDetail, its JSON text or JSON form) and the pay type (a PayTypeInfo,
// the same) are read by the opening's controller.
struct AdvanceInformationInputs {
    Q_GADGET
    Q_PROPERTY(QVariant couponInfo MEMBER couponInfo)
    Q_PROPERTY(QVariant payType MEMBER payType)
    Q_PROPERTY(QList<GoodsInfo> goodsList MEMBER goodsList CONSTANT)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    QVariant couponInfo;
    QVariant payType;
    // The cart lines the voucher applies to; empty when the caller names none.
    QList<GoodsInfo> goodsList;
    bool isFromQuickMeal = false;
};
// A fresh AdvanceVoucherInformationLogic per opening; closes when the voucher is paid or cancelled.
extern const DialogKind<AdvanceInformationInputs, void> advanceInformation;

// The dine-in checkout's voucher information, and the voucher-first question of the ordering page
// (couponFirstFlag: closes with the chosen write-off count instead of paying).
struct AfterInformationInputs {
    Q_GADGET
    Q_PROPERTY(QVariant prepare MEMBER prepare)
    Q_PROPERTY(QVariant payTypeInfo MEMBER payTypeInfo)
    Q_PROPERTY(QList<GoodsInfo> goodsList MEMBER goodsList CONSTANT)
    Q_PROPERTY(bool couponFirstFlag MEMBER couponFirstFlag)
public:
    // An AfterCouponPrepareEntity (or its JSON text or form) and a PayTypeInfo (the same).
    QVariant prepare;
    QVariant payTypeInfo;
    QList<GoodsInfo> goodsList;
    bool couponFirstFlag = false;
};
extern const DialogKind<AfterInformationInputs, qint64> afterInformation;

// The pay-first conflict question: true once the cashier writes the voucher off anyway; in its
// notice mode (isPartPaid) it only tells that an order with payments takes no package voucher.
// Its inputs are read by the opening's controller alone, as the records they are: the view takes
// none of them, so no value of another type can reach the controller through it.
struct AdvanceAbnormalInputs {
    Q_GADGET
public:
    bool isPartPaid = false;
    // The voucher (its type tells a package voucher) and the pay type naming its platform.
    CouponPrepareDetail detail;
    PayTypeInfo itemInfo;
};
extern const DialogKind<AdvanceAbnormalInputs, bool> advanceAbnormal;

// The dine-in conflict question; continuing completes the voucher payment itself. Read by the
// opening's controller alone, as the pay-first question's inputs are.
struct AfterAbnormalInputs {
    Q_GADGET
public:
    // The platform's coupon source of the payment.
    QString couponSource;
    AfterCouponPrepareEntity detail;
    // The cut line carries an item discount: its new line's discount is revoked too.
    bool splitHasItemDiscount = false;
    // The lines the vouchers pay for, without the cut line's new one.
    QStringList itemIdList;
    PayTypeInfo itemInfo;
    // The units moved to the cut line's new one.
    qint64 splitNum = 0;
    // The number of vouchers written off.
    qint64 writeOffCount = 1;
    // The order line cut where the count ends inside it; none when no line is cut.
    std::optional<GoodsInfo> splitGoods;
    // The lines whose item discounts are revoked before the payment.
    QStringList discountItemIdList;
};
extern const DialogKind<AfterAbnormalInputs, void> afterAbnormal;

void add();
} // namespace VoucherDialogs
