#pragma once

// The dialogs of a card-terminal payment. Each opens as a modal dialog and completes when it
// closes; none gives a result. The progress dialog gives way to the query dialog after 120 s,
// which can start the progress dialog again or cancel the terminal sale.

#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>

class EmsPayDialogUtils {
public:
    static EmsPayDialogUtils &instance();

    QCoro::Task<> showLoadingDialog();
    QCoro::Task<> showPayQueryDialog();
    QCoro::Task<> showPaySuccessDialog();
    QCoro::Task<> showPayFailDialog();
    QCoro::Task<> showPayPswDialog();

    // The same dialogs, opened without waiting (their handles).
    static DialogHandle openLoadingDialog();
    static DialogHandle openPayQueryDialog();
    static DialogHandle openPaySuccessDialog();
    static DialogHandle openPayFailDialog();
    static DialogHandle openPayPswDialog();

private:
    EmsPayDialogUtils() = default;
};

// The process-wide opener, created at its first use.
EmsPayDialogUtils &emsPayDialogUtils();
