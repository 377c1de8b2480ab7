#pragma once

#include "utils/seam_entry.h"

// What paying an open order needs of the customer deposits (earnest money), which are built
// elsewhere: binding a deposit to the order, unbinding it, how the rest of the deposits is
// refunded when the order is settled, and the confirmation before a deposit payment is revoked.
// Until the deposits are installed each call writes the unset-seam line once and answers "no":
// nothing is bound or unbound, and settling with deposits or revoking a deposit row stops.

#include "pub/entity/order/tessary_deposit_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct OrderDetailDepositHooks {
    // How the deposits of a settled order are refunded.
    struct DepositRefund {
        std::optional<QString> refundMethod; // the refund method's value
        bool printTicket = false;
    };

    // Finds, confirms and binds a deposit to the order (amount still due, order id, the deposits
    // already on it, which are refused before anything is bound); the deposit bound, none when
    // nothing was.
    std::function<QCoro::Task<std::optional<TessaryDepositList>>(qint64 remain, QString busiOrderId,
                                                                 QStringList boundDepositIds)>
        earnestMoneyConsumption;
    // Takes a deposit off the order on the server (order id, deposit id); true when released.
    std::function<QCoro::Task<bool>(QString busiOrderId, QString depositId)> earnestMoneyConsumptionCancel;
    // Asks how the deposits of the order are refunded; none: the cashier declined.
    std::function<QCoro::Task<std::optional<DepositRefund>>(QList<TessaryDepositList> deposits)>
        earnestMoneyConsumptionRefund;
    // The confirmation before a deposit payment is taken back (title, text, heading); true to go on.
    std::function<QCoro::Task<bool>(QString title, QString text, QString heading)> showOrderRefundAlert;

    static OrderDetailDepositHooks &instance();
    SeamEntries entries() const;

    // The calls as the pay flow makes them: an unset entry logs once and answers "no".
    static QCoro::Task<std::optional<TessaryDepositList>> consume(qint64 remain, QString busiOrderId,
                                                                  QStringList boundDepositIds);
    static QCoro::Task<bool> cancel(QString busiOrderId, QString depositId);
    static QCoro::Task<std::optional<DepositRefund>> refund(QList<TessaryDepositList> deposits);
    static QCoro::Task<bool> confirmRefund(QString title, QString text, QString heading);
};
