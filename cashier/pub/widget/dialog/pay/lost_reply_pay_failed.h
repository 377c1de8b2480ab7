#pragma once

#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QList>
#include <QPair>
#include <QString>

// The payment-failed dialog of a payment whose reply was lost on the network. The payment may have
// gone through all the same: the status query that follows it (the wait dialogs, by the payment's
// request id) can still find it paid, and then the dialog tells the cashier the opposite of what
// happened. Such a dialog is remembered by the request id and closes once that payment is found
// paid, wherever that happens.
namespace LostReplyPayFailed {

// The open dialogs by request id; a dialog the cashier closed is dropped at the next look.
inline QList<QPair<QString, DialogHandle>> &_openDialogs()
{
    static QList<QPair<QString, DialogHandle>> dialogs;
    return dialogs;
}

inline void _dropClosed()
{
    _openDialogs().removeIf([](const QPair<QString, DialogHandle> &entry) { return !entry.second.isOpen(); });
}

// Opens the payment-failed dialog with `reason` for the payment of `requestPayId`.
inline DialogHandle show(const QString &requestPayId, const QString &reason)
{
    DialogArgs args;
    args.values = {{QStringLiteral("reason"), reason}};
    const DialogHandle handle = DialogUtils::showPayFailedDialog(args);
    _dropClosed();
    if (!requestPayId.isEmpty() && handle.isValid())
        _openDialogs().append({requestPayId, handle});
    return handle;
}

// Closes the payment-failed dialogs of the lost reply of `requestPayId`, with `logText` in the
// pay log for each.
inline void _close(const QString &requestPayId, const QString &logText)
{
    if (requestPayId.isEmpty())
        return;
    _dropClosed();
    QList<DialogHandle> closing;
    _openDialogs().removeIf([&](const QPair<QString, DialogHandle> &entry) {
        if (entry.first != requestPayId)
            return false;
        closing << entry.second;
        return true;
    });
    for (const DialogHandle &handle : closing) {
        LogWork::writeLog(logText + requestPayId, LogErrorType::payLog);
        handle.close();
    }
}

// The payment of `requestPayId` was found paid: its payment-failed dialogs close.
inline void closeForPaid(const QString &requestPayId)
{
    _close(requestPayId, QStringLiteral("支付已查到成功，关闭网络异常的支付失败弹窗 requestPayId="));
}

// The payment of `requestPayId` has an answer that is shown in a dialog of its own (a failure):
// the dialog of its lost reply goes first.
inline void closeFor(const QString &requestPayId)
{
    _close(requestPayId, QStringLiteral("支付已有结果，关闭网络异常的支付失败弹窗 requestPayId="));
}

} // namespace LostReplyPayFailed
