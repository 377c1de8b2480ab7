/*
 * Opens the card-terminal dialogs in two forms: the open functions return the route's handle at
 * once, and the show functions hand that handle to a coroutine that ends when the dialog closes.
 * No state is kept between calls, so a second call opens a second route.
 */
#include "module/ems_pay/ems_pay_dialog_utils.h"

#include "pub/widget/dialog/dialog_utils.h"

namespace {
// The success dialog alone passes true here; a tap outside does not dismiss the other four.
DialogHandle open(const char *view, bool tapOutsideCloses)
{
    DialogRouteOptions options;
    options.barrierDismissible = tapOutsideCloses;
    return DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(view)), {}, options);
}

// The handle is taken by value because callers pass a temporary, which a reference would outlive
// across the suspension.
QCoro::Task<> untilClosed(DialogHandle handle) { co_await handle.result(); }
} // namespace

EmsPayDialogUtils &EmsPayDialogUtils::instance()
{
    static EmsPayDialogUtils *utils = new EmsPayDialogUtils(); // lives until the program ends
    return *utils;
}

EmsPayDialogUtils &emsPayDialogUtils() { return EmsPayDialogUtils::instance(); }

DialogHandle EmsPayDialogUtils::openLoadingDialog() { return open("EmsPayDialog", false); }
DialogHandle EmsPayDialogUtils::openPayQueryDialog() { return open("EmsPayQueryDialog", false); }
DialogHandle EmsPayDialogUtils::openPaySuccessDialog() { return open("EmsPaySuccessDialog", true); }
DialogHandle EmsPayDialogUtils::openPayFailDialog() { return open("EmsPayFailDialog", false); }
DialogHandle EmsPayDialogUtils::openPayPswDialog() { return open("EmsPayPswDialog", false); }

QCoro::Task<> EmsPayDialogUtils::showLoadingDialog() { return untilClosed(openLoadingDialog()); }
QCoro::Task<> EmsPayDialogUtils::showPayQueryDialog() { return untilClosed(openPayQueryDialog()); }
QCoro::Task<> EmsPayDialogUtils::showPaySuccessDialog() { return untilClosed(openPaySuccessDialog()); }
QCoro::Task<> EmsPayDialogUtils::showPayFailDialog() { return untilClosed(openPayFailDialog()); }
QCoro::Task<> EmsPayDialogUtils::showPayPswDialog() { return untilClosed(openPayPswDialog()); }
