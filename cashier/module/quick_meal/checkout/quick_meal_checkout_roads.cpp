// The payment roads of the fast-food engine beside cash: scan codes and the hand-over to the
// pay-status dialogs, cancelling payments, member balance and points, on account, group-buy
// vouchers, deposits, and the order-level adjustments of the cart.

#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/config/pay_type.h"
#include "module/config/voucher_dialog_openers.h"
#include "module/member/member_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/member_benefit_type.h"
#include "pub/entity/codes/member_level_discount_type.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/config/advance_coupon_provider.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/config/checkout_rules.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_information_logic.h"
#include "module/on_account/on_account_payment.h"
#include "module/quick_meal/checkout/quick_meal_pay_on_account_utils.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/optional_text.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/quick_meal/checkout/quick_meal_pay_support.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/credit_api.h"
#include "net/repository/voucher_api.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/request/request_coupon_prepare_entity.h"
#include "pub/entity/table/table_info.h"
#include "pub/log/log_mask.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/order/query_pay_status_entity.h"

#include <QScopeGuard>

namespace {

using Utils = QuickMealCheckoutPayUtils;

// Closes the order on the server; the order id goes when the request completes.
QCoro::Task<> closeFastFoodOrder(std::optional<QString> orderId, bool clearToNull)
{
    co_await PayFirstOrderApi::instance().closeOrder(orderId.value_or(QString()));
    // An absent id and an empty one are different stored values: clearToNull leaves the state with
    // no id at all, and without it an empty string is stored.
    FastFoodPay::checkout().setBusiOrderId(clearToNull ? std::nullopt : std::optional<QString>(QString()));
}

// The statuses that end a scan payment as failed. _scanQuery and _dealPayResult both read this
// list, so polling stops for the same answers that close the dialog.
const QStringList &failedPayStatuses()
{
    static const QStringList failed{"3", "4", "5", "6"};
    return failed;
}

} // namespace

// ---- scan ----------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::_scanPay(PayTypeInfo method)
{
    // Due can be zero or negative here. It is passed on unchecked and serves both as the proposed
    // amount and as the upper figure shown to the dialog.
    const qint64 remain = getRemainMoney();
    PayDialogs::ScanInputs inputs;
    inputs.amount = remain;
    inputs.remainMoney = remain;
    inputs.orderRealAmt = FastFoodPay::cart().orderRealAmt();
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    // Closed by the cashier (Esc, its close mark): no scan was made, so none failed.
    if (!scan)
        co_return;
    // Blanks around the code are cut first, so a scan made only of blanks counts as a failed scan
    // and not as a code.
    const QString code = scan->payCode.trimmed();
    if (code.isEmpty()) {
        AppToast::showToastCenter(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    // The amount charged is the one the dialog hands back, not the due read above, so a part of
    // the order can be paid by scan.
    co_await _scanCodePay(code, scan->payMoney, std::move(method));
}

// Takes a code scanned without the scan dialog being opened. It asks the questions that must
// precede a payment and then hands the code to _scanCodePay, which does the charging.
QCoro::Task<> QuickMealCheckoutPayUtils::blindScanPay(QString payCode, qint64 amount, PayTypeInfo method)
{
    // Both flags are checked because a blind scan lives in two phases: the questions under
    // _isBlindScanPaying, then the charge under _isScanCodePaying. A second scan in either phase
    // is dropped.
    if (_isBlindScanPaying || _isScanCodePaying) {
        FastFoodPay::log(QStringLiteral("blindScanPay: 扫码支付在途，忽略本次发起"));
        co_return;
    }
    _isBlindScanPaying = true;
    {
        // The inner block ends the guard's life before _scanCodePay is called. _scanCodePay
        // refuses to run while _isBlindScanPaying is set, so with the guard at function level the
        // payment would be dropped as already running.
        const auto clear = qScopeGuard([] { _isBlindScanPaying = false; });
        const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::finishOrder);
        if (!allowed)
            co_return;
        if (!co_await CommonUtils::isOpenShift())
            co_return;
        if (!co_await _askOrderShortCode())
            co_return;
        // Due is read after the questions, since the order may have changed while they were open.
        // A due of 0 or below, as when vouchers exceed the order, leaves nothing to charge.
        if (getRemainMoney() < 1) {
            AppToast::showToastCenter(Messages::text("paymentSufficientToast"));
            co_return;
        }
    }
    // Started without being awaited: the task runs on by itself and holds its arguments by value.
    // Completion of blindScanPay therefore does not mean that the payment is over.
    _scanCodePay(std::move(payCode), amount, std::move(method));
}

// Charges a scanned code: it settles any doubt about an earlier payment, opens the wait dialog,
// submits the order if it has to, and sends the payment. The dialog then follows the result
// through _scanQuery.
QCoro::Task<> QuickMealCheckoutPayUtils::_scanCodePay(QString payCode, qint64 amount, PayTypeInfo method)
{
    if (_isScanCodePaying || _isBlindScanPaying) {
        FastFoodPay::log(QStringLiteral("_scanCodePay: 扫码支付在途，忽略本次发起"));
        co_return;
    }
    // Set before the first await, so a second scan arriving while this one is suspended finds the
    // flag. The guard clears it on each way out, early returns included.
    _isScanCodePaying = true;
    const auto clear = qScopeGuard([] { _isScanCodePaying = false; });
    // A payment of this order whose outcome is unknown may have gone through: the code is not
    // charged until it is known.
    const bool goOn = co_await UnresolvedPayment::confirmNewPayment(FastFoodPay::checkout().busiOrderId().value_or(QString()));
    if (!goOn)
        co_return;
    // One id serves both the dialog's queries and the payment request. It is what lets a payment
    // be found again when its own reply, and with it the pay id, was lost.
    const QString request = CommonUtils::requestPayId();
    // Not awaited on purpose: the dialog completes only when it closes, and the submit and the
    // payment below have to go out while it is open.
    _showScanWaitDialog(method, request);
    FirstPayArgs args;
    args.payType = std::nullopt;
    args.payCode = payCode;
    // The wait dialog already covers the screen, so neither the submit nor the payment shows a
    // loading layer of its own.
    args.showLoading = false;
    // Decides whether the order must be submitted first. A list holding a cash row pays directly;
    // an empty list or one with only voucher rows goes on to the deposit check; with no deposit
    // the order is submitted, and with one it is not, because _depositPay submits before it binds
    // a deposit.
    if (!FastFoodPay::checkout().payList().isEmpty() && !onlyCouponPayInPayList()) {
        co_await firstPay(CashierType::scan, amount, method, request, std::move(args));
    } else if (FastFoodPay::checkout().depositPayList().isEmpty()) {
        // If the submit fails no payment was sent, so the wait dialog opened above is closed again
        // instead of polling for a payment that does not exist.
        const bool submitted = co_await submitOrder(CommissionStaff::id(), CommissionStaff::name(), false);
        if (submitted)
            co_await firstPay(CashierType::scan, amount, method, request, std::move(args));
        else
            _closeTopDialog();
    } else {
        co_await firstPay(CashierType::scan, amount, method, request, std::move(args));
    }
}

// Binds the wait dialog to one payment request. The dialog itself knows nothing of the engine; it
// gets a cancel, a query and a step for the case that no answer came.
QCoro::Task<> QuickMealCheckoutPayUtils::_showScanWaitDialog(PayTypeInfo method, QString requestPayId)
{
    // Plain forwarders: the coroutines take everything by value.
    ScanPayWaitDialog::CancelCallback cancel = [](PayRowsInfo row) { return _scanCancel(std::move(row)); };
    // The method and request id are captured by value because the dialog goes on asking after the
    // caller's own variables are gone. The lambda only calls the coroutine and is not one itself,
    // so nothing reads its captures after a suspension.
    ScanPayWaitDialog::QueryCallback query = [method, requestPayId](PayRowsInfo row) {
        return _scanQuery(method, requestPayId, std::move(row));
    };
    // No answer came at all: the payment may still have reached the server, so the order's
    // payments are read again before another one is taken.
    co_await ScanPayWaitDialog::show(std::move(cancel), std::move(query), [] { queryPayList(); });
}

// One polling step. False lets the dialog ask again, true ends the polling; a result that ends it
// has by then also been carried into the order by _dealPayResult, or shown as failed here.
QCoro::Task<bool> QuickMealCheckoutPayUtils::_scanQuery(PayTypeInfo method, QString requestPayId, PayRowsInfo row)
{
    // The pay id may still be blank when the payment's reply was lost; the request id is sent
    // along so that the payment can be found without it.
    const auto reply = co_await PayFirstOrderApi::instance().queryPayStatus(
        row.busiOrderId.value_or(QString()), row.payId.value_or(QString()), requestPayId);
    if (!reply) {
        const ErrorEntity error = reply.error();
        // A question whose answer was lost says nothing of the payment: the dialog asks again and
        // goes on saying that the result is being checked.
        if (UnresolvedPayment::replyLost(error))
            co_return false;
        AppToast::showToastCenter(error.retMsg);
        // Only payStatusQueryFailed is taken as final. Other errors are shown to the cashier, and
        // the polling goes on because they leave the payment's outcome open.
        if (error.retCode != ReplyCode::payStatusQueryFailed)
            co_return false;
        // With no other payment and no deposit on it, the order has nothing to stay open for, so
        // it is closed and its id is emptied. A part-paid order keeps its id and can take the next
        // payment.
        if (FastFoodPay::checkout().payList().isEmpty() && FastFoodPay::checkout().depositPayList().isEmpty()) {
            co_await PayFirstOrderApi::instance().closeOrder(row.busiOrderId.value_or(QString()));
            FastFoodPay::checkout().setBusiOrderId(QString());
        }
        _closeTopDialog();
        FastFoodPay::showPayFailed();
        co_return true;
    }
    // An answer without detail or without a status becomes an empty status, which _dealPayResult
    // shows as failed and which ends the polling below.
    const std::optional<QueryPayStatusDetail> detail = *reply ? (*reply)->detail : std::nullopt;
    const QString status = detail ? detail->payStatus.value_or(QString()) : QString();
    if (row.requestPayId.value_or(QString()).isEmpty())
        row.requestPayId = requestPayId;
    // A payment whose own reply was lost is known only by its request id: the answer names it,
    // and the dialog's row takes the ids for its next questions, its cancel and the paid row.
    if (detail) {
        // A field is taken over only when the answer carries it, so a sparse answer does not wipe
        // what the row already knew.
        if (detail->payId && !detail->payId->isEmpty())
            row.payId = detail->payId;
        if (detail->amount)
            row.amount = detail->amount;
        if (detail->payType)
            row.payType = detail->payType;
        if (detail->paymentNameId)
            row.paymentNameId = detail->paymentNameId;
        // The row here is this coroutine's own copy, so the ids just learned have to be handed to
        // UnresolvedPayment to outlive this one question.
        UnresolvedPayment::learned(row);
    }
    // The status was copied out before this call, since the row is moved away here and the return
    // value below still needs it.
    _dealPayResult(std::move(method), row, status);
    // These conditions must match the ones under which _dealPayResult acts. If a status closed the
    // dialog there but returned false here, polling would go on for a settled payment.
    co_return status == PayStatus::paid || status.isEmpty() || failedPayStatuses().contains(status);
}

// Carries a payment's outcome into the order. A paid status adds a row and speaks the amount, a
// failed or empty one closes the dialog with a notice, and another status changes nothing so that
// polling continues.
void QuickMealCheckoutPayUtils::_dealPayResult(PayTypeInfo method, PayRowsInfo row, QString payStatus)
{
    if (payStatus == PayStatus::paid) {
        const QString request = row.requestPayId.value_or(QString());
        // Two queries can both come back as paid for the same request. The second is dropped,
        // otherwise the amount would be added to the order twice. A blank request id is not
        // treated as a duplicate, as it identifies nothing.
        if (!request.isEmpty() && request == _lastHandledRequestPayId) {
            FastFoodPay::log(QStringLiteral("_dealPayResult: requestPayId=") + request + QStringLiteral(" 已处理，抛弃重复结果"));
            return;
        }
        // Recorded before addPayList runs, so a second paid answer arriving while that coroutine
        // is suspended is already recognised.
        _lastHandledRequestPayId = request;
        UnresolvedPayment::settled(request, true);
        // A fresh row is built instead of reusing the dialog's, so that only the fields listed
        // here enter the pay list, with the name taken from the tile's method.
        PayRowsInfo paid;
        paid.paymentName = method.paymentName.value_or(QString());
        paid.payId = row.payId.value_or(QString());
        paid.busiOrderId = row.busiOrderId.value_or(QString());
        paid.amount = row.amount;
        paid.status = QStringLiteral("2");
        paid.payType = row.payType;
        paid.payAmount = row.payAmount;
        paid.discountAmount = row.discountAmount;
        // The stack height tells whether addPayList closed a dialog. With 3 entries before and 3
        // after, the wait dialog is still open and is closed below; with 2 after, it is gone, and
        // another close would hit whatever lies beneath.
        const int depth = int(AppNavigator::instance().stack().size());
        addPayList(paid, method.autoFinishOrder.value_or(false));
        voicePayPlay(row.amount, row.payType, row.paymentNameId);
        // addPayList has closed the wait dialog when the order stays open; otherwise it is closed here.
        if (int(AppNavigator::instance().stack().size()) == depth)
            _closeTopDialog();
        return;
    }
    if (payStatus.isEmpty() || failedPayStatuses().contains(payStatus)) {
        // The payment has its outcome: it is no longer kept as unresolved.
        if (!payStatus.isEmpty())
            UnresolvedPayment::settled(row.requestPayId.value_or(QString()), false);
        _closeTopDialog();
        FastFoodPay::showPayFailed();
    }
}

// The cancel button of the wait dialog. Nothing is cancelled unless UnresolvedPayment permits it
// and the cashier confirms; closing the question without an answer counts as no.
QCoro::Task<> QuickMealCheckoutPayUtils::_scanCancel(PayRowsInfo row)
{
    if (!UnresolvedPayment::mayCancel(row.payId, row.requestPayId.value_or(QString())))
        co_return;
    const std::optional<bool> yes = co_await DialogUtils::showCancelScanPayAlertDialog(Messages::text("scan_pay_tips1"));
    if (yes != true)
        co_return;
    // The wait dialog goes first, which takes it off the screen before the cancel request runs.
    _closeTopDialog();
    // isReduce is false because a payment still being waited for was not added to the paid amount;
    // subtracting it would raise the due by money that never counted.
    co_await cancelPayment(std::move(row), false);
}

// ---- hand-over operations ---------------------------------------------------------------------------

void QuickMealCheckoutPayUtils::removePayListByPayId(const QString &payId)
{
    FastFoodPay::checkout().removePayRowsInfoByPayId(payId);
}

// Replaces a pending row by its final version and counts its money. The whole amount is added on
// each call: with 1000 paid, a row of 500 gives 1500, so call it once per row, when that row
// becomes paid. A pay id not in the list changes nothing.
void QuickMealCheckoutPayUtils::updatePayListByIndex(const PayRowsInfo &row)
{
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    const QList<PayRowsInfo> &rows = checkout.payList();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).payId == row.payId) {
            checkout.updatePayRowsInfo(row, i);
            checkout.changeHasPayAmount(checkout.hasPayAmount() + row.amount.value_or(0));
            return;
        }
    }
}

// Rebuilds the pay list, the paid amount and the on-account flag from the server's answer. If the
// order has no id, or the request or the reading fails, the present state stays untouched.
QCoro::Task<> QuickMealCheckoutPayUtils::queryPayList()
{
    // The checkout's own order: a table chosen for the order carries no pay list of this order.
    const std::optional<QString> orderId = FastFoodPay::checkout().busiOrderId();
    if (!OptionalText::filled(orderId))
        co_return;
    const auto reply = co_await DineInCheckoutApi::instance().queryPayList(orderId);
    if (!reply || !reply->has_value())
        co_return;
    const auto read = AfterQueryPayListEntity::fromJson(**reply);
    if (!read) {
        FastFoodPay::log(QStringLiteral("直接点单queryPayList: 支付列表无法读取"));
        co_return;
    }
    const QList<PayRowsInfo> rows = read->payList.value_or(QList<PayRowsInfo>());
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    checkout.setPayResponseList(rows);
    // All rows go into the list, but only paid ones count: rows of 500 paid and 300 pending give a
    // paid amount of 500. The total is computed anew, not added to the old one, so repeated reads
    // do not pile up.
    qint64 paid = 0;
    bool credit = false;
    for (const PayRowsInfo &r : rows) {
        if (OptionalText::is(r.payStatus, PayStatus::paid))
            paid += r.amount.value_or(0);
        credit = credit || OptionalText::is(r.payType, PayTypeCode::onAccount);
    }
    // A negative sum is stored as 0, so it cannot raise the due above the order amount.
    checkout.changeHasPayAmount(std::max<qint64>(0, paid));
    checkout.changeHasCreditPay(credit);
}

// Puts a payment without a final result on the list. Its amount is not added to the paid amount
// here; updatePayListByIndex does that once the result is known.
void QuickMealCheckoutPayUtils::addNonFinalPayList(const PayRowsInfo &row)
{
    FastFoodPay::checkout().addPayRowsInfo(row);
    // The flag is raised while the payment is still pending, so that onAccountPay already refuses
    // a second on-account payment.
    if (OptionalText::is(row.payType, PayTypeCode::onAccount))
        FastFoodPay::checkout().changeHasCreditPay(true);
}

// ---- cancelling -----------------------------------------------------------------------------------------

void QuickMealCheckoutPayUtils::_removePayList(const PayRowsInfo &row, bool isReduce)
{
    // Works on a copy of the list and stores it back in one step. This method only changes local
    // state; the refund or voucher revocation must have succeeded before it is called.
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    QList<PayRowsInfo> rows = checkout.payList();
    const entity::Json wanted = row.toJson();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A row matches when it is equal in all its fields or has the same non-empty pay id. The
        // id covers a row whose other fields changed since it was listed; the full comparison
        // covers rows without an id. Only the first match is removed.
        if (rows.at(i).toJson() == wanted || (OptionalText::filled(row.payId) && rows.at(i).payId == row.payId)) {
            rows.removeAt(i);
            break;
        }
    }
    checkout.changePayList(rows);
    // The paid amount does not go below zero: with 500 paid, removing a row of 800 leaves 0.
    // Callers pass false for isReduce when the row's money was not part of this amount.
    if (isReduce && checkout.hasPayAmount() > 0)
        checkout.changeHasPayAmount(std::max<qint64>(0, checkout.hasPayAmount() - row.amount.value_or(0)));
    // Clearing the flag outright relies on there being at most one on-account row, which
    // onAccountPay keeps by refusing a second.
    if (OptionalText::is(row.payType, PayTypeCode::onAccount))
        checkout.changeHasCreditPay(false);
    // The amount goes back to the member shown on screen at once, and the price display is
    // rewritten. cancelPayment then reloads the member, which replaces this local figure by the
    // server's.
    if (PaymentRevocation::givesMemberBalanceBack(row)) {
        MemberInformationLogic::to()->giveBackToCurrentMember(row.amount.value_or(0));
        _remainAmountShowToDigitalDisplay();
    }
}

// Undoes one payment on the server first and in the local list second, so a refused request leaves
// the row in place. When the last payment or deposit is gone, the order is closed as well.
QCoro::Task<> QuickMealCheckoutPayUtils::cancelPayment(PayRowsInfo row, bool isReduce)
{
    // Cancelling while the order is being finished would pull a payment from under an order that
    // is about to close, so it is refused with a notice.
    if (isFinishingOrder) {
        AppToast::showToastCenter(Messages::text("finish_order_in_progress_toast"));
        co_return;
    }
    isCancellingPayment = true;
    // The guard lowers the flag on every way out, including a refused request, so a failed cancel
    // does not leave the flag raised.
    const auto done = qScopeGuard([] { isCancellingPayment = false; });
    const std::optional<QString> orderId = row.busiOrderId;
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    // Fast food takes no card-terminal payment: every row but a voucher-first one is refunded.
    if (PaymentRevocation::roadOf(row) == PaymentRevocation::Road::voucherFirst) {
        // A voucher-first row is undone through its verification record instead of a refund, as it
        // has no payment to give back.
        const QString record = row.verificationRecordId.value_or(QString());
        const bool revoked = co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(
            CouponRevokeType::record, std::nullopt, std::nullopt, record);
        // A voucher the platform still holds as used stays on the order (and the order open):
        // dropping the row would sell the goods without the voucher's money.
        if (!revoked) {
            FastFoodPay::log(QStringLiteral("直接点单撤销券失败，保留券支付记录:") + record);
            AppToast::showToastCenter(Messages::text("coupon_verify_fail"));
            co_return;
        }
        co_await QuickMealOperationPanelUtils::goodsCalculate();
        // isReduce is false because voucher money is kept apart from the paid amount;
        // _resetExistDepositPayList likewise subtracts the two separately.
        _removePayList(row, false);
        // The goods lines carry the verification record too, so it is removed there as well;
        // otherwise the cart would still count a revoked voucher.
        FastFoodPay::cart().removeGoodsCouponRecord(record);
        if (checkout.depositPayList().isEmpty() && checkout.payList().isEmpty() && OptionalText::filled(orderId))
            co_await closeFastFoodOrder(orderId, true);
        co_return;
    }
    const auto reply = co_await PayFirstOrderApi::instance().cancelPayment(row.amount.value_or(0), row.busiOrderId,
                                                                           row.payId, std::nullopt);
    if (!reply)
        co_return;
    _removePayList(row, isReduce);
    // Read again after the refund, because the member on screen may have changed or been closed
    // while the request was running. Without a member id there is nobody to reload.
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    if (PaymentRevocation::givesMemberBalanceBack(row) && member.info() && OptionalText::filled(member.info()->memberId))
        co_await MemberInformationLogic::reloadCurrentMember(*member.info()->memberId);
    // Deposits are checked along with payments: an order holding only a deposit still has money
    // bound to it and must stay open.
    if (checkout.payList().isEmpty() && checkout.depositPayList().isEmpty())
        co_await closeFastFoodOrder(orderId, true);
}

// Cancels a scan payment with a stated reason and tells the cashier so. Unlike _scanCancel it asks
// no question of its own, and it subtracts the row from the paid amount.
QCoro::Task<> QuickMealCheckoutPayUtils::cancelScanPayment(PayRowsInfo row, QString refundReason)
{
    if (isFinishingOrder) {
        AppToast::showToastCenter(Messages::text("finish_order_in_progress_toast"));
        co_return;
    }
    isCancellingPayment = true;
    const auto done = qScopeGuard([] { isCancellingPayment = false; });
    const auto reply = co_await PayFirstOrderApi::instance().cancelPayment(row.amount.value_or(0), row.busiOrderId,
                                                                           row.payId, refundReason);
    // On failure the open dialog and the pay row both stay, so the cashier still sees the payment
    // as it stands.
    if (!reply)
        co_return;
    // The dialog that asked for the cancel is closed before the notice opens; in the reverse order
    // _closeTopDialog would close the notice.
    _closeTopDialog();
    co_await PayDialogUtils::instance().showCancelScanPayIKnowDialog(QString::number(row.amount.value_or(0)),
                                                                     row.paymentName.value_or(QString()));
    _removePayList(row, true);
    if (FastFoodPay::checkout().payList().isEmpty() && FastFoodPay::checkout().depositPayList().isEmpty())
        co_await closeFastFoodOrder(row.busiOrderId, true);
}

QCoro::Task<> QuickMealCheckoutPayUtils::cancelJifenPay()
{
    // A copy is walked because each cancelPayment shortens the real list, which would shift the
    // indexes under the loop. The cancels run one after another, so the last one sees the list as
    // the others left it and can close the order. A refused cancel does not stop the rest.
    const QList<PayRowsInfo> rows = FastFoodPay::checkout().payList();
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (PaymentRevocation::isMemberPayment(rows.at(i)))
            co_await cancelPayment(rows.at(i), true);
    }
}

// ---- member -------------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::_memberPay(PayTypeInfo method)
{
    // Fills the member dialog from the current member and the cart's coupon. The method does not
    // wait for the payment to be made there; memberPayRequest and memberJifenPayRequest send such
    // payments.
    MemberDetailPayState::Opening opening =
        MemberDetailPayState::openingFor(MemberInformationLogic::to()->getDetailMemberEntity(), FastFoodPay::cart().couponEntity());
    opening.isFromQuickMeal = true;
    opening.autoFinishOrder = method.autoFinishOrder.value_or(false);
    MemberDetailPayState::show(std::move(opening));
    co_return;
}

namespace {
// The shift, the plate question and the pay password of a member payment; false stops it.
QCoro::Task<bool> askMemberPaymentQuestions()
{
    // The questions run in a fixed order and stop at the first refusal, so the password is asked
    // last, when nothing else can stop the payment.
    if (!co_await CommonUtils::isOpenShift())
        co_return false;
    if (!co_await Utils::_askOrderShortCode())
        co_return false;
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    const MemberInfo *info = member.info();
    // With no member loaded, or a member whose isSetPwd is not yes, there is no password to ask
    // for and the questions count as passed.
    if (!info || !OptionalText::is(info->isSetPwd, Flag::yes))
        co_return true;
    MemberDialogs::PasswordInputs inputs;
    inputs.memberId = info->memberId.value_or(QString());
    const std::optional<bool> ok = co_await DialogUtils::open(MemberDialogs::memberPassword, std::move(inputs));
    // Closing the password dialog yields no value, which is not equal to true, so it stops the
    // payment just as a false result does.
    co_return ok == true;
}
} // namespace

QCoro::Task<> QuickMealCheckoutPayUtils::memberPayRequest(qint64 amount, PayTypeInfo method, bool isSkip)
{
    // isSkip leaves out all three questions, the shift check included, so a caller setting it must
    // have dealt with them already.
    if (!isSkip && !co_await askMemberPaymentQuestions())
        co_return;
    const QString request = CommonUtils::requestPayId();
    // The payment is booked on an order, so a first payment submits the order before firstPay. A
    // failed submit ends here, with nothing charged.
    if (!co_await _submitIfFirst())
        co_return;
    FirstPayArgs args;
    args.payType = PayType::member;
    co_await firstPay(CashierType::member, amount, std::move(method), request, std::move(args));
}

QCoro::Task<> QuickMealCheckoutPayUtils::memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt,
                                                               qint64 useScore)
{
    // Points have no skip option: the shift, the plate number and the password are asked on each
    // call.
    if (!co_await askMemberPaymentQuestions())
        co_return;
    const QString request = CommonUtils::requestPayId();
    if (!co_await _submitIfFirst())
        co_return;
    FirstPayArgs args;
    // Points share the member cashier type with balance payments; the pay type sets them apart.
    // The request carries both the amount the points are worth and the number of points used.
    args.payType = PayType::jifen;
    args.scoreToAmt = scoreToAmt;
    args.useScore = useScore;
    co_await firstPay(CashierType::member, amount, std::move(method), request, std::move(args));
}

// ---- on account -----------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::onAccountPay(PayTypeInfo method)
{
    // An order takes one on-account payment. The check stands before the dialog, so the cashier
    // does not choose an account in vain.
    if (FastFoodPay::checkout().hasCreditPay()) {
        AppToast::showToastCenter(Messages::text("credit_creditHasPayTips"));
        co_return;
    }
    const std::optional<on_account::Choice> choice =
        co_await on_account::choose(on_account::Checkout::quickMeal, method, getRemainMoney());
    if (!choice)
        co_return;
    // The order is submitted only after an account was chosen, so backing out of the choice leaves
    // no order open on the server.
    if (!co_await _submitIfFirst())
        co_return;
    const QString request = CommonUtils::requestPayId();
    FirstPayArgs args;
    args.payType = PayType::onAccount;
    args.creditUserId = choice->creditUserId;
    args.token = choice->token;
    // The amount comes from the cashier's choice and may be less than the due offered to the
    // dialog, which leaves the rest for another payment.
    co_await firstPay(CashierType::onAccount, choice->amount, std::move(method), request, std::move(args));
}

// Searches the shop's credit accounts and preselects the first hit. True means that the search was
// answered, not that something was found: an empty result returns true with no account selected.
QCoro::Task<bool> QuickMealPayOnAccountUtils::searchShopCreditUser(QString telTail)
{
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    // The old selection goes before the request, so that neither a failed nor an empty search
    // leaves the previous account selected for the next payment.
    checkout.setSelectCreditDetail(std::nullopt);
    const std::optional<SearchShopCreditUserEntity> reply = co_await CreditApi::instance().searchShopCreditUser(telTail);
    if (!reply)
        co_return false;
    checkout.setSearchShopCreditUserEntity(reply);
    if (reply->detail && !reply->detail->isEmpty())
        checkout.setSelectCreditDetail(reply->detail->first());
    co_return true;
}

void QuickMealPayOnAccountUtils::changeSelectCreditDetail() { FastFoodPay::checkout().setSelectCreditDetail(std::nullopt); }

// ---- vouchers -----------------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::_voucherVerificationPay(PayTypeInfo method)
{
    const std::optional<QString> code = co_await voucher_scan_out::scanVoucherCode();
    // Closed by the cashier (Esc, its close mark): no code was handed over, so no scan failed.
    if (!code)
        co_return;
    co_await _voucherVerification(std::move(method), code);
}

// Asks the platform what a voucher code is worth for this cart and opens the information dialog
// with the lines it applies to. The voucher is only prepared here, not used up.
QCoro::Task<> QuickMealCheckoutPayUtils::_voucherVerification(PayTypeInfo method, std::optional<QString> code)
{
    // Blanks are trimmed for this test only, so a code with blanks around it passes and is sent on
    // unchanged.
    if (!code || code->trimmed().isEmpty()) {
        AppToast::showToastCenter(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    // One entry is sent per cart line, so the same sku on two lines appears twice, and a line
    // without a sku contributes an empty entry.
    QStringList skus;
    for (const GoodsInfo &line : FastFoodPay::cart().goodsList())
        skus << line.skuId.value_or(QString());
    // The code goes out as the cashier typed it: the platform decides what blanks mean.
    const QString body = requestCouponPrepareEntityToJson(
        RequestCouponPrepareEntity(*code, skus, PayTypeInfo::voucherCouponSource(method.paymentType)));
    const auto reply = co_await VoucherApi::instance().couponPrepare(body);
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return;
    }
    if (!*reply || !(*reply)->detail)
        co_return;
    const CouponPrepareDetail detail = *(*reply)->detail;
    // A package voucher is not combined with money already taken, so one payment or deposit on the
    // order is enough to stop it with a notice.
    if (OptionalText::is(detail.type, VoucherType::package) && (!FastFoodPay::checkout().payList().isEmpty() || !FastFoodPay::checkout().depositPayList().isEmpty())) {
        co_await VoucherDialogOpeners::showPartPaidNotice();
        co_return;
    }
    // Keeps the cart's own order: with lines A, B, C and a voucher for C and A, the dialog gets A,
    // C. If nothing matches, it opens with an empty list.
    const QStringList applies = detail.skuIdList.value_or(QStringList());
    QList<GoodsInfo> lines;
    for (const GoodsInfo &line : FastFoodPay::cart().goodsList())
        if (applies.contains(line.skuId.value_or(QString())))
            lines << line;
    co_await VoucherDialogOpeners::showAdvanceInformation(detail, method, std::move(lines), true);
}

// ---- deposits --------------------------------------------------------------------------------------------------------

QList<TessaryDepositList> QuickMealCheckoutPayUtils::_deductAmounts(qint64 available, QList<TessaryDepositList> deposits)
{
    // With nothing left to cover, each deposit is set to 0 explicitly, so that shares from an
    // earlier calculation do not linger.
    if (available <= 0 || deposits.isEmpty()) {
        for (TessaryDepositList &d : deposits)
            d.deductedAmount = 0;
        return deposits;
    }
    // Deposits are used up in list order. With 1000 to cover and balances of 600, 700 and 300 the
    // shares become 600, 400 and 0, so their sum does not exceed the amount to cover. A missing
    // balance counts as 0.
    for (TessaryDepositList &d : deposits) {
        if (available >= 1) {
            const qint64 used = std::min(d.remainAmount.value_or(0), available);
            d.deductedAmount = used;
            available -= used;
        } else {
            d.deductedAmount = 0;
        }
    }
    return deposits;
}

// Spreads the open amount over the bound deposits anew. It must run after each change of the
// deposit list, because the shares depend on one another.
void QuickMealCheckoutPayUtils::_resetExistDepositPayList()
{
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    // Deposits are left out of this subtraction since their shares are what is being worked out.
    // An order of 10000 with 3000 paid and 2000 in vouchers leaves 5000 for them to cover.
    const qint64 available = FastFoodPay::cart().orderRealAmt() - checkout.hasPayAmount() - QuickMealCheckoutState::couponPayAmount();
    const QList<TessaryDepositList> deposits = _deductAmounts(available, checkout.depositPayList());
    checkout.changeDepositPayList(deposits);
    qint64 sum = 0;
    for (const TessaryDepositList &d : deposits)
        sum += d.deductedAmount.value_or(0);
    // The stored total is the sum of the shares used, not of the balances left on the deposits.
    checkout.changeDepositTotalRemainAmount(sum);
}

// Pays with a deposit: permission, choice, submit, binding on the server, and only then the local
// list. Each step can stop the payment without the deposit having been added to the order locally.
QCoro::Task<> QuickMealCheckoutPayUtils::_depositPay(PayTypeInfo method)
{
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::payDeposit);
    if (!allowed)
        co_return;
    // Due is read before the new deposit joins the list, so it is the amount this deposit may at
    // most cover.
    const qint64 due = getRemainMoney();
    AdvanceDepositServices &services = AdvanceDepositServices::current();
    if (!co_await services.earnestMoneyConsumption(due, true))
        co_return;
    const std::optional<TessaryDepositList> deposit = services.chosenDeposit();
    if (!deposit) {
        AppToast::showToastCenter(Messages::text("earnest_money_consumption_select_valid_deposit_order_title"));
        co_return;
    }
    // Binding needs an order id, which a first payment has only after the submit.
    if (!co_await _submitIfFirst())
        co_return;
    const bool bound = co_await services.orderBindDeposit(FastFoodPay::checkout().busiOrderId().value_or(QString()),
                                                          deposit->depositId.value_or(QString()));
    if (!bound)
        co_return;
    TessaryDepositList used = *deposit;
    // A first share: a balance of 800 against a due of 500 gives 500. The recalculation after the
    // list is stored sets the final shares of all deposits.
    used.deductedAmount = std::min(deposit->remainAmount.value_or(0), due);
    QList<TessaryDepositList> deposits = FastFoodPay::checkout().depositPayList();
    deposits << used;
    FastFoodPay::checkout().changeDepositPayList(deposits);
    _resetExistDepositPayList();
    // Due is read again because the new deposit now counts. The order finishes by itself only when
    // the tile allows it and the deposits close the gap exactly.
    if (method.autoFinishOrder.value_or(false) && getRemainMoney() == 0 && !FastFoodPay::checkout().depositPayList().isEmpty()) {
        const QList<TessaryDepositList> bound2 = FastFoodPay::checkout().depositPayList();
        // A deposit may be larger than its share, so the refund step runs before finishing; if it
        // returns false, the order stays open with the deposit bound.
        if (co_await services.earnestMoneyConsumptionRefund(bound2)) {
            FinishArgs args;
            args.refundMethod = services.depositRefundMethod();
            args.printEarnestRefundTicket = services.printEarnestRefundTicket();
            args.tessaryDepositList = FastFoodPay::checkout().depositPayList();
            // The refund choices made in the services are handed to the finish through the
            // arguments. The finish itself is started, not awaited.
            finishOrder(std::move(args));
        }
    }
}

void QuickMealCheckoutPayUtils::removeDepositPay(const QString &depositId)
{
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    checkout.removeDepositPayList(depositId);
    // The remaining deposits take over the freed share: with 1000 to cover and balances of 600 and
    // 700 sharing 600 and 400, removing the first raises the second to 700.
    _resetExistDepositPayList();
    // Once neither a deposit nor a payment is left, the order is closed. This function is no
    // coroutine, so the close runs on after it returns, with its own copy of the order id.
    if (checkout.depositPayList().isEmpty() && checkout.payList().isEmpty())
        closeFastFoodOrder(checkout.busiOrderId(), true);
}

// ---- order adjustments -----------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                                   std::optional<QString> name, bool isRefresh)
{
    QuickMealCartState &cart = FastFoodPay::cart();
    // No tel means that no member is attached, and the coupon goes with the member. An empty
    // string still counts as a given tel and keeps the coupon.
    const bool dropCoupon = !tel.has_value();
    cart.setTel(std::move(tel));
    cart.setVipName(std::move(name));
    cart.setCountryDialCode(std::move(countryDialCode));
    if (dropCoupon)
        cart.setCouponEntity(std::nullopt);
    // A caller making several changes can pass false and recalculate once at the end; until then
    // the cart's prices are those of the old state.
    if (isRefresh)
        co_await QuickMealOperationPanelUtils::goodsCalculate();
}

QCoro::Task<> QuickMealCheckoutPayUtils::updateActId(std::optional<QString> actId, bool act, bool isUser, bool refresh)
{
    FastFoodPay::cart().setActId(std::move(actId));
    // A choice marked as the user's turns the automatic flag off, as userVipBenefits does; other
    // callers leave the flag as it is.
    if (isUser)
        FastFoodPay::cart().setIsUseAuto(QStringLiteral("0"));
    if (refresh)
        co_await QuickMealOperationPanelUtils::goodsCalculate(act);
}

QCoro::Task<> QuickMealCheckoutPayUtils::updateCouponEntity(std::optional<CouponEntity> coupon)
{
    FastFoodPay::cart().setCouponEntity(std::move(coupon));
    co_await QuickMealOperationPanelUtils::goodsCalculate();
}

// Judges by the discounts now applied in the cart, not by whether a member is loaded, so a member
// without a benefit on this order gives false.
bool QuickMealCheckoutPayUtils::isExistVipBenefits()
{
    const QuickMealCartState &cart = FastFoodPay::cart();
    if (cart.goodsList().isEmpty() || cart.payDiscountInfoList().isEmpty())
        return false;
    for (const PayDiscountInfo &entry : cart.payDiscountInfoList()) {
        const QString type = entry.discountType;
        if (type == MemberBenefitType::memberPrice || type == MemberBenefitType::memberDiscount || type == MemberBenefitType::memberCoupon)
            return true;
    }
    return false;
}

// Switches member benefits on or off for the cart. False means that the cashier kept the
// conflicting activity, and in that case nothing has been changed yet.
QCoro::Task<bool> QuickMealCheckoutPayUtils::userVipBenefits(bool on)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    QuickMealCartState &cart = FastFoodPay::cart();
    // The question is asked only when switching on meets an activity with a value in isUnionVip;
    // that value is the name shown as the conflict. Closing the dialog counts as no.
    if (on && cart.actId() && cart.isUnionVip()) {
        CheckoutDialogs::DiscountConflictInputs inputs;
        inputs.names = QStringList{*cart.isUnionVip()};
        const std::optional<bool> yes = co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
        if (yes != true)
            co_return false;
    }
    DetailInquiryEntity member = members->getDetailMemberEntity();
    member.useMemberFlag = on ? QStringLiteral("1") : QStringLiteral("0");
    members->setDetailMemberEntity(member);
    // Points into the local copy of the member, so it stays valid while that copy lives in this
    // coroutine.
    const MemberInfo *info = member.info();
    // An activity that combines with member benefits stays when the member level's discount is
    // of the kind that stacks with activities.
    const bool keepActivity = on && cart.actId() && !cart.isUnionVip() && info && info->memberLevel
                              && OptionalText::is(info->memberLevel->discountType, MemberLevelDiscountType::levelDiscount);
    // Outside that one combination the activity is removed, also when benefits are being switched
    // off.
    if (!keepActivity)
        cart.setActId(std::nullopt);
    cart.setIsUseAuto(QStringLiteral("0"));
    std::optional<QString> tel;
    std::optional<QString> dial;
    std::optional<QString> name;
    if (info) {
        // The member id stands in for a missing phone number. Without it updateTel would receive
        // no tel and drop the coupon, although a member is attached.
        tel = OptionalText::filled(info->tel) ? info->tel : info->memberId;
        dial = info->countryDialCode;
        name = info->name;
    }
    // This also recalculates the cart, which is why the changes above do not do so themselves.
    // With no member loaded all three values are absent, and the coupon is removed.
    co_await updateTel(dial, tel, name);
    co_return true;
}

QCoro::Task<> QuickMealCheckoutPayUtils::updateOrderDiscount(std::optional<QString> discountType,
                                                             std::optional<qint64> orderReduceAmt,
                                                             std::optional<qint64> orderRate,
                                                             std::optional<QString> remark, bool isRefresh)
{
    // The discount is built from nothing, so an argument left out goes in as no value and does not
    // inherit that of the previous discount.
    OrderDiscount discount;
    discount.discountType = std::move(discountType);
    discount.orderReduceAmt = orderReduceAmt;
    discount.orderRate = orderRate;
    discount.remark = std::move(remark);
    FastFoodPay::cart().changeOrderDiscount(discount);
    if (isRefresh)
        co_await QuickMealOperationPanelUtils::goodsCalculate();
}

QCoro::Task<> QuickMealCheckoutPayUtils::removeFavourableByUniqueId(QString uniqueId, bool isRefresh)
{
    QuickMealCartState &cart = FastFoodPay::cart();
    if (uniqueId.isEmpty() || cart.goodsList().isEmpty())
        co_return;
    // Searches from the end and stops at the first match, so a single line loses its discount. An
    // id that is not in the cart changes nothing and triggers no recalculation.
    for (int i = int(cart.goodsList().size()) - 1; i >= 0; --i) {
        if (cart.goodsList().at(i).uniqueId != uniqueId)
            continue;
        // The line is changed as a copy and written back at the same index, so the change passes
        // through the cart state's own update.
        GoodsInfo line = cart.goodsList().at(i);
        line.cashierGoodsDiscount.reset();
        cart.updateGoodsInfoList(line, i);
        if (isRefresh)
            co_await QuickMealOperationPanelUtils::goodsCalculate();
        co_return;
    }
}

QCoro::Task<> QuickMealCheckoutPayUtils::updateTableId(std::optional<TableInfo> table)
{
    QuickMealCartState &cart = FastFoodPay::cart();
    // The presence and the id are taken before the table is moved into the cart.
    const bool given = table.has_value();
    cart.setTableId(given ? table->tableId.value_or(QString()) : QString());
    cart.setTableInfo(std::move(table));
    // An order carries a table or a dishes code, not both; setting either clears the other.
    cart.setDishesCode(std::nullopt);
    // Taking the table away does not recalculate here, so a caller that needs new prices
    // afterwards has to ask for them.
    if (given)
        co_await QuickMealOperationPanelUtils::goodsCalculate();
}

QCoro::Task<> QuickMealCheckoutPayUtils::updateDishesCode(std::optional<QString> dishesCode)
{
    QuickMealCartState &cart = FastFoodPay::cart();
    // Remembered before the table is cleared two steps below, when the cart could no longer tell.
    const bool hadTable = cart.tableInfo().has_value();
    cart.setTableInfo(std::nullopt);
    cart.setTableId(QString());
    cart.setDishesCode(std::move(dishesCode));
    // Only the loss of a table calls for new prices; changing one dishes code for another leaves
    // them as they are.
    if (hadTable)
        co_await QuickMealOperationPanelUtils::goodsCalculate();
}
