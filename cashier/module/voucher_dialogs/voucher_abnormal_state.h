#pragma once

// The voucher conflict dialogs. The pay-first one asks whether to write the voucher off anyway
// (its caller drops the conflicting offers) or, in its notice mode, tells that an order with
// payments takes no package voucher. The dine-in one completes the payment itself: it splits the
// partly used order line on the server, revokes the conflicting item discounts, reads the bill
// again and posts the voucher payment.

#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

#include <QQuickItem>

class VoucherAbnormalState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool noticeMode READ noticeMode NOTIFY updated)
    Q_PROPERTY(QString titleText READ titleText NOTIFY updated)
    Q_PROPERTY(QString contentText READ contentText NOTIFY updated)
public:
    using QObject::QObject;

    // The pay-first dialog's values: "isPartPaid", "detail", "itemInfo".
    Q_INVOKABLE void startAdvance(QQuickItem *view, const QVariantMap &values);
    // The dine-in dialog's values: "couponSource", "detail", "splitHasItemDiscount", "itemIdList",
    // "itemInfo", "splitNum", "writeOffCount", "splitGoods", "discountItemIdList".
    Q_INVOKABLE void startAfter(QQuickItem *view, const QVariantMap &values);
    // "continueWriteOff": the pay-first dialog closes with true; the dine-in one runs its action.
    // Taps while the action runs are ignored.
    Q_INVOKABLE void continueWriteOff();

    // The translated platform name of the voucher method.
    QString getName() const;
    bool noticeMode() const { return _notice; }
    QString titleText() const;
    QString contentText() const;

    // The dine-in inputs.
    QString couponSource;
    AfterCouponPrepareEntity afterDetail;
    bool splitHasItemDiscount = false;
    QStringList itemIdList;
    PayTypeInfo itemInfo;
    qint64 splitNum = 0;
    qint64 writeOffCount = 1;
    std::optional<GoodsInfo> splitGoods;
    QStringList discountItemIdList;

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> _continueAfter();
    DialogHandle _handle;
    bool _after = false;
    bool _notice = false;
    bool _package = false;
    bool _busy = false;
};
