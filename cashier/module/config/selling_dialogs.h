#pragma once

#include "utils/seam_entry.h"

// The few dialogs the line builder and the verify-first voucher flow open, behind one small
// interface so that their rules can be followed without a screen. The program's implementation
// opens them through DialogUtils.

#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class SellingDialogs {
public:
    virtual ~SellingDialogs() = default;
    // The I-know dialog with `message`; completes when it closes.
    virtual QCoro::Task<> iKnow(QString message) = 0;
    // The voucher information dialog of a verify-first voucher: the number of vouchers chosen.
    virtual QCoro::Task<std::optional<qint64>> voucherCount(AfterCouponPrepareEntity prepared, PayTypeInfo payType) = 0;
    // The overlay cancel dialog: true confirm, false cancel, none closed otherwise.
    virtual QCoro::Task<std::optional<bool>> cancelOverlay(QString title, QString message, QString confirmLabel,
                                                           QString cancelLabel) = 0;
    // The cancel dialog: true only when confirmed.
    virtual QCoro::Task<bool> cancel(QString title, QString message, QString confirmLabel) = 0;
    // The data-sync dialog; completes when it closes.
    virtual QCoro::Task<> synData() = 0;

    // The dialogs in use: the program's own unless a test installed others.
    static SellingDialogs &current();
    // nullptr puts the program's own back.
    static void install(SellingDialogs *dialogs);
    // How the program's own opens the data-sync dialog: the title bar owns it and installs this.
    static void setSynDataOpener(std::function<QCoro::Task<>()> open);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
