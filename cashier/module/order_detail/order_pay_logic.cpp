/*
 * Takes the payments of one open order and settles, cancels or closes it on the server. firstPay()
 * sends a payment; if the answer is still waiting, a poll with a one-second timer asks for its
 * status until it is final or the count runs out. listPayList() then rebuilds the rows, the sums
 * and the deposits' shares from what the server lists. The order id and the total must be set
 * before the first reading. Flags for a request, a revocation, a closing and a settlement keep
 * each to one at a time, and coroutines check a QPointer to this after a wait before they touch
 * members again.
 */
#include "module/order_detail/order_pay_logic.h"

#include "intl/messages.h"
#include "module/config/checkout_rules.h"
#include "module/order_detail/order_detail_deposit_hooks.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "module/order_detail/order_detail_goods_logic.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/marketing_api.h"
#include "net/repository/member_api.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/deposit_pay_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/member/detail_member_entity.h"
#include "pub/entity/member/list_coupon_entity_member.h"
#include "pub/entity/member/list_simple_member_entity.h"
#include "pub/entity/order/payment_entity.h"
#include "pub/entity/order/query_pay_list_entity.h"
#include "pub/entity/order/query_pay_status_entity.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

#include <algorithm>

OrderPayLogic::OrderPayLogic(QObject *parent)
    : QObject(parent)
{
    // The dialog redraws its refusal; the revision counts the payments read, not this.
    connect(&payListStatus, &CartCalculationStatus::changed, this, &OrderPayLogic::updated);
}

QString OrderPayLogic::totalRefusal() const
{
    // Tested first, since no reading of the payments can supply a missing total. An empty text
    // means that nothing stands against paying.
    if (!totalKnown)
        return Messages::text("cartTotalNotCalculated");
    return payListStatus.payRefusal();
}

// The counterpart of totalRefusal() for a tap, with the tests in the same order; for an unknown
// total it also shows the message.
bool OrderPayLogic::refusesPayment() const
{
    if (!totalKnown) {
        AppToast::showToastCenter(Messages::text("cartTotalNotCalculated"));
        return true;
    }
    return payListStatus.refusesPayment();
}

OrderPayLogic::~OrderPayLogic() = default;

void OrderPayLogic::registerType()
{
    ControllerRegistry::registerOnce<OrderPayLogic>();
}

namespace {
// A controller of another page only while that page has one: nothing is made by asking.
template <class T> T *registered()
{
    return qobject_cast<T *>(ControllerRegistry::instance().find(QString::fromLatin1(T::typeName)));
}
} // namespace

// Null while no controller is registered, so callers have to check the result.
OrderPayLogic *OrderPayLogic::to() { return registered<OrderPayLogic>(); }

void OrderPayLogic::_refresh()
{
    // Raised before the signal, so a slot that reads the revision already sees the new number.
    ++_revision;
    Q_EMIT updated();
}

// ---- the order's payments -----------------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::listPayList()
{
    QPointer<OrderPayLogic> self(this);
    const std::optional<QString> orderId = busiOrderId.value_or(QString());
    // Readings can overlap, for example one after a payment and one after a revocation. The number
    // tells the status which of them has started or ended.
    const qint64 seq = ++_payListSeq;
    payListStatus.started(seq);
    const NetResult<QueryPayListEntity> reply = co_await PayFirstOrderApi::instance().listPayList(orderId);
    if (!self)
        co_return;
    // A missing rows field counts as a failed reading, an empty list as an order without payments.
    // On failure the return comes before the clearing below, so the rows shown so far stay.
    if (!reply || !*reply || !(*reply)->rows) {
        // The payments already made are not known ("00" without the list counts as none read):
        // what is due is not either.
        LogWork::writeLog(QStringLiteral("开放订单支付: 支付列表未读到, 不可支付 busiOrderId=") + orderId.value_or(QString()),
                          LogErrorType::payLog);
        // There is an error text only when the reply itself failed; an answer without a list ends
        // with an empty one.
        payListStatus.ended(seq, reply ? QString() : reply.error().toastText());
        co_return;
    }
    payListStatus.ended(seq);
    const QueryPayListEntity &list = **reply;
    // The sums restart at 0 because addPayList() adds to them row by row; without this a second
    // reading would count a payment of 3000 as 6000.
    payRows.clear();
    hasPayAmount = 0;
    depositDeductAmount = 0;
    hasCreditPay = false;
    // The deposits are in place before the rows are added, since addPayList() shares them out
    // again after each row.
    depositList.clear();
    // A deposit the reply lists twice is one deposit.
    for (const TessaryDepositList &deposit : list.tessaryDepositList.value_or(QList<TessaryDepositList>()))
        if (!hasDeposit(deposit.depositId))
            depositList.append(deposit);
    // Without rows the loop below does not run, so the deposits get their shares here.
    if (!list.rows || list.rows->isEmpty())
        _resetExistDepositPayList();
    for (const PayRowsInfo &row : list.rows.value_or(QList<PayRowsInfo>())) {
        addPayList(row);
        // Set by an on-account row whatever its status, unlike hasPayAmount, which counts only
        // paid rows.
        if (row.payType == PayTypeCode::onAccount)
            hasCreditPay = true;
    }
    // The detail pane shows the order by the number the list knows it by, not by its id.
    if (OrderDetailGoodsLogic *detail = registered<OrderDetailGoodsLogic>())
        detail->reload();
    _refresh();
}

void OrderPayLogic::addPayList(const PayRowsInfo &row)
{
    // Without an order id the row is dropped and neither sums nor signal change.
    if (!busiOrderId || busiOrderId->isEmpty())
        return;
    payRows.append(row);
    // Rows that are not paid are listed but do not lower what is due. With 3000 paid and 2000
    // waiting, hasPayAmount is 3000.
    if (row.status == PayStatus::paid)
        hasPayAmount += row.amount.value_or(0);
    _resetExistDepositPayList();
    _refresh();
}

void OrderPayLogic::_resetExistDepositPayList()
{
    // Deposits cover what the payments leave, in list order. With a total of 10000 and 3000 paid,
    // 7000 is due; deposits holding 5000 and 4000 give 5000 and 2000, so depositDeductAmount
    // becomes 7000. Once the payments reach the total, each deposit gives 0. The shares are set
    // anew on each call, so calling it repeatedly adds nothing up.
    const qint64 due = totalAmount - hasPayAmount;
    qint64 left = due;
    for (TessaryDepositList &deposit : depositList) {
        if (due > 0 && left > 0) {
            const qint64 deducted = std::min(left, deposit.remainAmount.value_or(0));
            deposit.deductedAmount = deducted;
            left -= deducted;
        } else {
            deposit.deductedAmount = 0;
        }
    }
    depositDeductAmount = 0;
    for (const TessaryDepositList &deposit : depositList)
        depositDeductAmount += deposit.deductedAmount.value_or(0);
}

QCoro::Task<> OrderPayLogic::fetchVipMemberInfo(QString phone)
{
    QPointer<OrderPayLogic> self(this);
    const NetResult<ListSimpleMemberEntity> found = co_await MemberApi::instance().listSimpleMember(phone);
    // A failed request ends the lookup without a message from here; the toast below is for a
    // search that was answered but found nobody.
    if (!self || !found)
        co_return;
    if (!*found || !(*found)->data || (*found)->data->isEmpty()) {
        AppToast::showToast(Messages::text("notSearchMember"));
        co_return;
    }
    // Only the first hit is used. The search gives its id, and a second request reads the full
    // member.
    const std::optional<QString> memberId = (*found)->data->first().memberId;
    const NetResult<DetailMemberEntity> member = co_await MemberApi::instance().queryMember(memberId);
    if (!self || !member)
        co_return;
    if (!*member || !(*member)->data) {
        AppToast::showToast(Messages::text("notSearchMember"));
        co_return;
    }
    DetailInquiryEntity inquiry;
    inquiry.entity = **member;
    orderMember = inquiry;
    const MemberInfo &info = *(*member)->data;
    // An anonymous card skips the coupon request and leaves memberCouponCount as it was.
    if (info.cardType != MemberCardType::anonymous) {
        // A card without a phone number is looked up by its member id; firstPay() fills tel by the
        // same rule.
        const std::optional<QString> mobile = info.tel && !info.tel->isEmpty() ? info.tel : info.memberId;
        const std::optional<ListCouponEntityMember> coupons =
            co_await MarketingApi::instance().listCouponEntityByMember(10000, mobile, info.countryDialCode);
        if (!self)
            co_return;
        // A failed coupon reading clears the count, so that no number from an earlier lookup stays
        // beside this member.
        memberCouponCount = coupons && coupons->data ? coupons->data->total : std::nullopt;
    }
    _refresh();
}

// ---- the payment request ----------------------------------------------------------------------------------

DialogHandle OrderPayLogic::_flowDialogFor(CashierType cashierType) const
{
    // The dialog that stands open while a payment of this kind runs: the overlay for a scan,
    // otherwise the pay dialog. It is closed on failure, and by the poll once the outcome is
    // final.
    return cashierType == CashierType::scan ? _scanOverlay : _payDialog;
}

QCoro::Task<bool> OrderPayLogic::firstPay(CashierType cashierType, qint64 amount, PayTypeInfo method,
                                          QString requestPayId, OrderFirstPayArgs args)
{
    // One payment at a time: while a request is out, a poll runs or the server lists a payment
    // whose outcome is open, a second payment could take the money twice.
    // A payment list that could not be read leaves what is due unknown. One being read again
    // after a payment of the same tap (points, then the balance) does not stop that tap's second
    // request: the tap itself was refused while a reading was out.
    const bool dueUnknown = !totalKnown || payListStatus.failed();
    if (PayListRules::refusesWhilePending(paymentUnresolved()) || (dueUnknown && refusesPayment())) {
        // The overlay may already be up when the payment is refused, and it cannot be tapped away.
        if (cashierType == CashierType::scan)
            _scanOverlay.close();
        co_return false;
    }
    QPointer<OrderPayLogic> self(this);
    // The payment carries the member held by MemberInformationLogic, not orderMember. With none
    // there, tel and countryDialCode stay unset.
    MemberInformationLogic *members = MemberInformationLogic::to();
    std::optional<MemberInfo> info;
    if (members) {
        const DetailInquiryEntity &current = members->getDetailMemberEntity();
        if (current.info())
            info = *current.info();
    }
    RequestFirstPay::Args request;
    request.busiOrderId = busiOrderId;
    if (args.payType)
        request.payType = payTypeCode(*args.payType);
    // Blanks or a line end around a scanned code would otherwise be sent as part of it.
    if (args.payCode)
        request.authCode = args.payCode->trimmed();
    request.cashierType = cashierTypeCode(cashierType);
    // When points are used this request asks only for what they cover, and amount is the rest.
    // With scoreToAmt 500 and amount 1500, 500 is sent here and 1500 goes to memberPayRequest()
    // once the points are paid.
    request.amount = args.scoreToAmt ? *args.scoreToAmt : amount;
    if (info) {
        request.tel = info->tel && !info->tel->isEmpty() ? info->tel : info->memberId;
        request.countryDialCode = info->countryDialCode;
    }
    request.paymentName = method.paymentName;
    request.paymentNameId = method.id;
    request.requestPayId = requestPayId;
    request.creditUserId = args.creditUserId;
    request.token = args.token;
    request.score = args.score;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(request)));
    const DialogHandle flowDialog = _flowDialogFor(cashierType);
    // Raised for the whole wait and lowered as soon as the reply is in, before its outcome is
    // looked at. Through followingPayment() it blocks a second payment and the closing of the
    // dialog.
    _requestInFlight = true;
    const NetResult<PaymentEntity> reply = co_await PayFirstOrderApi::instance().firstPayPay(body, args.showLoading);
    if (!self)
        co_return false;
    _requestInFlight = false;
    if (!reply) {
        const ErrorEntity error = reply.error();
        flowDialog.close();
        if (UnresolvedPayment::replyLost(error)) {
            // The payment may have reached the server: its status is asked by its request id.
            OrderDetailDialogs::WaitPaymentInputs wait;
            wait.busiOrderId = busiOrderId.value_or(QString());
            wait.requestPayId = requestPayId;
            DialogUtils::present(OrderDetailDialogs::waitPayment, wait);
        }
        PayDialogs::PayFailedInputs failed;
        failed.reason = error.retMsg;
        DialogUtils::present(PayDialogs::payFailed, failed);
        co_return false;
    }
    const std::optional<PaymentDetail> detail = *reply ? (*reply)->detail : std::nullopt;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    if (status && PayStatus::isWaiting(*status)) {
        startQueryOrder(busiOrderId.value_or(QString()), detail->payId, requestPayId);
        // Must come after startQueryOrder(), which empties _pollDialog; set earlier, the handle
        // would be lost and the poll could not close the dialog. The false returned next means not
        // paid yet, not failed.
        _pollDialog = flowDialog;
        co_return false;
    }
    // The scan wait overlay cannot be tapped away: every outcome but a poll closes it.
    if (cashierType == CashierType::scan)
        _scanOverlay.close();
    if (status && *status == PayStatus::paid) {
        // The points are paid, and a rest above 0 is now asked for separately. It is started
        // without waiting for it, so the reading below can run beside it.
        if (args.scoreToAmt && amount > 0)
            memberPayRequest(amount, method);
        // Read before returning true, so the caller finds the new payment in the rows if the
        // reading succeeds.
        co_await listPayList();
        co_return true;
    }
    if (status && PayStatus::isFailedOrClosed(*status)) {
        flowDialog.close();
        AppToast::showToast(Messages::text("payFailed"));
        co_return false;
    }
    // An answer without a status the program knows may still stand for money the server took:
    // the pay list is read again, so that such a payment is shown (and refuses a second one).
    LogWork::writeLog(QStringLiteral("开放订单支付应答无支付状态，重新查询支付列表 requestPayId=") + requestPayId,
                      LogErrorType::payLog);
    co_await listPayList();
    co_return false;
}

// ---- the pay-status poll ----------------------------------------------------------------------------------

bool OrderPayLogic::isPolling() const { return _queryTimer && _queryTimer->isActive(); }

// Covers the request, the poll and the closing of a timed-out payment. There is no wait between
// the answer and the start of the poll, nor between the end of the poll and the closing, so
// neither change leaves a gap for a second payment.
bool OrderPayLogic::followingPayment() const { return _requestInFlight || isPolling() || _closingTimedOut; }

// Wider than followingPayment(): it also counts pending rows the server lists, which this
// controller need not be polling. firstPay() asks this one.
bool OrderPayLogic::paymentUnresolved() const { return followingPayment() || PayListRules::hasPendingPayment(payRows); }

void OrderPayLogic::startQueryOrder(QString orderId, std::optional<QString> payId, QString requestPayId)
{
    // One poll at a time: a new payment's poll replaces the one still running.
    if (isPolling()) {
        _queryTimer->stop();
        // The new poll starts with a full count instead of what the replaced one had left.
        queryCount = kFirstPollCount;
    }
    // A tick or a late answer of an earlier poll carries the old number and is recognised by it.
    ++_pollGeneration;
    _pollOrderId = std::move(orderId);
    _pollPayId = std::move(payId);
    _pollRequestPayId = std::move(requestPayId);
    // The previous payment's dialog must not be closed by this poll; the caller sets the new
    // handle afterwards.
    _pollDialog = DialogHandle();
    _queryTimer = std::make_unique<AppTimer>();
    _queryTimer->setInterval(1000);
    const int generation = _pollGeneration;
    connect(_queryTimer.get(), &AppTimer::timeout, this, [this, generation] { _queryTick(generation); });
    _queryTimer->start();
}

QCoro::Task<> OrderPayLogic::_queryTick(int generation)
{
    if (generation != _pollGeneration || !isPolling())
        co_return;
    // The count is used up without a final status. The timer goes first, so no further tick asks
    // about a payment that is being closed.
    if (queryCount <= 0) {
        _queryTimer->stop();
        _queryTimer.reset();
        queryCount = kFirstPollCount;
        const DialogHandle dialog = _pollDialog;
        co_await _closeTimedOutPayment(_pollOrderId, _pollPayId, dialog);
        co_return;
    }
    // One second and one query per count: a poll that starts at 30 would send up to 30 queries
    // before it gives up.
    --queryCount;
    QPointer<OrderPayLogic> self(this);
    const NetResult<QueryPayStatusEntity> reply = co_await PayFirstOrderApi::instance().queryPayStatus(
        _pollOrderId, _pollPayId, _pollRequestPayId);
    // A query without an answer costs one count and nothing else; the next tick asks again.
    if (!self || !reply || !*reply)
        co_return;
    const std::optional<QueryPayStatusDetail> detail = (*reply)->detail;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    const bool isFinal = status && (*status == PayStatus::paid || PayStatus::isFailedOrClosed(*status));
    // Checked again after the wait. A reply slower than one second leaves two queries out at once;
    // when the first ends the poll, the second lands here and must not show the message or close a
    // dialog again.
    if (generation != _pollGeneration || !isPolling()) {
        // An answer of a poll that has already ended: the pay list shows what it reports.
        if (isFinal)
            co_await listPayList();
        co_return;
    }
    // Later queries, and the closing after a timeout, use the pay id the latest answer gave.
    _pollPayId = detail ? detail->payId : std::nullopt;
    if (!isFinal)
        co_return;
    // The poll ends before the dialog closes and the list is read, so no tick asks again during
    // that reading.
    _resetTimer();
    _pollDialog.close();
    if (*status == PayStatus::paid)
        AppToast::showToastCenter(Messages::text("paySuccess"));
    co_await listPayList();
}

QCoro::Task<> OrderPayLogic::_closeTimedOutPayment(QString orderId, std::optional<QString> payId, DialogHandle dialog)
{
    QPointer<OrderPayLogic> self(this);
    // The poll is already over, so this flag alone keeps followingPayment() true until the server
    // has answered the closing.
    _closingTimedOut = true;
    co_await PayFirstOrderApi::instance().closePay(orderId, payId);
    if (!self)
        co_return;
    _closingTimedOut = false;
    dialog.close();
    AppToast::showToastCenter(Messages::text("vip_paymentFailedToast"));
}

// Ends a poll that reached a final status. Does nothing when none is running, so the count is then
// left alone.
void OrderPayLogic::_resetTimer()
{
    if (!isPolling())
        return;
    _queryTimer->stop();
    // The next poll after a final outcome starts from kNextPollCount; one that timed out or was
    // replaced goes back to kFirstPollCount.
    queryCount = kNextPollCount;
    _queryTimer.reset();
}

// Can be called with no poll running. Raising the generation makes an answer still on its way
// count as one of an ended poll: it may reread the list but closes no dialog.
void OrderPayLogic::stopPolling()
{
    if (_queryTimer)
        _queryTimer->stop();
    _queryTimer.reset();
    ++_pollGeneration;
}

// ---- taking back, closing, settling ------------------------------------------------------------------

QCoro::Task<> OrderPayLogic::cancelPayment(PayRowsInfo row)
{
    // One revocation from its confirmation to its answer: a second tap, also after the loading
    // cover was tapped away, sends nothing.
    if (_revoking)
        co_return;
    QPointer<OrderPayLogic> self(this);
    // Lives as long as this coroutine, so the early returns below need no clearing of _revoking by
    // hand.
    const SingleFlight<OrderPayLogic> flight(this, &_revoking);
    // A payment made from a deposit asks with the deposit's own texts; other payments name their
    // method and the amount to be given back.
    if (row.payType == DepositPayType::code) {
        const bool goOn = co_await OrderDetailDepositHooks::confirmRefund(
            Messages::text("earnest_money_order_refund_all_confirm_title1"),
            Messages::text("earnest_money_order_refund_all_tips1"), QString());
        if (!goOn || !self)
            co_return;
    } else {
        const QString money = CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(row.amount);
        const QString text = Messages::text(QStringLiteral("orderPayRevokeConfirm"), {row.paymentName.value_or(QString()), money});
        const bool goOn = co_await DialogUtils::showCancelDialog(text, Messages::text("determine"), Messages::text("cheXiao"));
        if (!goOn || !self)
            co_return;
    }
    // The order id and the pay id come from the row itself, so the request stays with the payment
    // that was confirmed even if the list was read again meanwhile.
    const NetResult<PaymentEntity> reply = co_await PayFirstOrderApi::instance().cancelPayment(
        row.amount.value_or(0), row.busiOrderId, row.payId);
    // Without a reply the rows stay as they are; after one they are read from the server rather
    // than removed here.
    if (!self || !reply)
        co_return;
    co_await listPayList();
}

QCoro::Task<> OrderPayLogic::closeOrder()
{
    if (_closing)
        co_return;
    _closing = true;
    QPointer<OrderPayLogic> self(this);
    // Copied before the wait, so the dialog can be closed even when this controller is gone by
    // then.
    const DialogHandle dialog = _payDialog;
    co_await PayFirstOrderApi::instance().closeOrder(busiOrderId.value_or(QString()));
    if (self)
        _closing = false;
    dialog.close();
    // The records page is reloaded only if one is registered; the order can be closed without it.
    if (OrderDetailMainLogic *records = registered<OrderDetailMainLogic>())
        co_await records->fetchApi(true, true);
}

QCoro::Task<bool> OrderPayLogic::finishOrder(QString electronicInvoice, OrderFinishArgs args)
{
    // A second call while the first is out sends nothing and returns false.
    if (_finishing)
        co_return false;
    _finishing = true;
    QPointer<OrderPayLogic> self(this);
    PayFirstOrderApi::FinishOrderOptions options;
    options.showLoading = false;
    options.refundMethod = args.refundMethod;
    options.printEarnestRefundTicket = args.printEarnestRefundTicket;
    // The list is sent only when the caller passed one; an order settled without deposits leaves
    // the option unset, which is not the same as an empty list.
    if (args.tessaryDepositList) {
        std::vector<entity::Json> deposits;
        for (const TessaryDepositList &deposit : *args.tessaryDepositList)
            deposits.push_back(deposit.toJson());
        options.tessaryDepositList = std::move(deposits);
    }
    options.verificationList = QStringList();
    const DialogHandle dialog = _payDialog;
    const NetResult<PaymentEntity> reply = co_await PayFirstOrderApi::instance().finishOrder(
        busiOrderId, printAccountTicket, electronicInvoice, std::move(options));
    if (!self)
        co_return false;
    // Lowered before the reply is judged, so a failed settlement leaves the dialog open and can be
    // tried again.
    _finishing = false;
    if (!reply)
        co_return false;
    AppToast::showToast(Messages::text("successfullySettledTheAccount"));
    dialog.close();
    if (OrderDetailMainLogic *records = registered<OrderDetailMainLogic>())
        co_await records->fetchApi(true, true);
    co_return true;
}

void OrderPayLogic::logoutMember()
{
    // Without a member controller nobody is logged in and there is nothing to reset.
    if (MemberInformationLogic *members = MemberInformationLogic::to())
        members->setDetailMemberEntity();
}

void OrderPayLogic::setPrintAccountTicket(bool print) { printAccountTicket = print ? QString(Flag::yes) : QString(Flag::no); }

void OrderPayLogic::setOpenInvoice(bool open)
{
    // Kept as a flag code rather than a bool, because the settle flow passes it on to
    // finishOrder() as it stands. The refresh makes the dialog read its invoice box again.
    openInvoice = open ? QString(Flag::yes) : QString(Flag::no);
    _refresh();
}

#include "moc_order_pay_logic.cpp"
