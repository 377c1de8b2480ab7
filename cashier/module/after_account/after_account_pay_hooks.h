#pragma once

#include "utils/seam_entry.h"

// What the dine-in checkout's payments need of the deposits, a feature above it: choosing, binding,
// releasing and refunding a customer's deposit. The deposits' start installs each one; an entry
// that is not installed logs once and says "no" (nothing chosen, nothing shown), so the payment
// stops without a request.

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

    static AfterAccountPayHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
    // Whether an entry is set; an unset one writes the unset-seam line "AfterAccountPayHooks.<entry>"
    // once (the callers then answer "no" and do nothing).
    static bool isSet(bool set, const char *entry);
};
