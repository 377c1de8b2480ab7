#pragma once

// Typed openings of the invoice and clear-table dialogs: their buttons run the caller's actions,
// each given the handle of exactly that dialog.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace checkout_dialogs {

struct OpenVoiceOptions {
    DialogAction negative;
    std::optional<QString> negativeDes;
    // Still to pay; below 0 the change given back.
    std::optional<qint64> remainMoney;
};
// The invoice confirmation; `confirm` closes the dialog itself. Completes when it closes.
QCoro::Task<> showOpenVoiceDialog(std::optional<QList<PayRowsInfo>> rows, DialogAction confirm, QString confirmText,
                                  OpenVoiceOptions options = {});
// The clear-table confirmation; `onConfirm` closes the dialog itself. Completes when it closes.
QCoro::Task<> showCleanTableDialog(QString title, QString content, DialogAction onConfirm);

} // namespace checkout_dialogs
