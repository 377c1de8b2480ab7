#pragma once

// The voucher conflict dialogs. The pay-first one asks whether to write the voucher off anyway
// (its caller drops the conflicting offers) or, in its notice mode, tells that an order with
// payments takes no package voucher. The dine-in one completes the payment itself: it splits the
// partly used order line on the server, revokes the conflicting item discounts, reads the bill
// again and posts the voucher payment.

#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

// Made by the kind for each opening of either dialog, from its inputs; it dies with the dialog.
class VoucherAbnormalState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of a voucher conflict dialog")
    Q_PROPERTY(bool noticeMode READ noticeMode NOTIFY updated)
    Q_PROPERTY(QString titleText READ titleText NOTIFY updated)
    Q_PROPERTY(QString contentText READ contentText NOTIFY updated)
public:
    explicit VoucherAbnormalState(const VoucherDialogs::AdvanceAbnormalInputs &inputs);
    explicit VoucherAbnormalState(const VoucherDialogs::AfterAbnormalInputs &inputs);

    // The dialog's view, which this controller closes.
    Q_INVOKABLE void attach(QQuickItem *view);
    // "continueWriteOff": the pay-first dialog closes with true; the dine-in one runs its action.
    // Taps while the action runs are ignored.
    Q_INVOKABLE void continueWriteOff();

    // The translated platform name of the voucher method.
    QString getName() const;
    bool noticeMode() const { return _notice; }
    QString titleText() const;
    QString contentText() const;
    // Which of the two dialogs this controller serves.
    bool isAfter() const { return _after; }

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
