#pragma once

// The two dialogs of refunding a scan-code payment taken off an unfinished order: the confirmation
// where the cashier picks or types the refund reason, and the result. The caller sends the refund
// itself with the reason the confirmation hands over, then closes the confirmation.

#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"

class RefundReasonState;

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class PayDialogUtils {
public:
    static PayDialogUtils &instance();

    // `amount`: minor units as decimal text. The confirmation stays open after `confirm`; its handle
    // goes to `handle` so that the caller can close it. Completes when it closes (no value from
    // its own buttons).
    QCoro::Task<std::optional<bool>> showCancelScanPayDialog(std::function<void(QString reason)> confirm,
                                                             QString amount, QString paymentName,
                                                             DialogHandle *handle = nullptr);
    QCoro::Task<> showCancelScanPayIKnowDialog(QString amount, QString paymentName);

    // The currency symbol and the money text of `amount` (minor units as text).
    static QString amountText(const QString &amount);

    // What the confirmation view is given: its buttons and its reason chooser (built from
    // `presets`). The caller owns both.
    struct RefundConfirmParts {
        DialogActions *actions = nullptr;
        RefundReasonState *reasonState = nullptr;
    };
    static RefundConfirmParts makeRefundConfirmParts(std::function<void(QString reason)> confirm, const QString &amount,
                                                     const QString &paymentName, const QList<ShopRemarks> &presets);
    // The result view's buttons.
    static DialogActions *makeRefundResultActions(const QString &amount, const QString &paymentName);

private:
    PayDialogUtils() = default;
};

PayDialogUtils &payDialogUtils();
