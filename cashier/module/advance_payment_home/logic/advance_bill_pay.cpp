// The payment roads of the pay-first bill: from the method the cashier picked to the payment
// request (firstPay), through the permission gate, the shift check, the plate-code question and
// the member rules, then the road of the method kind.

#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/config/order_code/order_code_dialogs.h"
#include "module/config/optional_text.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "module/member/member_dialogs.h"
#include "utils/json_guard.h"
#include "module/advance_payment_home/logic/advance_checkout_dialog_calls.h"

#include "module/config/pay_type.h"
#include "module/config/voucher_dialog_openers.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/on_account/on_account_payment.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/advance_coupon_provider.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/config/checkout_rules.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_discount_rule.h"
#include "module/member/member_information_logic.h"
#include "module/member/member_inquiry_port.h"
#include "module/scanner/blind_scan_handler.h"
#include "module/scanner/blind_scan_types.h"
#include "net/local/local_repository.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/voucher_api.h"
#include "pub/entity/request/request_coupon_prepare_entity.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/order/query_pay_status_entity.h"

#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>

namespace {

// A bill that is gone answers true, the same answer scanPayQuery() gives for a settled payment, so
// nothing goes on asking for it. The task arguments are taken by value, since this coroutine may
// still be suspended when the closure that started it is gone.
QCoro::Task<bool> scanWaitQuery(QPointer<AdvanceBillLogic> self, PayTypeInfo payType, QString request, PayRowsInfo row)
{
    if (!self)
        co_return true;
    co_return co_await self->scanPayQuery(std::move(payType), std::move(request), std::move(row));
}

// Cancelling asks twice: UnresolvedPayment may refuse by the ids of the row, then the cashier
// confirms. The row is then revoked with isReduce false.
QCoro::Task<> scanWaitCancel(QPointer<AdvanceBillLogic> self, PayRowsInfo row)
{
    if (!UnresolvedPayment::mayCancel(row.payId, row.requestPayId.value_or(QString())))
        co_return;
    const std::optional<bool> yes = co_await DialogUtils::showCancelScanPayAlertDialog(Messages::text("scan_pay_tips1"));
    // The answer is optional, so a closed question (no value) and a refusal (false) both stop
    // here, and the payment keeps waiting.
    if (!self || yes != true)
        co_return;
    self->closeTopDialog();
    co_await self->cancelPayment(std::move(row), false);
}

// The plate number a payment asks first: its confirm and skip answer true; its close mark and Esc
// answer nothing, and nothing is paid.
QCoro::Task<bool> plateNumberAnswered()
{
    OrderCodeDialogs::OrderShortCodeInputs plate;
    co_return (co_await DialogUtils::open(OrderCodeDialogs::orderShortCode, std::move(plate))).value_or(false);
}

} // namespace

// Entry for QML. The map goes through JSON text so that the one parser, PayTypeInfo::fromJson,
// reads it; a map it cannot read is logged and starts no payment.
void AdvanceBillLogic::toPayVariant(const QVariantMap &method, bool autoFinishOrder)
{
    auto parsed = PayTypeInfo::fromJson(JsonGuard::parseOrDiscarded(QJsonDocument::fromVariant(method).toJson().toStdString()));
    if (!parsed) {
        LogWork::writeLog(QStringLiteral("先付toPay: 支付方式无法读取"), LogErrorType::payLog);
        return;
    }
    PayTypeInfo payType = *parsed;
    // The caller's choice replaces whatever the map carried. It travels with the method and is
    // read much later, for example by depositPay() when the deposit covers the bill.
    payType.autoFinishOrder = autoFinishOrder;
    // The task is not awaited: this call returns at the first suspension, and the coroutine keeps
    // its own copy of the method.
    toPay(std::move(payType));
}

// True while the order still lacks a way to be told apart: nothing paid or deposited, an order way
// in use, and a cart with neither dish code nor table. With dish code "12", or one row on the pay
// list, the answer is false. A skip by the cashier counts just for callers that pass honourSkip.
bool AdvanceBillLogic::_askPlateCode(const PayTypeInfo &payType, bool honourSkip) const
{
    (void)payType;
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    return payListStore.isEmpty() && depositList.isEmpty()
           && UserInfoManager::instance().cashierOrderWay != OrderWay::none && cart && !OptionalText::filled(cart->dishCode)
           && cart->tableId.isEmpty() && !(honourSkip && isSkip);
}

// The payment roads call this after the amount is settled and before the payment request, which
// needs an order to pay. For a later payment it answers true at once, so the order is not
// submitted twice; false means the submission failed and the road must stop.
QCoro::Task<bool> AdvanceBillLogic::_submitIfFirst()
{
    if (!isFirstPayment())
        co_return true;
    co_return co_await submitOrder(CommissionStaff::id(), CommissionStaff::name());
}

// The checks run from those that need no server total to those that do, and false has already been
// explained or handled, so callers just return. The bill can be destroyed during any wait, hence
// the test of self after each one before a member is touched.
QCoro::Task<bool> AdvanceBillLogic::_passesPayChecks(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    // Nothing is paid from a total that is still being calculated or could not be calculated.
    if (const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find(); cart && cart->calculation.refusesPayment())
        co_return false;
    const QString kind = payType.paymentType.value_or(QString());
    const bool allowed = co_await CheckoutGate::askForPayment(kind);
    if (!self || !allowed)
        co_return false;
    const bool open = co_await CommonUtils::isOpenShift();
    if (!self || !open)
        co_return false;
    // Member balance is left out here because _memberPayQuestions() puts the same question when
    // that payment is posted; asking here too would ask twice.
    if (kind != PaymentType::memberBalance && _askPlateCode(payType, true)) {
        const bool answered = co_await plateNumberAnswered();
        if (!self || !answered)
            co_return false;
    }
    // Vouchers already cover the whole order, so there is no amount for a payment road.
    // couponPay() submits and finishes the order, and false keeps the picked method from being
    // charged as well. A remainder of 0 or below counts as covered.
    if (onlyCouponFirstGoods() && getRemainMoney() < 1) {
        co_await couponPay();
        co_return false;
    }
    // A first payment, or one after a calculation that failed or is still out, starts only from a
    // total the server has just calculated.
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    // A bill with one row of 500 and a settled calculation skips this and keeps its total. The
    // cart is looked up again above because the earlier pointer dates from before the waits.
    if ((payListStore.isEmpty() && depositList.isEmpty()) || (cart && !cart->calculation.settled())) {
        const bool priced = co_await orderView();
        if (!self || !priced)
            co_return false;
    }
    // A row whose outcome is not final could still change what is owed, so the pending rule is
    // asked before a further payment. With an empty pay list there is nothing to wait for.
    if (!payListStore.isEmpty() && PayListRules::refusesWhilePending(isNonFinalState()))
        co_return false;
    // The remainder is read after orderView(), which may have changed it.
    co_return !PayListRules::refusesWhenCovered(getRemainMoney());
}

// Runs the common checks, then the member rules, then hands over to the road of the kind. The
// amount is not fixed here: the roads read the remainder themselves, because dropping the member
// benefits below can change it.
QCoro::Task<> AdvanceBillLogic::toPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    const QString kind = payType.paymentType.value_or(QString());
    const bool passed = co_await _passesPayChecks(payType);
    if (!self || !passed)
        co_return;
    MemberInformationLogic *members = MemberInformationLogic::to();
    const DetailInquiryEntity member = members->getDetailMemberEntity();
    // Without a member, or with a member that has no balance figure, the balance counts as 0.
    memberBalance = member.info() ? member.info()->balanceSum.value_or(0) : 0;
    if (kind == PaymentType::memberBalance) {
        if (!member.info()) {
            // A bill with a payment or deposit on it no longer takes a member, so the search is
            // offered just for an untouched bill. Either way this attempt ends; the automatic
            // finish flag goes along with the search.
            if (!payListStore.isEmpty() || !depositList.isEmpty()) {
                AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
            } else {
                MemberDialogs::InquiryInputs inquiry;
                inquiry.autoFinishOrder = payType.autoFinishOrder.value_or(false);
                co_await DialogUtils::open(MemberDialogs::memberInquiry, std::move(inquiry));
            }
            co_return;
        }
        const QString memberId = member.info()->memberId.value_or(QString());
        // The balance tested is the one held before the query; the views get the new one.
        co_await MemberInformationLogic::reloadCurrentMember(memberId);
        if (!self)
            co_return;
        // With nothing on the balance the cashier is offered a recharge, and the payment stops
        // whatever the answer; it has to be started again afterwards.
        if (memberBalance == 0) {
            // The closure gets its own copy of the id, so it does not depend on this coroutine's
            // frame. It closes the alert before it presents the recharge dialog.
            const QString id = memberId;
            DialogAction recharge([id](const DialogHandle &alert) {
                alert.close();
                MemberDialogs::RechargeInputs inputs;
                inputs.memberId = id;
                DialogUtils::present(MemberDialogs::memberRecharge, inputs);
            });
            co_await DialogUtils::showCustomAlertDialog(Messages::text("insufficientBalanceWouldYouLikeToRecharge"),
                                                        QStringLiteral("assets/images/balance_Insufficient_icon.png"),
                                                        recharge, Messages::text("vip_recharge"), Messages::text("memberPayment"));
            co_return;
        }
    }
    MemberBenefitsLogic *benefits = MemberBenefitsLogic::to();
    // Paying by another method can cost the sale its member benefits when the member discount rule
    // applies. The question comes up just when the member flag is on or a member payment is
    // already among the rows.
    if (benefits->isMemberDiscountRuleSufficient() && kind != PaymentType::memberBalance) {
        if (OptionalText::is(member.useMemberFlag, Flag::yes) || hasMemberPaymentForRows(payListStore)) {
            DialogAlertOptions options;
            options.title = Messages::text("memberPayment");
            options.positiveDes = Messages::text("queRen");
            options.negativeDes = Messages::text("cancel");
            // Closing with true is what marks consent. A cancel or a dismissed alert gives false
            // or no value, and both end the payment with the member prices untouched.
            DialogAction confirm([](const DialogHandle &alert) { alert.close(true); });
            const auto answer = co_await DialogUtils::showAlertDialog(Messages::text("memberDiscountNotSatisfiedToast"),
                                                                      confirm, options);
            if (!self || !answer || !answer->toBool())
                co_return;
            if (AdvanceShoppingTrolleyLogic::find()) {
                // The member prices and discounts are dropped through the sale's member calls.
                co_await userVipBenefits(false);
                if (!self)
                    co_return;
            }
        }
    }
    co_await selectPaymentMethod(std::move(payType));
}

// The kind is copied out before the method is moved into a road. A missing kind becomes an empty
// string, matches no branch and ends in the toast, as does a kind the counter does not take.
// Voucher kinds share one road, so they are matched by a predicate.
QCoro::Task<> AdvanceBillLogic::selectPaymentMethod(PayTypeInfo payType)
{
    const QString kind = payType.paymentType.value_or(QString());
    if (kind == PaymentType::cash)
        co_await crashPay(std::move(payType));
    else if (kind == PaymentType::scan)
        co_await scanPay(std::move(payType));
    else if (kind == PaymentType::memberBalance)
        co_await memberPay(std::move(payType));
    else if (PayTypeInfo::isVoucherKind(kind))
        co_await voucherVerificationPay(std::move(payType));
    else if (kind == PaymentType::onAccount)
        co_await onAccountPay(std::move(payType));
    // The card terminal takes no payment in this edition: its road would submit an order that
    // nothing pays, so it is refused like any kind the counter does not take.
    else if (kind == PaymentType::deposit)
        co_await depositPay(std::move(payType));
    else
        AppToast::showToastCenter(Messages::text("nonCurrentVersionPaymentToast"));
}

// Cash has two forms: exact cash takes the whole remainder without a dialog, the other asks for an
// amount. The order is submitted after the amount is known, so closing the dialog leaves no
// submitted order behind.
QCoro::Task<> AdvanceBillLogic::crashPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    std::optional<qint64> amount;
    if (payType.isExactCash()) {
        amount = getRemainMoney();
    } else {
        // The total offered excludes verified vouchers: with orderRealAmt 5000 and vouchers of 800
        // the dialog works from 4200. The remainder is passed separately, since earlier payments
        // lower it but not the total.
        PayOrderCrashInputs inputs =
            PayOrderCrashInputs::forMethod(payType, orderRealAmt - couponPayAmount(), getRemainMoney());
        amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
        if (!self)
            co_return;
    }
    // No value means the dialog was closed, and 0 means nothing was entered or nothing is left;
    // neither may submit the order.
    if (!amount || *amount == 0)
        co_return;
    const QString request = CommonUtils::requestPayId();
    const bool openDrawer = OptionalText::is(payType.cashBoxOpen, Flag::yes);
    const bool submitted = co_await _submitIfFirst();
    if (!self || !submitted)
        co_return;
    FirstPayArgs args;
    args.payType = PayType::cash;
    args.openDrawer = openDrawer;
    co_await firstPay(CashierType::cash, *amount, std::move(payType), request, std::move(args));
}

QCoro::Task<> AdvanceBillLogic::scanPay(PayTypeInfo payType)
{
    const qint64 remain = getRemainMoney();
    co_await scannerPay(std::move(payType), remain);
}

// Collects a payment code and an amount from the scan dialog. It gets the proposed amount, the
// remainder and the order total; the amount charged in the end is the one the dialog returns.
QCoro::Task<> AdvanceBillLogic::scannerPay(PayTypeInfo payType, qint64 amount)
{
    QPointer<AdvanceBillLogic> self(this);
    PayDialogs::ScanInputs inputs;
    inputs.amount = amount;
    inputs.remainMoney = getRemainMoney();
    inputs.orderRealAmt = orderRealAmt;
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    const std::optional<QVariant> result = scan ? std::optional<QVariant>(scan->toVariant()) : std::nullopt;
    // Closed by the cashier (Esc, its close mark): no scan was made, so none failed.
    if (self && scan)
        doAfterScannerPay(result, std::move(payType));
}

// Takes the scan as a variant and trims the code, so a code of blanks counts as a failed scan just
// like a missing one.
void AdvanceBillLogic::doAfterScannerPay(const std::optional<QVariant> &result, PayTypeInfo payType)
{
    const std::optional<ScanResult> scan = ScanResult::fromVariant(result);
    const QString code = scan ? scan->payCode.trimmed() : QString();
    if (code.isEmpty()) {
        AppToast::showToastCenter(Messages::text("vip_scanFailedToast"));
        return;
    }
    // The scan has a value here, since a missing one gives an empty code and returns above. The
    // payment runs on by itself after this call.
    scanCodePay(code, scan->payMoney, std::move(payType));
}

// Charges one scanned code. The wait dialog is shown first, the order is submitted if needed, and
// then the payment is posted; the dialog's queries and the posted payment share one request id.
QCoro::Task<> AdvanceBillLogic::scanCodePay(QString payCode, qint64 amount, PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    // The flag is process-wide, so it also stops a second charge started from another bill object.
    // It is set before the first wait; set after it, two scans in quick succession could both pass
    // this test.
    if (scanPayInFlight()) {
        LogWork::writeLog(QStringLiteral("先付扫码支付在途，忽略本次发起"), LogErrorType::payLog);
        co_return;
    }
    scanPayInFlight() = true;
    // A payment of this order whose outcome is unknown may have gone through: the code is not
    // charged until it is known.
    const bool goOn = co_await UnresolvedPayment::confirmNewPayment(busiOrderIdValue.value_or(QString()));
    if (!self || !goOn) {
        // The flag outlives the bill, so it is cleared even when the bill is gone; left set, it
        // would block every later scan payment.
        scanPayInFlight() = false;
        co_return;
    }
    // The id is made once the cashier may go on. The query closure keeps it so that it asks about
    // this very payment.
    const QString request = CommonUtils::requestPayId();
    // Plain forwarders: the coroutines take everything by value, so nothing depends on the
    // lifetime of these closures. The wait dialog runs on its own; the result below moves it on.
    ScanPayWaitDialog::show(
        [self](PayRowsInfo row) { return scanWaitCancel(self, std::move(row)); },
        [self, payType, request](PayRowsInfo row) { return scanWaitQuery(self, payType, request, std::move(row)); });
    FirstPayArgs args;
    args.payCode = payCode;
    // The wait dialog is already showing the progress, so neither the payment nor the submission
    // below puts up a loading view. The pay kind stays unset here; scanPayQuery() fills in the
    // row's kind when the status reply names one.
    args.showLoading = false;
    if (!isFirstPayment()) {
        co_await firstPay(CashierType::scan, amount, payType, request, std::move(args));
    } else {
        const bool submitted = co_await submitOrder(CommissionStaff::id(), CommissionStaff::name(), false);
        if (self && submitted)
            co_await firstPay(CashierType::scan, amount, payType, request, std::move(args));
        else if (self)
            _closeTopDialog();
    }
    scanPayInFlight() = false;
}

// ---- codes read by the scanner ------------------------------------------------------------------

void AdvanceBillLogic::registerBlindScan()
{
    // The handler holds a guarded pointer, so a code that arrives after the bill is gone does
    // nothing.
    QPointer<AdvanceBillLogic> self(this);
    order_meal_out::registerBlindScan(this, QStringLiteral("AccountCashier"), isDishesProvider().state(),
                                      [self](const QString &code, const QString &kind, const QString &platform) {
                                          if (self)
                                              self->handleBlindScanResult(code, kind, platform);
                                      });
    // The entry is renewed on each call, but the connection is made once. Without this test each
    // change would connect again: one connection becomes two, then four, and a single change would
    // register that many times.
    if (_blindScanRegistered)
        return;
    _blindScanRegistered = true;
    // Registering again replaces the entry: the scan context follows the view the counter shows.
    _dishesWatch = connect(&isDishesProvider(), &IsDishesProvider::changed, this, [this] { registerBlindScan(); });
}

void AdvanceBillLogic::unregisterBlindScan()
{
    if (!_blindScanRegistered)
        return;
    // Clearing the flag lets a later registerBlindScan() connect again.
    _blindScanRegistered = false;
    // The watch is cut before the entry is removed, since a change of view would otherwise
    // register it anew.
    disconnect(_dishesWatch);
    order_meal_out::unregisterBlindScan(this);
}

namespace {

// Looks through the whole navigation stack, so the question counts even with another dialog above
// it. It is recognised by the start of its source file name; renaming that file would end the
// match and let codes be charged during the question.
bool askingTableNumber()
{
    for (const NavEntry &entry : AppNavigator::instance().stack())
        if (entry.dialog && entry.source.fileName().startsWith(QStringLiteral("OrderShortCode")))
            return true;
    return false;
}

} // namespace

// Sends a code to the road of its kind. Payment codes and vouchers on the paying view come back to
// this bill through guarded closures; the other kinds go to handlers outside it.
void AdvanceBillLogic::handleBlindScanResult(const QString &code, const QString &kind, const QString &platform)
{
    if (kind == QLatin1String("paymentCode")) {
        // The counter asks for the table number: a code scanned meanwhile is not charged (that
        // would skip the table number) and is not dropped unseen either.
        if (askingTableNumber()) {
            LogWork::writeLog(QStringLiteral("先付扫码枪付款码: 正在输入餐牌号，拒绝本次扫码"), LogErrorType::payLog);
            AppToast::showToastCenter(Messages::text("scanPayAfterPlateNumber"));
            return;
        }
        const std::optional<PayTypeInfo> method = ScanPayMethod::first();
        const qint64 remain = _remain();
        // With no scan method set up, or nothing left to pay (a remainder of 0 or an overpaid
        // bill), the code is dropped without a message.
        if (!method || remain <= 0)
            return;
        QPointer<AdvanceBillLogic> self(this);
        // The amount the handler passes back is ignored on purpose: blindScanPay() may have the
        // total calculated again and reads the remainder after that.
        BlindScanHandler::handlePaymentCode(remain, code, [self, payType = *method](const QString &payCode, qint64) {
            if (self)
                self->blindScanPay(payCode, payType);
        });
        return;
    }
    if (kind == QLatin1String("memberLogin")) {
        BlindScanHandler::handleMemberLogin(code);
        return;
    }
    if (isGroupBuyScanKind(kind)) {
        // Before ordering the voucher's goods go into the cart; on the paying view the voucher pays
        // through its platform's method, which the voucher scan flow owns.
        if (isDishesProvider().state()) {
            order_meal_out::handleGroupFirstVerify(code, platform);
            return;
        }
        const std::optional<GroupBuyPlatform> which = groupBuyPlatformFrom(platform);
        // A platform that cannot be recognised gives no payment method to look for, so the voucher
        // is dropped.
        if (!which)
            return;
        QPointer<AdvanceBillLogic> self(this);
        // The voucher code is already in hand, so this enters at voucherVerification() and leaves
        // out the scan dialog of voucherVerificationPay().
        BlindScanHandler::handleGroupAfterVerify(code, [self](const PayTypeInfo &payType, const QString &voucher) {
            if (self)
                self->voucherVerification(payType, voucher);
        }, *which);
        return;
    }
    if (kind == QLatin1String("productBarcode")) {
        // A code that adds no goods becomes the title bar's goods search.
        order_meal_out::handleProductBarcode(code, [](const QString &unmatched) { order_meal_out::setSearchQuery(unmatched); });
    }
    // Nothing else (takeaway reports, unknown codes) is for the counter.
}

// Does for a scanned payment code what toPay() does for a tapped method, up to the checks, and
// then charges the code without the scan dialog.
QCoro::Task<> AdvanceBillLogic::blindScanPay(QString payCode, PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    // This flag covers the checks, which may wait on questions to the cashier. scanPayInFlight()
    // is set later, inside scanCodePay(), and would let a second code start the same questions.
    if (_blindScanPaying) {
        LogWork::writeLog(QStringLiteral("先付扫码枪付款码: 上一笔仍在校验，忽略本次扫码"), LogErrorType::payLog);
        co_return;
    }
    _blindScanPaying = true;
    // The guard clears the flag on each way out, early returns included. It refers to self in this
    // coroutine's frame, which is declared before it and so outlives it.
    const auto done = qScopeGuard([&self] {
        if (self)
            self->_blindScanPaying = false;
    });
    const bool passed = co_await _passesPayChecks(payType);
    if (!self || !passed)
        co_return;
    // The remainder is read after the checks: if 3000 was left at the scan and the new calculation
    // gives 2800, 2800 is charged.
    co_await scanCodePay(std::move(payCode), _remain(), std::move(payType));
}

// One question about a running scan payment. True means the waiting is over (paid, failed, closed,
// or the bill is gone); false means the outcome is still open and may be asked again.
QCoro::Task<bool> AdvanceBillLogic::scanPayQuery(PayTypeInfo payType, QString requestPayId, PayRowsInfo row)
{
    QPointer<AdvanceBillLogic> self(this);
    const auto reply = co_await PayFirstOrderApi::instance().queryPayStatus(
        row.busiOrderId.value_or(QString()), row.payId.value_or(QString()), requestPayId);
    if (!self)
        co_return true;
    if (!reply) {
        const ErrorEntity error = reply.error();
        // A question whose answer was lost says nothing of the payment: the dialog asks again and
        // goes on saying that the result is being checked.
        if (UnresolvedPayment::replyLost(error))
            co_return false;
        AppToast::showToastCenter(error.retMsg);
        // Other errors are shown, but they do not settle the payment, so the waiting goes on. This
        // one code is taken as the end of it.
        if (error.retCode != ReplyCode::payStatusQueryFailed)
            co_return false;
        // With no payment and no deposit on the bill, the order held nothing but this attempt. It
        // is closed on the server and its id is forgotten, so the next payment submits afresh; an
        // order with money on it is kept.
        if (payListStore.isEmpty() && depositList.isEmpty()) {
            co_await PayFirstOrderApi::instance().closeOrder(row.busiOrderId);
            if (!self)
                co_return true;
            updateBusiOrderId();
        }
        // The wait dialog has to leave the navigator before the failure is presented; popping
        // afterwards would take the failure dialog away instead.
        AppNavigator::instance().pop();
        PayDialogs::PayFailedInputs failed;
        failed.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, failed);
        co_return true;
    }
    // A reply without detail or status gives an empty status, which is neither paid nor failed, so
    // the function answers false further down.
    const QString status = *reply && (*reply)->detail ? (*reply)->detail->payStatus.value_or(QString()) : QString();
    // Just the fields the server filled in replace those of the row: with 1200 on the row and no
    // amount in the reply, it stays 1200.
    if (*reply && (*reply)->detail) {
        if ((*reply)->detail->amount)
            row.amount = (*reply)->detail->amount;
        if ((*reply)->detail->payType)
            row.payType = (*reply)->detail->payType;
        if ((*reply)->detail->payId)
            row.payId = (*reply)->detail->payId;
    }
    row.requestPayId = requestPayId;
    // The dialog's row takes the ids: its next questions and its cancel name them.
    UnresolvedPayment::learned(row);
    // The result of this call is not used: whether to ask again rests on the status alone.
    co_await _dealPayResult(std::move(payType), std::move(row), status);
    co_return status == PayStatus::paid || PayStatus::isFailedOrClosed(status);
}

// ---- member balance and points ----------------------------------------------------------------

QCoro::Task<> AdvanceBillLogic::memberPay(PayTypeInfo payType)
{
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    // Nothing is paid here. The member view opens with the member and the coupon chosen on the
    // cart, and the payment itself is posted by memberPayRequest() or memberJifenPayRequest().
    MemberDetailPayState::Opening opening = MemberDetailPayState::openingFor(
        MemberInformationLogic::to()->getDetailMemberEntity(), cart ? cart->selectCouponEntity : std::nullopt);
    opening.autoFinishOrder = payType.autoFinishOrder.value_or(false);
    MemberDetailPayState::show(std::move(opening));
    co_return;
}

// The port call starts the task without waiting for it and leaves the questions switched on, as
// isSkip keeps its default of false.
void AdvanceBillLogic::memberPayRequest(qint64 amount, PayTypeInfo method) { memberPayRequestTask(amount, std::move(method)); }

void AdvanceBillLogic::memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore)
{
    memberJifenPayRequestTask(amount, std::move(method), scoreToAmt, useScore);
}

// The order is shift, plate code, member, password. The member is read after the first waits, so
// it is the one on the sale when the password is asked.
QCoro::Task<bool> AdvanceBillLogic::_memberPayQuestions(PayTypeInfo payType, bool honourSkip, bool needMember)
{
    QPointer<AdvanceBillLogic> self(this);
    const bool open = co_await CommonUtils::isOpenShift();
    if (!self || !open)
        co_return false;
    if (_askPlateCode(payType, honourSkip)) {
        const bool answered = co_await plateNumberAnswered();
        if (!self || !answered)
            co_return false;
    }
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    const MemberInfo *info = member.info();
    if (!info)
        co_return !needMember;
    if (!OptionalText::is(info->isSetPwd, Flag::yes))
        co_return true;
    // A pay password can only be checked against the member's id.
    if (!OptionalText::filled(info->memberId))
        co_return false;
    MemberDialogs::PasswordInputs inputs;
    inputs.memberId = *info->memberId;
    // Just a confirmed password gives true; closing the dialog gives no value and stops the
    // payment.
    const std::optional<bool> ok = co_await DialogUtils::open(MemberDialogs::memberPassword, std::move(inputs));
    co_return self && ok == true;
}

// Shared end of the balance and points payments; the two differ in what they put into args. A
// failed submission posts nothing.
QCoro::Task<> AdvanceBillLogic::_postMemberPay(qint64 amount, PayTypeInfo payType, FirstPayArgs args)
{
    QPointer<AdvanceBillLogic> self(this);
    const QString request = CommonUtils::requestPayId();
    const bool submitted = co_await _submitIfFirst();
    if (!self || !submitted)
        co_return;
    co_await firstPay(CashierType::member, amount, std::move(payType), request, std::move(args));
}

// With isSkipQuestions true the shift, plate code and password questions are all left out and the
// payment is posted straight away.
QCoro::Task<> AdvanceBillLogic::memberPayRequestTask(qint64 amount, PayTypeInfo payType, bool isSkipQuestions)
{
    QPointer<AdvanceBillLogic> self(this);
    // This road asks for the plate code even after the cashier skipped the question for the order.
    if (!isSkipQuestions) {
        const bool go = co_await _memberPayQuestions(payType, false, false);
        if (!self || !go)
            co_return;
    }
    FirstPayArgs args;
    args.payType = PayType::member;
    co_await _postMemberPay(amount, std::move(payType), std::move(args));
}

// Unlike the balance payment, this one respects an earlier skip of the plate code and requires a
// member. The points used and their worth travel beside the amount, as the caller worked them out.
QCoro::Task<> AdvanceBillLogic::memberJifenPayRequestTask(qint64 amount, PayTypeInfo payType, qint64 scoreToAmt,
                                                          qint64 useScore)
{
    QPointer<AdvanceBillLogic> self(this);
    const bool go = co_await _memberPayQuestions(payType, true, true);
    if (!self || !go)
        co_return;
    FirstPayArgs args;
    args.payType = PayType::jifen;
    args.scoreToAmt = scoreToAmt;
    args.useScore = useScore;
    co_await _postMemberPay(amount, std::move(payType), std::move(args));
}

QCoro::Task<> AdvanceBillLogic::cancelJifenPay()
{
    QPointer<AdvanceBillLogic> self(this);
    // Revoking can change the pay list while this loop waits, so it walks a copy. Going from the
    // end revokes the latest member payment first; other rows are passed over.
    const QList<PayRowsInfo> rows = payListStore;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        if (!PaymentRevocation::isMemberPayment(rows.at(i)))
            continue;
        co_await cancelPayment(rows.at(i), true);
        if (!self)
            co_return;
    }
}

// ---- on account ---------------------------------------------------------------------------------

QCoro::Task<> AdvanceBillLogic::onAccountPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    // One on-account payment per bill: once the flag is set, a further one is refused before the
    // customer is asked for.
    if (isCreditPay) {
        AppToast::showToastCenter(Messages::text("credit_creditHasPayTips"));
        co_return;
    }
    // The customer chosen before is kept; the search runs only without one.
    const std::optional<on_account::Choice> choice =
        co_await on_account::choose(on_account::Checkout::payFirst, payType, getRemainMoney());
    if (!self || !choice)
        co_return;
    // The order is submitted after the choice, so giving up the customer search leaves nothing on
    // the server.
    const bool submitted = co_await _submitIfFirst();
    if (!self || !submitted)
        co_return;
    const QString request = CommonUtils::requestPayId();
    FirstPayArgs args;
    args.payType = PayType::onAccount;
    args.creditUserId = choice->creditUserId;
    args.token = choice->token;
    co_await firstPay(CashierType::onAccount, choice->amount, std::move(payType), request, std::move(args));
}

// Enters the on-account road directly, without repeating the checks of toPay(); the refusal of a
// second on-account payment still applies.
void AdvanceBillLogic::restartOnAccountPay(const PayTypeInfo &method) { onAccountPay(method); }

// ---- group-buy vouchers ---------------------------------------------------------------------------

QCoro::Task<> AdvanceBillLogic::voucherVerificationPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    const std::optional<QString> code = co_await voucher_scan_out::scanVoucherCode();
    // Closed by the cashier (Esc, its close mark): no code was handed over, so no scan failed.
    if (self && code)
        co_await voucherVerification(std::move(payType), code);
}

// Asks the platform what a voucher is worth and opens its dialog; no payment is posted here, that
// comes through voucherFirstPay(). Both the scan dialog and the blind scanner lead here, so the
// code is checked for blanks at this point.
QCoro::Task<> AdvanceBillLogic::voucherVerification(PayTypeInfo payType, std::optional<QString> code)
{
    QPointer<AdvanceBillLogic> self(this);
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!cart)
        co_return;
    if (!code || code->trimmed().isEmpty()) {
        AppToast::showToastCenter(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    // One entry per cart line: two lines of the same product give it twice, and a line without a
    // sku gives an empty string.
    QStringList skus;
    for (const GoodsInfo &line : cart->goodsList)
        skus << line.skuId.value_or(QString());
    const QString body = requestCouponPrepareEntityToJson(
        RequestCouponPrepareEntity(*code, skus, PayTypeInfo::voucherCouponSource(payType.paymentType)));
    const auto reply = co_await VoucherApi::instance().couponPrepare(body);
    if (!self)
        co_return;
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return;
    }
    if (!*reply || !(*reply)->detail)
        co_return;
    const CouponPrepareDetail detail = *(*reply)->detail;
    // A package voucher is refused once a payment or deposit is on the bill; the other voucher
    // types may still join a part-paid bill. The type is known only from the reply, so the test
    // cannot come earlier.
    if (OptionalText::is(detail.type, VoucherType::package) && (!payListStore.isEmpty() || !depositList.isEmpty())) {
        co_await VoucherDialogOpeners::showPartPaidNotice();
        co_return;
    }
    // The cart may have been replaced or removed during the request, so the pointer from before it
    // is not used again. Without a cart the dialog opens with no lines.
    cart = AdvanceShoppingTrolleyLogic::find();
    QList<GoodsInfo> lines;
    // Just the lines the voucher applies to are offered: for skus A and C, a cart of A, B and C
    // gives A and C, in cart order.
    const QStringList applies = detail.skuIdList.value_or(QStringList());
    for (const GoodsInfo &line : cart ? cart->goodsList : QList<GoodsInfo>())
        if (applies.contains(line.skuId.value_or(QString())))
            lines << line;
    co_await VoucherDialogOpeners::showAdvanceInformation(detail, payType, std::move(lines), false);
}

// What the voucher dialogs ask of the counter.
QCoro::Task<bool> AdvanceBillLogic::voucherFirstPay(qint64 amount, PayTypeInfo method, QString requestPayId,
                                                    VoucherFirstPayArgs args)
{
    // Copies the port's arguments into the named ones of firstPay(); fields the voucher does not
    // use, such as the pay code or points, stay unset.
    FirstPayArgs named;
    named.couponInfo = std::move(args.couponInfo);
    named.couponNum = args.couponNum;
    named.itemIdList = std::move(args.itemIdList);
    named.payType = args.payType;
    co_return co_await firstPay(CashierType::voucher, amount, std::move(method), std::move(requestPayId),
                                std::move(named));
}

void AdvanceBillLogic::voucherUpdateTel() { AdvanceCheckoutDialogCalls::instance().clearMemberContact(); }

void AdvanceBillLogic::voucherClearOrderDiscount()
{
    // Leaving each value unset clears the discount, with isRefresh false; the dialogs have
    // voucherRecalculate() to price the bill afterwards.
    updateDiscountValues(std::nullopt, false, std::nullopt, std::nullopt, std::nullopt);
}

void AdvanceBillLogic::voucherRemoveFavourableByUniqueId(const QString &uniqueId)
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->removeFavourableByUniqueId(uniqueId, false);
}

std::optional<GoodsInfo> AdvanceBillLogic::voucherSplit(const QString &itemId, qint64 n)
{
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    // No value means the line was not split, which includes the case of no cart.
    return cart ? cart->split(itemId, n) : std::nullopt;
}

// ---- deposits, card terminal, whole-order endings --------------------------------------------------

QCoro::Task<> AdvanceBillLogic::depositPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    // Deposits have a permission of their own, asked in addition to the gate toPay() already
    // passed.
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::payDeposit);
    if (!self || !allowed)
        co_return;
    const qint64 remain = getRemainMoney();
    AdvanceDepositServices &services = AdvanceDepositServices::current();
    const bool chosen = co_await services.earnestMoneyConsumption(remain, true);
    if (!self)
        co_return;
    const bool submitted = co_await _submitIfFirst();
    if (!self || !submitted || !chosen)
        co_return;
    const std::optional<TessaryDepositList> deposit = services.chosenDeposit();
    if (!deposit) {
        AppToast::showToastCenter(Messages::text("earnest_money_consumption_select_valid_deposit_order_title"));
        co_return;
    }
    // Binding names the order by its id, which exists only after the submission above. The deposit
    // joins the list after the server accepted it, so a refused binding leaves the bill unchanged.
    const bool bound = co_await services.orderBindDeposit(busiOrderIdValue.value_or(QString()),
                                                          deposit->depositId.value_or(QString()));
    if (!self || !bound)
        co_return;
    TessaryDepositList used = *deposit;
    // A deposit covers at most what was left: 3000 owed and 5000 on the deposit deducts 3000,
    // while 2000 on it deducts 2000 and leaves 1000 to pay. A deposit without an amount deducts 0.
    used.deductedAmount = std::min(remain, deposit->remainAmount.value_or(0));
    depositList << used;
    // The new entry is in the list before the spreading runs, and the remainder below is read
    // after it, so the order of these steps matters.
    recomputeDeposits();
    Q_EMIT updated();
    // The order finishes by itself only when the caller asked for it and exactly nothing is left.
    if (payType.autoFinishOrder.value_or(false) && getRemainMoney() == 0 && !depositList.isEmpty()) {
        // The refund step has to succeed before the order is finished. The refund method and
        // ticket choice are read from the services after it and handed to finishOrder() with the
        // deposits.
        const bool refunded = co_await services.earnestMoneyConsumptionRefund(depositList);
        if (!self || !refunded)
            co_return;
        FinishArgs args;
        args.refundMethod = services.depositRefundMethod();
        args.printEarnestRefundTicket = services.printEarnestRefundTicket();
        args.tessaryDepositList = depositList;
        co_await finishOrder(std::move(args));
    }
}

QCoro::Task<> AdvanceBillLogic::EMSPay(PayTypeInfo payType)
{
    QPointer<AdvanceBillLogic> self(this);
    PayOrderCrashInputs inputs = PayOrderCrashInputs::forMethod(payType, orderRealAmt, getRemainMoney());
    const std::optional<qint64> amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    if (!self || !amount || *amount == 0)
        co_return;
    const bool submitted = co_await _submitIfFirst();
    if (!self || !submitted)
        co_return;
    // The card terminal takes no payment in this edition: the order is submitted, no row is added.
    AdvanceBillServices::current().cardTerminalPay(QString::number(*amount));
}

QCoro::Task<> AdvanceBillLogic::couponPay()
{
    QPointer<AdvanceBillLogic> self(this);
    // There is no payment request on this road: the vouchers cover the order, so it is submitted
    // and then finished. If the submission fails, it is not finished.
    const bool submitted = co_await submitOrder(CommissionStaff::id(), CommissionStaff::name());
    if (self && submitted)
        finishOrder();
}

QCoro::Task<> AdvanceBillLogic::zeroYuanPayment()
{
    QPointer<AdvanceBillLogic> self(this);
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    const bool priced = co_await orderView();
    // After pricing, the remainder must be exactly 0. If something is still owed, for example
    // because a free-order discount did not cover a fee, nothing is submitted.
    if (!self || !priced || getRemainMoney() != 0)
        co_return;
    const bool submitted = co_await submitOrder(CommissionStaff::id(), CommissionStaff::name());
    if (!self || !submitted)
        co_return;
    const QString request = CommonUtils::requestPayId();
    // The 0 payment is posted by its own request, recorded as cash, and not through firstPay().
    // The order id is read after the submission that sets it.
    RequestFirstPay::Args pay;
    pay.amount = 0;
    pay.busiOrderId = busiOrderIdValue;
    pay.cashierType = cashierTypeCode(CashierType::cash);
    pay.payType = QStringLiteral("1");
    pay.paymentName = Messages::text("cashPayment");
    pay.paymentNameId = QStringLiteral("1");
    pay.requestPayId = request;
    if (const MemberInfo *info = member.info()) {
        pay.countryDialCode = info->countryDialCode;
        // A member without a phone number is named by the member id in the same field.
        pay.tel = OptionalText::filled(info->tel) ? info->tel : info->memberId;
    }
    pay.discountAmt = allStatisticGoods.allDiscountPriceTotalSum;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(pay)));
    const auto reply = co_await PayFirstOrderApi::instance().firstPayPay(body, true);
    if (!self)
        co_return;
    if (reply) {
        co_await finishOrder();
        co_return;
    }
    const ErrorEntity error = reply.error();
    // A lost reply leaves open whether the server took the payment, so no failure is shown. The
    // payment is followed up under the same order id and request id.
    if (UnresolvedPayment::replyLost(error)) {
        UnresolvedPayment::LostPayment payment;
        payment.model = BusinessModel::advancePay;
        payment.amount = 0;
        payment.busiOrderId = busiOrderIdValue.value_or(QString());
        payment.paymentName = Messages::text("cashPayment");
        payment.requestPayId = request;
        payment.reason = error.retMsg;
        UnresolvedPayment::follow(payment);
        co_return;
    }
    // Here the server did answer and refused. The reason is shown, and the order is neither
    // finished nor closed by this method.
    PayDialogs::PayFailedInputs failed;
    failed.reason = error.retMsg;
    DialogUtils::present(PayDialogs::payFailed, failed);
}

void AdvanceBillLogic::orderFreeRemark(std::optional<QString> remark)
{
    // The free-order discount, with the cashier's remark, is set on the cart first, because
    // zeroYuanPayment() prices the order from the cart and goes on only if the result is 0.
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        OrderDiscount discount;
        discount.discountType = QStringLiteral("10");
        discount.remark = std::move(remark);
        cart->updateDiscount(discount);
    }
    zeroYuanPayment();
}
