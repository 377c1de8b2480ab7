// The pay-method roads of an open order: the checks of a tapped tile, then cash, scan code, member
// balance and points, group-buy vouchers, on account and customer deposits; each ends in one
// payment request of the controller, a deposit in binding it to the order.

#include "module/order_detail/order_pay_logic.h"

#include "intl/messages.h"
#include "module/config/checkout_rules.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_dialogs.h"
#include "module/member/member_discount_rule.h"
#include "module/on_account/on_account_payment.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/member_api.h"
#include "net/repository/voucher_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/voucher_type.h"
#include "pub/entity/request/request_coupon_prepare_entity.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>

#include <algorithm>

bool OrderPayLogic::_isCurrentUseMemberFlagOn() const
{
    // Without a member controller the answer is false, the same as for a member whose flag is off.
    MemberInformationLogic *members = MemberInformationLogic::to();
    return members && members->getDetailMemberEntity().useMemberFlag == Flag::yes;
}

bool OrderPayLogic::_isMemberDiscountRuleSufficient() { return isMemberDiscountRuleSufficient(); }

// The checks run from cheapest to most intrusive: local state, then the shift, then the pending
// and due refusals, then a question to the cashier. The tile's road starts only after all of them.
QCoro::Task<> OrderPayLogic::selectPaymentMethod(PayTypeInfo method)
{
    // One pay flow at a time: a tile tapped while another flow asks, waits or pays is ignored.
    if (_payFlowRunning || refusesPayment())
        co_return;
    // The controller can be destroyed while a coroutine is suspended, so every road that touches
    // members after a `co_await` tests `self` first.
    QPointer<OrderPayLogic> self(this);
    // Nothing suspends between the test of `_payFlowRunning` and this line, so two quick taps
    // cannot both get through. The guard lives in this frame and the roads below are awaited, not
    // just started, so it covers the chosen road too.
    const SingleFlight<OrderPayLogic> flight(this, &_payFlowRunning);
    // A payment may start or finish while this waits, so what is pending and what is due are read
    // after it.
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self || !shiftOpen)
        co_return;
    // The same refusals as at the other checkouts: a payment still open first, then nothing due.
    if (PayListRules::refusesWhilePending(paymentUnresolved()) || PayListRules::refusesWhenCovered(remain()))
        co_return;
    // Copied out because `method` is moved into its road below. A missing type becomes an empty
    // string, which the last branch answers with a toast unless a kind before it matches.
    const QString kind = method.paymentType.value_or(QString());
    // The question concerns orders where the rule holds and member benefits are in play, by the
    // flag or by a member payment among the rows. A cash tile with the flag on asks; the member
    // balance tile goes straight on.
    if (_isMemberDiscountRuleSufficient() && kind != PaymentType::memberBalance
        && (_isCurrentUseMemberFlagOn() || hasMemberPaymentForRows(payRows))) {
        DialogAlertOptions options;
        options.title = Messages::text("memberPayment");
        options.positiveDes = Messages::text("determine");
        options.negativeDes = Messages::text("cancel");
        DialogAction confirm([](const DialogHandle &alert) { alert.close(true); });
        const QString text = Messages::text("memberDiscountNotSatisfiedToast");
        // Only a `true` answer goes on. Closing the alert or cancelling leaves the member, the
        // flag and the payments as they were.
        const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(text, confirm, options);
        if (!self || !answer || !answer->toBool())
            co_return;
        // The member's identity is kept and only the use of the benefits is switched off. The
        // order's copy and the member controller must both change: `_isCurrentUseMemberFlagOn` and
        // `memberPay` read the controller first, so a stale flag there would bring the question
        // back on the next tap.
        DetailInquiryEntity withoutBenefits;
        if (orderMember)
            withoutBenefits.entity = orderMember->entity;
        withoutBenefits.useMemberFlag = QString(Flag::no);
        orderMember = withoutBenefits;
        if (MemberInformationLogic *members = MemberInformationLogic::to())
            members->updateMemberEntitySum(withoutBenefits);
        _refresh();
    }
    if (kind == PaymentType::cash)
        co_await crashPay(std::move(method));
    else if (kind == PaymentType::scan)
        co_await scanPay(std::move(method));
    else if (kind == PaymentType::memberBalance)
        co_await memberPay();
    else if (PaymentKinds::isCoupon(kind) || kind == PaymentType::onAccount)
        co_await _gatedPay(std::move(method));
    else if (kind == PaymentType::deposit)
        co_await _depositPay();
    else
        AppToast::showToastCenter(Messages::text("nonCurrentVersionPaymentToast"));
}

QCoro::Task<> OrderPayLogic::_gatedPay(PayTypeInfo method)
{
    // A voucher or a credit payment settles part of the order on the cashier's word: it asks the
    // same right as at the fast-food checkout.
    QPointer<OrderPayLogic> self(this);
    const QString kind = method.paymentType.value_or(QString());
    const bool allowed = co_await CheckoutGate::askForPayment(kind);
    if (!self || !allowed)
        co_return;
    // Only vouchers and on account are sent here by `selectPaymentMethod`, so whatever is not on
    // account is treated as a voucher.
    if (kind == PaymentType::onAccount)
        co_await onAccountPay(std::move(method));
    else
        co_await voucherVerificationPay(std::move(method));
}

// ---- cash and scan ------------------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::crashPay(PayTypeInfo method)
{
    QPointer<OrderPayLogic> self(this);
    PayOrderCrashInputs inputs = PayOrderCrashInputs::forMethod(method, totalAmount, remain());
    const std::optional<qint64> amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    // No amount means the dialog was closed without one; zero would be a payment of nothing.
    // Neither sends a request.
    if (!self || !amount || *amount == 0)
        co_return;
    // The id is made once the amount is settled, one for each attempt, so an abandoned dialog uses
    // none up.
    const QString request = CommonUtils::requestPayId();
    OrderFirstPayArgs pay;
    pay.payType = PayType::cash;
    co_await firstPay(CashierType::cash, *amount, std::move(method), request, std::move(pay));
}

QCoro::Task<> OrderPayLogic::scanPay(PayTypeInfo method)
{
    QPointer<OrderPayLogic> self(this);
    // Read once, so the amount offered and the remainder shown beside it agree even if the order
    // changes while the inputs are filled.
    const qint64 due = remain();
    PayDialogs::ScanInputs inputs;
    inputs.amount = due;
    inputs.remainMoney = due;
    inputs.orderRealAmt = totalAmount;
    const std::optional<ScanResult> scan = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    // Closed by the cashier (Esc, its close mark): no scan was made, so none failed.
    if (!self || !scan)
        co_return;
    // Blanks around the code are dropped, so " 2812 " is sent as "2812". A code of blanks alone
    // counts as a failed scan, unlike a closed dialog.
    const QString code = scan->payCode.trimmed();
    if (code.isEmpty()) {
        AppToast::showToast(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    // The amount sent is the one the dialog returned, not `due`.
    co_await scanCodePay(code, scan->payMoney, std::move(method));
}

QCoro::Task<> OrderPayLogic::scanCodePay(QString payCode, qint64 amount, PayTypeInfo method)
{
    // No `QPointer` is needed here: members are touched only before the first suspension, and
    // nothing follows the awaited request.
    const QString request = CommonUtils::requestPayId();
    DialogHandle overlay;
    const QString waitText = Messages::text("orderPayWait");
    // Not dismissible: the payment's outcome (or its poll's end) closes the overlay.
    DialogUtils::showLoadingDialog(waitText, false, &overlay);
    // Stored before the request starts, because the code that handles the outcome finds the
    // overlay through this member. Set later, a quick answer would find no overlay to close.
    _scanOverlay = overlay;
    OrderFirstPayArgs pay;
    pay.payCode = std::move(payCode);
    // The overlay already shows the wait, so the request must not put its own loading dialog over
    // it. `payType` stays unset on this road.
    pay.showLoading = false;
    co_await firstPay(CashierType::scan, amount, std::move(method), request, std::move(pay));
}

// ---- member ------------------------------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::memberPay()
{
    QPointer<OrderPayLogic> self(this);
    MemberInformationLogic *members = MemberInformationLogic::to();
    if (!members)
        co_return;
    // The member controller's member comes first; the order's own member stands in when the
    // controller holds none.
    DetailInquiryEntity member = members->getDetailMemberEntity();
    if (!member.info() && orderMember)
        member = *orderMember;
    if (!member.info()) {
        // A member can be brought in only before the first payment. With no rows the inquiry opens
        // and this road ends, so the cashier taps the tile again once a member is found.
        if (!payRows.isEmpty()) {
            AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
            co_return;
        }
        MemberDialogs::InquiryInputs inquiry;
        inquiry.orderFastFoodPay = true;
        co_await DialogUtils::open(MemberDialogs::memberInquiry, std::move(inquiry));
        co_return;
    }
    // The balance already held is the fallback: if the query below fails or brings no data, the
    // road goes on with this figure.
    qint64 balance = member.info()->balanceSum.value_or(0);
    const std::optional<QString> memberId = member.info()->memberId;
    const NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
    if (!self)
        co_return;
    // Three layers are tested in turn: the request succeeded, it carried a body, and the body has
    // data. A renewed member without a balance counts as zero and leads to the recharge offer.
    if (reply && *reply && (*reply)->data) {
        balance = (*reply)->data->balanceSum.value_or(0);
        DetailInquiryEntity renewed;
        renewed.entity = **reply;
        // The reply describes the member only, so the choice to use the benefits is carried over
        // by hand; otherwise renewing the balance would lose it.
        renewed.useMemberFlag = member.useMemberFlag;
        // Looked up again, since the controller found before the query may be gone by now.
        if (MemberInformationLogic *current = MemberInformationLogic::to())
            current->updateMemberEntitySum(renewed);
        member = renewed;
    }
    // Any balance other than zero opens the member's pay panel, and this road ends there without
    // sending a payment.
    if (balance != 0) {
        MemberDetailPayState::Opening opening;
        opening.entity = member.entity.value_or(DetailMemberEntity());
        opening.orderFastFoodPay = true;
        MemberDetailPayState::show(std::move(opening));
        co_return;
    }
    const QString id = memberId.value_or(QString());
    // The action captures the id by value and not the controller, so it stays valid however long
    // the alert is open. The alert closes before the recharge dialog is shown.
    DialogAction recharge([id](const DialogHandle &alert) {
        alert.close();
        MemberDialogs::RechargeInputs inputs;
        inputs.memberId = id;
        DialogUtils::present(MemberDialogs::memberRecharge, inputs);
    });
    const QString text = Messages::text("insufficientBalanceWouldYouLikeToRecharge");
    const QString picture = QStringLiteral("assets/images/balance_Insufficient_icon.png");
    const QString button = Messages::text("vip_recharge");
    const QString title = Messages::text("memberPayment");
    co_await DialogUtils::showCustomAlertDialog(text, picture, recharge, button, title);
}

namespace {
// The member's pay password, asked before every member payment when the member has one.
QCoro::Task<bool> memberPasswordGiven()
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    const MemberInfo *info = members ? members->getDetailMemberEntity().info() : nullptr;
    // With no member, or a member without a password, there is nothing to ask and the payment may
    // proceed.
    if (!info || info->isSetPwd != Flag::yes)
        co_return true;
    MemberDialogs::PasswordInputs inputs;
    inputs.memberId = info->memberId.value_or(QString());
    const std::optional<bool> ok = co_await DialogUtils::open(MemberDialogs::memberPassword, std::move(inputs));
    // A closed dialog gives no value, which does not equal `true`, so it stops the payment just as
    // a refused password does.
    co_return ok == true;
}
} // namespace

// The port's call returns nothing, so the task is dropped and the coroutine runs on by itself. Its
// caller learns the outcome from the controller's state, not from this call.
void OrderPayLogic::memberPayRequest(qint64 amount, PayTypeInfo method) { memberBalancePay(amount, std::move(method)); }

void OrderPayLogic::memberJifenPayRequest(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore)
{
    memberPointsPay(amount, std::move(method), scoreToAmt, useScore);
}

QCoro::Task<> OrderPayLogic::memberBalancePay(qint64 amount, PayTypeInfo method)
{
    QPointer<OrderPayLogic> self(this);
    // The password comes before the request id, so a refused one leaves no trace of an attempt.
    const bool given = co_await memberPasswordGiven();
    if (!self || !given)
        co_return;
    const QString request = CommonUtils::requestPayId();
    OrderFirstPayArgs pay;
    pay.payType = PayType::member;
    pay.showLoading = false;
    co_await firstPay(CashierType::member, amount, std::move(method), request, std::move(pay));
}

QCoro::Task<> OrderPayLogic::memberPointsPay(qint64 amount, PayTypeInfo method, qint64 scoreToAmt, qint64 useScore)
{
    QPointer<OrderPayLogic> self(this);
    const bool given = co_await memberPasswordGiven();
    if (!self || !given)
        co_return;
    const QString request = CommonUtils::requestPayId();
    OrderFirstPayArgs pay;
    // The cashier type is the same as for a balance payment; this value tells the two apart.
    // Points and worth travel separately: 1000 points worth 5 yuan go as `score` 1000 and
    // `scoreToAmt` 500.
    pay.payType = PayType::jifen;
    pay.score = useScore;
    pay.scoreToAmt = scoreToAmt;
    pay.showLoading = false;
    co_await firstPay(CashierType::member, amount, std::move(method), request, std::move(pay));
}

// ---- vouchers -------------------------------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::voucherVerificationPay(PayTypeInfo method)
{
    QPointer<OrderPayLogic> self(this);
    const std::optional<QString> code = co_await voucher_scan_out::scanVoucherCode();
    // Closed by the cashier (Esc, its close mark): no code was handed over, so no scan failed.
    if (!self || !code)
        co_return;
    co_await voucherVerification(std::move(method), code);
}

QCoro::Task<> OrderPayLogic::voucherVerification(PayTypeInfo method, std::optional<QString> code)
{
    QPointer<OrderPayLogic> self(this);
    const QString source = PaymentKinds::couponSource(method.paymentType.value_or(QString()));
    // Trimming serves the test only. A missing code is reported here as a failed scan, so a caller
    // for whom it means "closed" has to return earlier, as `voucherVerificationPay` does.
    if (!code || code->trimmed().isEmpty()) {
        AppToast::showToast(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    // The code goes out as the cashier typed it: the platform decides what blanks mean.
    const QString body = requestCouponPrepareEntityToJson(RequestCouponPrepareEntity(*code, std::nullopt, source));
    const NetResult<CouponPrepareEntity> reply = co_await VoucherApi::instance().couponPrepare(body);
    if (!self)
        co_return;
    // A failed request shows the server's message; a successful one without a detail ends quietly,
    // with nothing to show or redeem.
    if (!reply) {
        AppToast::showToastCenter(reply.error().retMsg);
        co_return;
    }
    if (!*reply || !(*reply)->detail)
        co_return;
    const CouponPrepareDetail detail = *(*reply)->detail;
    // A package voucher is refused once the order has any payment row, so a single small cash
    // payment is enough to bring up the notice. Deposits are held in `depositList` and are not
    // looked at here.
    if (detail.type == VoucherType::package && !payRows.isEmpty()) {
        VoucherDialogs::AdvanceAbnormalInputs notice;
        notice.isPartPaid = true;
        co_await DialogUtils::open(VoucherDialogs::advanceAbnormal, std::move(notice));
        co_return;
    }
    // Nothing is paid on this road itself: the voucher and its pay method are handed to the
    // information dialog.
    VoucherDialogs::AdvanceInformationInputs info;
    info.couponInfo = QVariant::fromValue(detail);
    info.payType = QVariant::fromValue(method);
    co_await DialogUtils::open(VoucherDialogs::advanceInformation, std::move(info));
}

// ---- on account ---------------------------------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::onAccountPay(PayTypeInfo method)
{
    QPointer<OrderPayLogic> self(this);
    // An order takes one credit payment. The test sits here and not in the tile's checks, so
    // `restartOnAccountPay` meets it as well.
    if (hasCreditPay) {
        AppToast::showToastCenter(Messages::text("credit_creditHasPayTips"));
        co_return;
    }
    const qint64 due = remain();
    const std::optional<on_account::Choice> choice = co_await on_account::choose(on_account::Checkout::orderPay, method, due);
    if (!self || !choice)
        co_return;
    const QString request = CommonUtils::requestPayId();
    OrderFirstPayArgs pay;
    pay.payType = PayType::onAccount;
    pay.creditUserId = choice->creditUserId;
    pay.token = choice->token;
    co_await firstPay(CashierType::onAccount, choice->amount, std::move(method), request, std::move(pay));
}

// The coroutine takes its parameter by value, so it keeps its own copy after the caller's
// reference has gone.
void OrderPayLogic::restartOnAccountPay(const PayTypeInfo &method) { onAccountPay(method); }

// ---- deposits -------------------------------------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::_depositPay()
{
    QPointer<OrderPayLogic> self(this);
    const QString title = Messages::text("account_authorization_payDeposit");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::payDeposit);
    if (!self || !allowed)
        co_return;
    const qint64 due = remain();
    const QString orderId = busiOrderId.value_or(QString());
    // The picker is told which deposits are bound already; those without an id cannot be
    // recognised and are left out.
    QStringList onTheOrder;
    for (const TessaryDepositList &deposit : depositList)
        if (deposit.depositId && !deposit.depositId->isEmpty())
            onTheOrder << *deposit.depositId;
    const std::optional<TessaryDepositList> chosen = co_await OrderDetailDepositHooks::consume(due, orderId, onTheOrder);
    if (!self || !chosen)
        co_return;
    // A deposit already on the order is not added again: counted twice it would deduct its money
    // twice and settle the order with part of it unpaid.
    if (hasDeposit(chosen->depositId)) {
        AppToast::showToastCenter(Messages::text("depositAlreadyOnOrderToast"));
        co_return;
    }
    TessaryDepositList bound = *chosen;
    // The due amount is read again, since it may have changed while the picker was open. With 8000
    // fen due, a deposit holding 5000 deducts 5000 and one holding 10000 deducts 8000. A deposit
    // without a remaining amount deducts nothing.
    bound.deductedAmount = std::min(remain(), bound.remainAmount.value_or(0));
    depositList.append(bound);
    // `remain()` subtracts `depositDeductAmount`, not the list, so a change of the list is
    // followed by this reset and only then by the refresh.
    _resetExistDepositPayList();
    _refresh();
}

bool OrderPayLogic::hasDeposit(const std::optional<QString> &depositId) const
{
    // A missing or empty id matches nothing, so two deposits without ids are not taken for the
    // same one.
    return depositId && !depositId->isEmpty()
           && std::any_of(depositList.begin(), depositList.end(),
                          [&](const TessaryDepositList &deposit) { return deposit.depositId == depositId; });
}

void OrderPayLogic::removeDepositPay(const QString &depositId)
{
    // Every entry with this id goes, and entries without an id stay. An unknown id removes
    // nothing.
    depositList.removeIf([&](const TessaryDepositList &d) { return d.depositId == depositId; });
    _resetExistDepositPayList();
    _refresh();
}
