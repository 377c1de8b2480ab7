/*
 * Builds the refund confirmation and the refund result dialog, and runs each as a coroutine that
 * finishes once its route has closed. Both follow the same order: create the objects the view
 * needs, open the route with them as properties, give the actions the handle of the opened dialog,
 * then pass the objects to `DialogUtils::releaseWith`. The refund reason travels from the chooser
 * to the "determine" button through a shared string, and from there to the caller's `confirm`.
 */
#include "pub/widget/dialog/pay/pay_dialog_utils.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "pub/ext/string_ext.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/refund_reason_state.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"

#include <QQmlEngine>

#include <memory>

namespace {

// A modal route on a transparent surface with the dark barrier, not closed by a tap outside.
DialogRouteOptions refundRoute()
{
    DialogRouteOptions route;
    route.barrierDismissible = false;
    route.barrierColor = Theme::argbText(Theme::black66());
    route.card = false;
    return route;
}

// Both views get the same two values and a "close" button; the confirmation adds its own buttons
// on top. The amount is already formatted here, so the view receives finished text rather than
// minor units.
DialogActions *refundActions(const QString &amount, const QString &paymentName)
{
    auto *actions = new DialogActions({{QStringLiteral("amountText"), PayDialogUtils::amountText(amount)},
                                       {QStringLiteral("paymentName"), paymentName}});
    // Without explicit C++ ownership the QML engine could claim this parentless object and collect
    // it while C++ still holds the pointer.
    QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
    actions->on(QStringLiteral("close"), [](const DialogHandle &h) { h.close(); });
    return actions;
}

} // namespace

PayDialogUtils &PayDialogUtils::instance()
{
    static PayDialogUtils utils;
    return utils;
}

PayDialogUtils &payDialogUtils() { return PayDialogUtils::instance(); }

QString PayDialogUtils::amountText(const QString &amount)
{
    return CurrencySymbol::instance().symbol() + StringExt::currencyFormatWithDef(amount);
}

PayDialogUtils::RefundConfirmParts PayDialogUtils::makeRefundConfirmParts(std::function<void(QString)> confirm,
                                                                        const QString &amount,
                                                                        const QString &paymentName,
                                                                        const QList<ShopRemarks> &presets)
{
    // The dialog's reason field, kept up to date by the chooser.
    auto reason = std::make_shared<QString>();
    // The chooser's callback and the "determine" handler share this string, which therefore
    // outlives the function. It stays empty until the chooser reports a reason.
    auto *state = new RefundReasonState(presets, [reason](const QString &chosen) { *reason = chosen; });
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    DialogActions *actions = refundActions(amount, paymentName);
    actions->on(QStringLiteral("cancel"), [](const DialogHandle &h) {
        KeyBoardUtils::closeKeyBoard();
        h.close();
    });
    // The handle goes unused because the dialog stays open here: with no reason the cashier sees a
    // toast and can still pick one, and with a reason the caller closes the dialog through the
    // handle it was given.
    actions->on(QStringLiteral("determine"), [reason, confirm](const DialogHandle &) {
        KeyBoardUtils::closeKeyBoard();
        if (reason->isEmpty()) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("scan_pay_refund_reason")));
            return;
        }
        // Calling an empty `std::function` throws, so a missing callback is skipped.
        if (confirm)
            confirm(*reason);
    });
    return {actions, state};
}

DialogActions *PayDialogUtils::makeRefundResultActions(const QString &amount, const QString &paymentName)
{
    return refundActions(amount, paymentName);
}

QCoro::Task<std::optional<bool>> PayDialogUtils::showCancelScanPayDialog(std::function<void(QString)> confirm,
                                                                        QString amount, QString paymentName,
                                                                        DialogHandle *handle)
{
    const RefundConfirmParts parts =
        makeRefundConfirmParts(std::move(confirm), amount, paymentName, LocalRemarkLogic::to()->refundReasonList());
    QVariantMap properties{{QStringLiteral("actions"), QVariant::fromValue<QObject *>(parts.actions)},
                           {QStringLiteral("reasonState"), QVariant::fromValue<QObject *>(parts.reasonState)}};
    const DialogHandle opened =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("RefundDialog2")), properties, refundRoute());
    // The view needs the actions as a property when it opens, so the handle can only be set on
    // them afterwards.
    parts.actions->setHandle(opened);
    DialogUtils::releaseWith(opened, parts.actions);
    DialogUtils::releaseWith(opened, parts.reasonState);
    // Filled before the first suspension. A QCoro task starts running at once, so the caller has
    // the handle as soon as the call returns, and the pointer is not touched after that.
    if (handle)
        *handle = opened;
    co_return DialogUtils::toBoolean(co_await opened.result(), QStringLiteral("showCancelScanPayDialog"));
}

QCoro::Task<> PayDialogUtils::showCancelScanPayIKnowDialog(QString amount, QString paymentName)
{
    DialogActions *actions = makeRefundResultActions(amount, paymentName);
    QVariantMap properties{{QStringLiteral("actions"), QVariant::fromValue<QObject *>(actions)}};
    const DialogHandle opened =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("RefundSuccessDialog")), properties, refundRoute());
    actions->setHandle(opened);
    DialogUtils::releaseWith(opened, actions);
    co_await opened.result();
}

