#pragma once

#include "pub/entity/cart/goods_info.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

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
struct AdvanceAbnormalInputs {
    Q_GADGET
    Q_PROPERTY(bool isPartPaid MEMBER isPartPaid)
    Q_PROPERTY(QVariant detail MEMBER detail)
    Q_PROPERTY(QVariant itemInfo MEMBER itemInfo)
public:
    bool isPartPaid = false;
    // A CouponPrepareDetail and a PayTypeInfo (or their JSON text or form).
    QVariant detail;
    QVariant itemInfo;
};
extern const DialogKind<AdvanceAbnormalInputs, bool> advanceAbnormal;

// The dine-in conflict question; continuing completes the voucher payment itself.
struct AfterAbnormalInputs {
    Q_GADGET
    Q_PROPERTY(QString couponSource MEMBER couponSource)
    Q_PROPERTY(QVariant detail MEMBER detail)
    Q_PROPERTY(bool splitHasItemDiscount MEMBER splitHasItemDiscount)
    Q_PROPERTY(QStringList itemIdList MEMBER itemIdList)
    Q_PROPERTY(QVariant itemInfo MEMBER itemInfo)
    Q_PROPERTY(qint64 splitNum MEMBER splitNum)
    Q_PROPERTY(qint64 writeOffCount MEMBER writeOffCount)
    Q_PROPERTY(QVariant splitGoods MEMBER splitGoods)
    Q_PROPERTY(QStringList discountItemIdList MEMBER discountItemIdList)
public:
    QString couponSource;
    // An AfterCouponPrepareEntity and a PayTypeInfo.
    QVariant detail;
    bool splitHasItemDiscount = false;
    QStringList itemIdList;
    QVariant itemInfo;
    qint64 splitNum = 0;
    qint64 writeOffCount = 1;
    // The order line cut where the count ends inside it (a GoodsInfo); invalid when none.
    QVariant splitGoods;
    QStringList discountItemIdList;
};
extern const DialogKind<AfterAbnormalInputs, void> afterAbnormal;

void add();
} // namespace VoucherDialogs
