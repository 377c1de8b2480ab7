#pragma once

#include "utils/seam_entry.h"

// What the dine-in checkout's payments need of screens that are built elsewhere: the deposit
// dialogs, the payment voice, the credit-customer search, the voucher check and the member
// look-up. The start installs each one; where its owner is not built yet the installed answer
// logs once and says "no" (nothing chosen, nothing shown), so the payment stops without a request.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/event/event_bus_util.h"
#include "pub/event/wait_scan_pay_dialog_event.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct AfterAccountPayHooks {
    // The deposit refund chosen when an order covered by deposits is finished.
    struct DepositRefund {
        std::optional<QString> refundMethod; // the refund method's value
        bool printTicket = false;
    };
    // The credit customer and amount chosen for an on-account payment.
    struct OnAccountChoice {
        qint64 amount = 0;
        QString creditUserId;
        std::optional<QString> token;
    };

    // Finds, confirms and binds a deposit to the order (remaining amount, order id); true when one
    // was bound.
    std::function<QCoro::Task<bool>(qint64 remain, QString busiOrderId)> earnestMoneyConsumption;
    // Takes a deposit off the order (order id, deposit id); true when the server released it.
    std::function<QCoro::Task<bool>(QString busiOrderId, QString depositId)> earnestMoneyConsumptionCancel;
    // Asks how the deposits of a covered order are refunded; none: the cashier declined.
    std::function<QCoro::Task<std::optional<DepositRefund>>(QList<TessaryDepositList> deposits)>
        earnestMoneyConsumptionRefund;
    // The warning before a deposit payment is revoked (confirm text, message); true to go on.
    std::function<QCoro::Task<bool>(QString confirmText, QString message)> showEarnestMoneyOrderRefundAlert;
    // The credit customer of the table (already chosen or searched now) and the amount; none stops.
    std::function<QCoro::Task<std::optional<OnAccountChoice>>(PayTypeInfo method, qint64 remain, QString tableId)>
        chooseOnAccount;
    // A finished table forgets its credit customer.
    std::function<void(QString tableId)> deleteCreditDetailEntity;
    // Checks a voucher code typed or scanned for the method and pays with it.
    std::function<void(PayTypeInfo method, std::optional<QString> code)> voucherVerification;
    // Opens the member look-up of the checkout (attach) or detaches the member.
    std::function<void()> loginMember;
    // A whole-order discount entry ("8" rate, "9" reduction, "10" free order) and an activity tile
    // were tapped.
    std::function<void(QString type)> discountEntry;
    std::function<void(QString activityId)> activityTap;

    static AfterAccountPayHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
    // Whether an entry is set; an unset one writes the unset-seam line "AfterAccountPayHooks.<entry>"
    // once (the callers then answer "no" and do nothing).
    static bool isSet(bool set, const char *entry);
};
