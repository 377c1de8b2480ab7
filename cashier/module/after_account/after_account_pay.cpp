// The payments of the dine-in checkout: the checks before a payment, the flow of each payment
// method, sending one payment and following its answer, the order's pay list and paid sum,
// revoking payments, the payment voice and the amount due on the price display.

#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_on_account.h"
#include "module/member/member_dialogs.h"
#include "pub/service/pending_payment_book.h"

#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/voice_play/voice_play_handle.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "module/config/checkout_rules.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "module/config/pay_type.h"
#include "module/config/pay_utils.h"
#include "module/config/voucher_scan_hooks.h"
#include "module/ems_pay/quenvi_utils.h"
#include "module/member/member_detail_pay_state.h"
#include "module/member/member_information_logic.h"
#include "net/local/local_repository.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/member_api.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/member_discount_rule.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/codes/wait_status.h"
#include "pub/entity/order/after_pay_list_entity.h"
#include "pub/entity/order/request_post_order_pay.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/provider/member_config_notifier.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/points_and_scan_states.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

// Shared by every instance of the controller. scanCodePayTask holds it from just before the
// request is built until postOrderPay returns, so a second scan is dropped even if the page was
// left and opened again in between.
bool AfterAccountCashierLogic::_isScanPaying = false;
// The request id of the last payment taken as paid. postOrderPay sets it on a paid answer and
// _dealPayResult compares against it, so one payment reported both by its own reply and by a later
// query is entered and announced once.
QString AfterAccountCashierLogic::_lastPaidRequestPayId;

namespace {

void payLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }
void toastCenter(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

// The wire code of a payment channel (the table every checkout shares).
QString channelCode(CashierType type) { return cashierTypeCode(type); }

// The wire code of a pay kind.
QString payKindCode(PayType type)
{
    return payTypeCode(type);
}

bool isFailedStatus(const QString &status)
{
    return PayStatus::isFailedOrClosed(status);
}

// The dialog is presented without waiting for it. Only the paymentRefused branch of postOrderPay
// asks for refresh; the other callers leave it off.
void showPayFailed(const QString &reason, bool refresh = false)
{
    PayDialogs::PayFailedInputs inputs;
    inputs.reason = reason;
    inputs.isRefresh = refresh;
    DialogUtils::present(PayDialogs::payFailed, inputs);
}

// Both callers hand the answer's orderPayId in as payId. An id or amount that is not known is left
// out, so the dialog's own default stays in place.
void openAfterWaitDialog(const QString &busiOrderId, const QString &paymentName, const QString &requestPayId,
                         const std::optional<QString> &payId = std::nullopt,
                         const std::optional<qint64> &amount = std::nullopt)
{
    PayDialogs::AfterWaitInputs wait;
    wait.busiOrderId = busiOrderId;
    wait.paymentName = paymentName;
    wait.requestPayId = requestPayId;
    if (payId)
        wait.payId = *payId;
    if (amount)
        wait.amount = *amount;
    DialogUtils::present(PayDialogs::afterWait, wait);
}

// The table members' controller while it is registered.
MemberInformationLogic *memberLogic()
{
    // The result is null while no such controller is registered or when the registered object is
    // of another type, so each caller tests it before use.
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(MemberInformationLogic::typeName);
    return registry.contains(type) ? qobject_cast<MemberInformationLogic *>(registry.find(type)) : nullptr;
}

// Sets a flag for as long as the flow that set it runs, however it ends. A flag of an object is
// left alone once the object is gone (the page may close while a dialog of the flow is open).
class FlagGuard {
public:
    explicit FlagGuard(bool &flag, QObject *owner = nullptr)
        : _flag(flag), _owner(owner), _owned(owner != nullptr)
    {
        _flag = true;
    }
    ~FlagGuard()
    {
        // Without an owner the flag is static and is always cleared. With an owner it is cleared
        // only while that object lives, since the reference would otherwise point into freed
        // memory.
        if (!_owned || _owner)
            _flag = false;
    }
    // A copy would clear the flag when the first of the two ends, while the flow is still running.
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    // Refers to a member of the owner or to a static, so it must not be read or written once the
    // owner is gone.
    bool &_flag;
    // Turns null by itself when the owner is destroyed.
    QPointer<QObject> _owner;
    // Tells "no owner was given" from "the owner has been destroyed"; _owner is null in both
    // cases.
    bool _owned;
};

} // namespace

// --- starting a payment ------------------------------------------------------------------------------

qint64 AfterAccountCashierLogic::getTotalMoney() const
{
    // On a split order the total is that of the bill shown now, and 0 when no bill is shown.
    // Otherwise it is the total of the whole order.
    if (!aaPayBillFlag())
        return totalAmount;
    const BillData *bill = AaPayProviders::instance().shownBill();
    return bill ? bill->totalAmount.value_or(0) : 0;
}

qint64 AfterAccountCashierLogic::remainMoneyOffered() const
{
    // The amount the payment dialogs offer. It switches between order and split bill on the same
    // flag as getTotalMoney, so the two figures shown together belong to the same bill.
    if (!aaPayBillFlag())
        return unpaidAmount();
    return getBillRemainMoney();
}

qint64 AfterAccountCashierLogic::getBillRemainMoney() const
{
    const BillData *bill = AaPayProviders::instance().shownBill();
    return bill ? billRemainMoney(*bill) : 0;
}

namespace {
// Names A and B give "[A, B]"; an empty list gives "[]".
QString nameList(const QStringList &names) { return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']'); }
} // namespace

QString AfterAccountCashierLogic::getHasPayBillList() const
{
    QStringList names;
    for (const BillPayList &entry : billPayList)
        names << entry.billName.value_or(QString());
    return nameList(names);
}

QString AfterAccountCashierLogic::getNotPayBillList() const
{
    // Bills are matched by name and amounts play no part: a bill is left out as soon as
    // billPayList holds an entry of its name. A bill without a name is compared as an empty
    // string.
    QStringList paid;
    for (const BillPayList &entry : billPayList)
        paid << entry.billName.value_or(QString());
    QStringList names;
    for (const BillData &bill : AaPayProviders::instance().billModelList())
        if (!paid.contains(bill.billName.value_or(QString())))
            names << bill.billName.value_or(QString());
    return nameList(names);
}

qint64 AfterAccountCashierLogic::billRemainMoney(const BillData &bill) const
{
    // Adds up every payment row kept under this bill's id, whatever its status. A bill of 10000
    // with rows of 3000 and 2500 leaves 4500. Missing amounts and lists count as 0, and the result
    // turns negative when the rows exceed the bill.
    qint64 paid = 0;
    for (const BillPayList &entry : billPayList)
        if (entry.billId == bill.billId)
            for (const PayRowsInfo &row : entry.payList.value_or(QList<PayRowsInfo>()))
                paid += row.amount.value_or(0);
    return bill.totalAmount.value_or(0) - paid;
}

bool AfterAccountCashierLogic::isNonFinalState() const
{
    // A row without any status counts as pending too, because an empty optional differs from every
    // value.
    for (const PayRowsInfo &row : payList)
        if (row.payStatus != PayStatus::paid)
            return true;
    return false;
}

QCoro::Task<bool> AfterAccountCashierLogic::canGoNextToPay()
{
    AfterAccountShoppingTrolleyLogic *cart = _trolley();
    // One held line is enough to ask the cashier; a cart without any passes with no dialog.
    bool held = false;
    for (const GoodsInfo &line : cart->goodsList)
        if (line.waitStatus == WaitStatus::heldUntilCalled) {
            held = true;
            break;
        }
    if (!held)
        co_return true;
    const std::optional<bool> answer = co_await AfterPaymentDialogUtils::showAfterAccountShoppingTrolleyDinnerReadyAlert();
    // Closing the alert leaves the answer empty, which compares unequal to true, so only an
    // explicit yes lets the payment go on.
    co_return answer == true;
}

void AfterAccountCashierLogic::payMethodTapped(int index)
{
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    // The index comes from the view, while the list is shared and may be absent, shorter by now or
    // hold a null entry. In each of these cases the tap does nothing.
    if (!methods || index < 0 || index >= int(methods->size()) || !methods->at(index))
        return;
    const PayTypeInfo method = *methods->at(index);
    if (refusesPayment())
        return;
    if (method.paymentType == PaymentType::deposit) {
        // Deposits leave here because selectPaymentMethod has no branch for them. They also bypass
        // the checks and the running flag of toPay.
        depositTap(method);
        return;
    }
    // The task is not awaited: it starts at once and runs on by itself after the tap returns, with
    // its own copy of the method.
    toPay(method);
}

// The checks shared by a tapped method (toPay) and a scanned payment code (_blindScanPay). They
// run in order and the first refusal ends the payment, so no later question is put to the cashier.
QCoro::Task<bool> AfterAccountCashierLogic::_passesPayChecks(PayTypeInfo method)
{
    // The page can close while a dialog or a request is waited for, which destroys the controller.
    // That is why self is tested after a co_await before any member is touched; the same pattern
    // recurs in the flows below.
    QPointer<AfterAccountCashierLogic> self(this);
    const QString type = method.paymentType.value_or(QString());
    // 0. A bill read: nothing is paid from one being read or one whose reading failed.
    if (refusesPayment())
        co_return false;
    // 1. Permission.
    const bool allowed = co_await CheckoutGate::askForPayment(type);
    if (!self || !allowed)
        co_return false;
    // 2. Held dishes.
    const bool goOn = co_await canGoNextToPay();
    if (!self || !goOn)
        co_return false;
    // 3. Shift.
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self || !shiftOpen)
        co_return false;
    // 4. Pending payments, 5. nothing due.
    if (PayListRules::refusesWhilePending(isNonFinalState()))
        co_return false;
    // The unpaid amount is read only here, after the dialogs, so a payment entered while they were
    // open is taken into account.
    co_return !PayListRules::refusesWhenCovered(unpaidAmount());
}

// Handles one tap on a payment method: the shared checks, then the member's balance, then the
// member price rule, and at last the flow of the method itself. Every early return ends the tap
// with nothing sent.
QCoro::Task<> AfterAccountCashierLogic::toPay(PayTypeInfo method)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // The test and the guard below have no co_await between them, so a second tap cannot slip in
    // before the flag is up.
    if (_payFlowRunning) {
        payLog(QStringLiteral("正餐toPay: 支付流程进行中，忽略本次点击 paymentType=") + method.paymentType.value_or(QString()));
        co_return;
    }
    // Held until this coroutine ends, through the checks, the questions and the awaited method
    // flow. While the cash dialog is open, for example, another tap is only logged.
    FlagGuard running(_payFlowRunning, this);
    const QString type = method.paymentType.value_or(QString());
    const bool passed = co_await _passesPayChecks(method);
    if (!self || !passed)
        co_return;
    // 6. The member's balance.
    memberBalance = memberInfo ? memberInfo->balanceSum.value_or(0) : 0;
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();

    // 7. Member balance.
    if (type == PaymentType::memberBalance) {
        if (!memberInfo) {
            // Login takes the place of the payment: this tap ends here and does not go on to pay
            // once a member has logged in.
            loginMember();
            co_return;
        }
        const QString memberId = memberInfo->memberId.value_or(QString());
        // The balance is asked from the server so that the zero test below does not rest on the
        // figure kept since login. If the request fails, the kept figure is used.
        NetResult<DetailMemberEntity> reply = co_await MemberApi::instance().queryMember(memberId);
        if (!self)
            co_return;
        if (reply && reply->has_value() && (*reply)->data) {
            // The balance is held in three places: memberBalance, memberInfo and the member
            // controller's entry for the table. All three are set together so that they agree.
            memberBalance = (*reply)->data->balanceSum.value_or(0);
            // Tested again because the member may have been logged out while the request was under
            // way.
            if (memberInfo)
                memberInfo->balanceSum = (*reply)->data->balanceSum;
            if (memberLogic())
                memberLogic()->updateMemberBalanceSum(tableId, memberBalance);
        }
        // A missing balance counts as 0 and leads to the recharge offer as well.
        if (!memberInfo || memberInfo->balanceSum.value_or(0) == 0) {
            // The id is copied for the button's action, which captures only values. It therefore
            // needs neither the controller nor memberInfo to exist still when it is pressed.
            const QString rechargeMember = memberInfo ? memberInfo->memberId.value_or(QString()) : QString();
            DialogAction recharge = [rechargeMember, tableId](const DialogHandle &alert) {
                // The alert goes first, so that the recharge dialog does not open on top of it.
                alert.close();
                MemberDialogs::RechargeInputs inputs;
                inputs.memberId = rechargeMember;
                inputs.tableId = tableId;
                inputs.isBackOffice = false;
                DialogUtils::present(MemberDialogs::memberRecharge, inputs);
            };
            co_await DialogUtils::showCustomAlertDialog(Messages::text("insufficientBalanceWouldYouLikeToRecharge"),
                                                        QStringLiteral("assets/images/balance_Insufficient_icon.png"),
                                                        std::move(recharge), Messages::text("vip_recharge"),
                                                        Messages::text("memberPayment"));
            // The tap ends here whether or not a recharge was chosen; paying takes a new tap,
            // which reads the balance again.
            co_return;
        }
    }
    // 8. The member price rule.
    const bool ruleTwo = MemberConfigNotifier::memberConfigProvider().memberDiscountRule() == MemberDiscountRule::fullPayment;
    std::optional<QString> useMemberFlag;
    if (memberLogic())
        useMemberFlag = memberLogic()->getDetailMemberEntityByTableId(tableId).useMemberFlag;
    bool hasMemberPay = false;
    // Only settled balance payments count; a pending or failed one does not bind the order to
    // member payments.
    for (const PayRowsInfo &row : payList)
        hasMemberPay = hasMemberPay || (row.payType == PayTypeCode::memberBalance && row.payStatus == PayStatus::paid);
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    LogWork::writeLog(QStringLiteral("toPay会员价校验: rule=") + (ruleTwo ? yes : no)
                          + QStringLiteral(", paymentType=") + (method.paymentType ? type : QStringLiteral("null"))
                          + QStringLiteral(", vip=3, useMemberFlag=") + useMemberFlag.value_or(QStringLiteral("null"))
                          + QStringLiteral(", hasMemberPay=") + (hasMemberPay ? yes : no)
                          + QStringLiteral(", tableId=") + (table && table->tableId ? tableId : QStringLiteral("null")),
                      LogErrorType::logic);
    // 9. Member prices need member payments: they are switched off first.
    if (ruleTwo && type != PaymentType::memberBalance && (useMemberFlag == Flag::yes || hasMemberPay)) {
        // For example, under this rule a tap on cash while member prices are on brings up the
        // question. A tap on member balance never does, and neither does an order with no member
        // prices and no paid balance row.
        DialogAlertOptions options;
        options.title = Messages::text("memberPayment");
        options.positiveDes = Messages::text("queRen");
        options.negativeDes = Messages::text("cancel");
        const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(
            Messages::text("memberDiscountNotSatisfiedToast"), [](const DialogHandle &h) { h.close(true); }, options);
        // Cancelling and closing the dialog are treated alike: member prices stay and nothing is
        // paid.
        if (!self || !answer || answer->toBool() != true)
            co_return;
        // Awaited before the method's flow starts, because the payment dialogs take their amounts
        // at the moment they are opened.
        co_await userVipBenefits(false);
        if (!self)
            co_return;
    }
    // 10.
    co_await selectPaymentMethod(method);
}

QCoro::Task<> AfterAccountCashierLogic::selectPaymentMethod(PayTypeInfo method)
{
    // Coupons are recognised by a test, not by one fixed type, as several types may count as
    // coupons. A type that matches no branch only shows a toast and sends nothing.
    const QString type = method.paymentType.value_or(QString());
    if (type == PaymentType::cash)
        co_await crashPay(method);
    else if (type == PaymentType::scan)
        co_await scanPay(method);
    else if (type == PaymentType::memberBalance)
        co_await memberPay(method);
    else if (payUtils().isCouponPay(type))
        co_await voucherVerificationPay(method);
    else if (type == PaymentType::onAccount)
        co_await onAccountPay(method);
    else if (type == PaymentType::cardTerminal)
        co_await EMSPay(method);
    else
        toastCenter("nonCurrentVersionPaymentToast");
}

// --- the method flows ----------------------------------------------------------------------------------

// The cash and EMS flows: the typed amount is sent on the method's channel; closing the dialog or
// typing 0 sends nothing.
QCoro::Task<> AfterAccountCashierLogic::crashPay(PayTypeInfo method)
{
    co_await typedAmountPay(std::move(method), CashierType::cash, PayType::cash);
}

QCoro::Task<> AfterAccountCashierLogic::EMSPay(PayTypeInfo method)
{
    const std::optional<qint64> amount = co_await typedAmountPay(std::move(method), CashierType::ems, PayType::ems);
    // The card terminal takes the amount once the payment is recorded (a no-op in this edition).
    if (amount)
        co_await quenviUtils().startPay(QString::number(*amount));
}

QCoro::Task<std::optional<qint64>> AfterAccountCashierLogic::typedAmountPay(PayTypeInfo method, CashierType channel,
                                                                            PayType kind)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // Total and remaining amount both follow the split flag, so on a split order the dialog works
    // with the shown bill and not with the whole order.
    PayOrderCrashInputs inputs = PayOrderCrashInputs::forMethod(method, getTotalMoney(), remainMoneyOffered());
    inputs.isAaPay = aaPayBillFlag();
    const std::optional<qint64> amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    if (!self || !amount || *amount == 0)
        co_return std::nullopt;
    PayOptions options;
    options.payType = kind;
    // Every attempt gets a new request id. The pending-payment book, the result query and the
    // duplicate test in _dealPayResult all recognise the payment by it, so an id must not be used
    // for a second payment.
    co_await postOrderPay(channel, *amount, method, CommonUtils::requestPayId(), options);
    co_return amount;
}

QCoro::Task<> AfterAccountCashierLogic::scanPay(PayTypeInfo method)
{
    co_await scannerPay(method, remainMoneyOffered());
}

QCoro::Task<> AfterAccountCashierLogic::scannerPay(PayTypeInfo method, qint64 amount)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // The amount to charge and the amount left are separate inputs; scanPay passes the same figure
    // for both.
    PayDialogs::ScanInputs inputs;
    inputs.amount = amount;
    inputs.remainMoney = remainMoneyOffered();
    inputs.orderRealAmt = getTotalMoney();
    const std::optional<ScanResult> answer = co_await DialogUtils::open(PayDialogs::scanPay, std::move(inputs));
    // Closed by the cashier (Esc, its close mark): no scan was made, so none failed.
    if (!self || !answer)
        co_return;
    co_await doAfterScannerPay(answer, method);
}

QCoro::Task<> AfterAccountCashierLogic::doAfterScannerPay(std::optional<ScanResult> result, PayTypeInfo method)
{
    // A code made only of blanks counts as a failed scan. A dialog closed without scanning does
    // not get this far, as scannerPay sorts it out.
    if (!result || result->payCode.trimmed().isEmpty()) {
        AppToast::showToast(Messages::text("vip_scanFailedToast"));
        co_return;
    }
    co_await scanCodePayTask(result->payCode, result->payMoney, method);
}

void AfterAccountCashierLogic::scanCodePay(const QString &code, qint64 amount, const PayTypeInfo &method)
{
    // Returns at once while the task runs on. The task takes its arguments by value, so the
    // references handed in here need not outlive the call.
    scanCodePayTask(code, amount, method);
}

QCoro::Task<> AfterAccountCashierLogic::_blindScanPay(QString code, PayTypeInfo method)
{
    // A scanned payment code pays what is left with the first scan method, after the same checks
    // as a tap on that method.
    QPointer<AfterAccountCashierLogic> self(this);
    // The flag is the one toPay uses, so a scanned code and a tapped method cannot run their
    // checks side by side.
    if (_payFlowRunning) {
        payLog(QStringLiteral("正餐扫码枪付款码: 支付流程进行中，忽略本次扫码"));
        co_return;
    }
    FlagGuard running(_payFlowRunning, this);
    // On a split order the code pays the current bill, refused as a tap on its tile would be.
    if (aaPayBillFlag() && _splitPayRefused())
        co_return;
    const bool passed = co_await _passesPayChecks(method);
    if (!self || !passed)
        co_return;
    // The amount is read after the checks, so it is what is left at that moment. scanCodePay does
    // not wait, so the running flag drops soon after; from there _isScanPaying keeps a second scan
    // out.
    scanCodePay(code, remainMoneyOffered(), method);
}

QCoro::Task<> AfterAccountCashierLogic::scanCodePayTask(QString code, qint64 amount, PayTypeInfo method)
{
    if (_isScanPaying) {
        payLog(QStringLiteral("正餐扫码支付在途，忽略本次发起"));
        co_return;
    }
    // Given no owner, since the flag is static: it must be cleared even if the page has closed
    // during the payment.
    FlagGuard sending(_isScanPaying);
    // No pay kind is set for a scan. The kind used later for the pay list and the voice is the one
    // in the server's answer.
    PayOptions options;
    options.payCode = code;
    // The code is not kept beyond the request.
    code.clear();
    co_await postOrderPay(CashierType::scan, amount, method, CommonUtils::requestPayId(), std::move(options));
}

// Opens the member's payment dialog and sends nothing itself. The member is looked up by table in
// the member controller and not taken from memberInfo.
QCoro::Task<> AfterAccountCashierLogic::memberPay(PayTypeInfo method)
{
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();
    std::optional<DetailInquiryEntity> detail;
    if (memberLogic())
        detail = memberLogic()->getMemberEntityByTableId(std::optional<QString>(tableId));
    if (!detail || !detail->info()) {
        // The member controller knows no member for this table, so the copy kept here is dropped
        // too before login is offered; otherwise the page would go on showing a member the table
        // does not have.
        memberInfo.reset();
        Q_EMIT updated();
        loginMember();
        co_return;
    }
    // The dialog gets the table's member with its table.
    MemberDetailPayState::Opening opening = MemberDetailPayState::openingFor(*detail);
    opening.tableId = tableId;
    opening.autoFinishOrder = method.autoFinishOrder.value_or(false);
    MemberDetailPayState::show(std::move(opening));
}

// Picks the payment row out of a reply. A body that is no object, a missing payResponse and a row
// that cannot be parsed all give nothing, which postOrderPay then handles as a failed payment.
std::optional<PayRowsInfo> AfterAccountCashierLogic::_payResponseOf(const entity::Json &reply)
{
    if (!reply.is_object())
        return std::nullopt;
    const auto it = reply.find("payResponse");
    if (it == reply.end() || !it->is_object())
        return std::nullopt;
    if (auto row = PayRowsInfo::fromJson(*it))
        return std::move(*row);
    return std::nullopt;
}

// The checks for spending a member's balance or points: an open shift, then the password if the
// member has set one. Without a set password no dialog is shown.
QCoro::Task<bool> AfterAccountCashierLogic::_memberPaymentAllowed()
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self || !shiftOpen)
        co_return false;
    if (!memberInfo || memberInfo->isSetPwd != Flag::yes)
        co_return true;
    MemberDialogs::PasswordInputs inputs;
    inputs.memberId = memberInfo->memberId.value_or(QString());
    const std::optional<bool> verified = co_await DialogUtils::open(MemberDialogs::memberPassword, std::move(inputs));
    // Closing the password dialog leaves no answer and counts as not verified.
    co_return self && verified == true;
}

QCoro::Task<> AfterAccountCashierLogic::memberPayRequestTask(std::optional<qint64> amount, PayTypeInfo method,
                                                              bool isSkip)
{
    QPointer<AfterAccountCashierLogic> self(this);
    if (!amount)
        co_return;
    // isSkip is set by postOrderPay when the balance part follows a paid points part. Shift and
    // password were checked before the points were sent, so the member is not asked a second time.
    if (!isSkip) {
        const bool allowed = co_await _memberPaymentAllowed();
        if (!self || !allowed)
            co_return;
    }
    PayOptions options;
    options.payType = PayType::member;
    co_await postOrderPay(CashierType::member, *amount, method, CommonUtils::requestPayId(), options);
}

// Pays with points and, if amount is not 0, with balance after them. With scoreToAmt 2000 and
// amount 3000, postOrderPay first sends 2000 as the points payment; once that is paid it sends
// 3000 through memberPayRequestTask.
QCoro::Task<> AfterAccountCashierLogic::memberJifenPayRequestTask(qint64 amount, PayTypeInfo method, qint64 scoreToAmt,
                                                                   qint64 useScore)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool allowed = co_await _memberPaymentAllowed();
    if (!self || !allowed)
        co_return;
    PayOptions options;
    options.payType = PayType::jifen;
    options.useScore = useScore;
    options.scoreToAmt = scoreToAmt;
    co_await postOrderPay(CashierType::member, amount, method, CommonUtils::requestPayId(), options);
}

QCoro::Task<> AfterAccountCashierLogic::onAccountPay(PayTypeInfo method)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // An order that already has an on-account payment takes no second one; the cashier is told
    // before any dialog opens.
    if (hasCreditPay) {
        toastCenter("credit_creditHasPayTips");
        co_return;
    }
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();
    // The choice brings back the amount together with the creditor and the token, so the amount
    // sent can differ from the unpaid amount offered here.
    const std::optional<AfterAccountOnAccount::Choice> choice =
        co_await AfterAccountOnAccount::current().choose(method, unpaidAmount(), tableId);
    if (!self || !choice)
        co_return;
    PayOptions options;
    options.payType = PayType::onAccount;
    options.creditUserId = choice->creditUserId;
    options.token = choice->token;
    co_await postOrderPay(CashierType::onAccount, choice->amount, method, CommonUtils::requestPayId(), options);
}

QCoro::Task<> AfterAccountCashierLogic::voucherVerificationPay(PayTypeInfo method)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::optional<QString> code = co_await voucher_scan_out::scanVoucherCode();
    // Closed by the cashier (Esc, its close mark): no code was handed over, so no scan failed.
    if (!self || !code)
        co_return;
    // The check runs on by itself: the tap is over once the code is handed on.
    voucherVerification(method, code);
}

// --- sending a payment ---------------------------------------------------------------------------------

void AfterAccountCashierLogic::_closeScanPayDialog()
{
    // Closes whatever dialog is on top, without looking at which one it is. Callers must therefore
    // run it before they open another dialog; when the top entry is a page, nothing happens.
    AppNavigator &navigator = AppNavigator::instance();
    const QList<NavEntry> &stack = navigator.stack();
    if (!stack.isEmpty() && stack.last().dialog)
        navigator.closeDialog(stack.last().id);
}

// Sends one payment and follows it to its outcome: build the request, make sure no earlier payment
// is unresolved, open the wait dialog for a scan, note the payment in the book, send it, then act
// on the answer. The result is the orderPayId while the payment is still waiting; a paid, failed,
// refused or unsent payment gives nothing.
QCoro::Task<std::optional<QString>> AfterAccountCashierLogic::postOrderPay(CashierType channel, qint64 amount,
                                                                           PayTypeInfo method, QString requestPayId,
                                                                           PayOptions options)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // Asked again although the checks did so before, because a reading of the bill may have begun
    // or failed while the cashier was in a dialog.
    if (refusesPayment()) {
        payLog(QStringLiteral("正餐postOrderPay: 账单未读到, 不发起支付"));
        co_return std::nullopt;
    }
    AfterAccountShoppingTrolleyLogic *cart = _trolley();
    const std::shared_ptr<TableInfo> table = cart->table();
    const QString busiOrderId = table ? table->busiOrderId.value_or(QString()) : QString();
    const QString tableId = table ? table->tableId.value_or(QString()) : QString();
    const bool scan = channel == CashierType::scan;

    // 1. The split bill paid now.
    std::optional<QString> billId;
    // Without a shown split bill the id stays empty and the payment is for the order as a whole.
    if (aaPayBillFlag())
        if (const BillData *bill = AaPayProviders::instance().shownBill())
            billId = bill->billId;
    // 2. The request.
    RequestPostOrderPay request = RequestPostOrderPay::forLogin();
    request.busiOrderId = busiOrderId;
    request.cashierType = channelCode(channel);
    if (options.payType)
        request.payType = payKindCode(*options.payType);
    request.authCode = options.payCode;
    // A points payment sends what the points are worth. The amount argument is then the balance
    // part that follows and must not go out with this request.
    request.amount = options.scoreToAmt ? *options.scoreToAmt : amount;
    request.paymentName = method.paymentName;
    request.paymentNameId = method.id;
    request.requestPayId = requestPayId;
    if (memberInfo) {
        // The phone number names the member; the member id stands in when the number is missing or
        // empty.
        request.tel = memberInfo->tel && !memberInfo->tel->isEmpty() ? memberInfo->tel : memberInfo->memberId;
        request.countryDialCode = memberInfo->countryDialCode;
    }
    request.totalAmount = totalAmount;
    if (isRegistered())
        request.couponEntity = selectCouponEntity;
    request.billId = billId;
    request.couponCode = options.couponCode;
    request.couponCodeList = options.couponCodeList;
    request.couponInfo = options.couponInfo;
    request.couponNum = options.couponNum;
    request.couponType = options.couponType;
    request.originPrice = options.originPrice;
    request.itemIdList = options.itemIdList;
    request.creditUserId = options.creditUserId;
    request.token = options.token;
    request.score = options.useScore;
    // The body is made before the waits below, so it carries the bill and the coupon as they are
    // now. Of the request object only payType is read later, to decide about the cash drawer.
    QString body = requestPostOrderPayToJson(request);
    // The payment code and the token leave with the request and are not kept.
    request.authCode.reset();
    request.token.reset();
    options.payCode.reset();
    options.token.reset();

    // A payment of this order whose outcome is unknown may have gone through: no other one is
    // sent until it is known.
    const bool goOn = co_await UnresolvedPayment::confirmNewPayment(busiOrderId);
    if (!self || !goOn)
        co_return std::nullopt;

    // 3. The checkouts' scan-pay wait dialog, opened before sending. Its steps below run on their
    // own, so the dialog is not waited for; the query and the cancel answer at once, and the
    // dialog learns their outcome from the wait-dialog events.
    bool waitDialog2 = false;
    if (scan && ScanPayWaitDialog::isAvailable()) {
        ScanPayWaitDialog::QueryCallback query = [self, requestPayId](PayRowsInfo row) -> QCoro::Task<bool> {
            // The inner lambda captures nothing and gets everything as arguments. A coroutine
            // copies its arguments into its own frame, whereas captures would vanish with the
            // lambda object while the query is still suspended.
            auto run = [](QPointer<AfterAccountCashierLogic> logic, PayRowsInfo pending,
                          QString requestId) -> QCoro::Task<> {
                // orderPayId is empty when the payment's own reply never arrived; the request id
                // then still identifies it.
                NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().queryPayResult(
                    pending.busiOrderId.value_or(QString()), pending.orderPayId.value_or(QString()), requestId);
                if (!logic)
                    co_return;
                // A question whose answer was lost says nothing of the payment: the dialog asks again.
                if (!reply && UnresolvedPayment::replyLost(reply.error()))
                    co_return;
                // Here the server did answer, with an error, so waiting ends: the dialog closes
                // before the failure message opens on top.
                if (!reply) {
                    logic->_closeScanPayDialog();
                    showPayFailed(QString());
                    co_return;
                }
                const std::optional<PayRowsInfo> answered =
                    reply->has_value() ? _payResponseOf(**reply) : std::nullopt;
                // A payment whose own reply was lost is known only by its request id: the
                // server's answer names it.
                if (pending.requestPayId.value_or(QString()).isEmpty())
                    pending.requestPayId = requestId;
                if (answered) {
                    // Only gaps are filled in, so ids the dialog already holds stay as they are.
                    // The amount is different: the server's figure replaces the kept one whenever
                    // it is given.
                    if (!pending.payId)
                        pending.payId = answered->payId;
                    if (!pending.orderPayId)
                        pending.orderPayId = answered->orderPayId;
                    if (!pending.payType)
                        pending.payType = answered->payType;
                    if (!pending.paymentNameId)
                        pending.paymentNameId = answered->paymentNameId;
                    if (answered->amount)
                        pending.amount = answered->amount;
                    // The dialog's row takes the ids: its next questions and its cancel name them.
                    UnresolvedPayment::learned(pending);
                }
                // Without a payment row in the answer the status is passed on as an empty string.
                logic->_dealPayResult(pending, answered ? answered->payStatus.value_or(QString()) : QString());
            };
            run(self, std::move(row), requestPayId);
            co_return false;
        };
        ScanPayWaitDialog::CancelCallback cancel = [self](PayRowsInfo row) -> QCoro::Task<> {
            // Built like the query above: no captures, so that the task can outlive the callback
            // that started it.
            auto run = [](QPointer<AfterAccountCashierLogic> logic, PayRowsInfo pending) -> QCoro::Task<> {
                // Tested before the cashier is asked, so no confirmation appears for a payment
                // that cannot be cancelled at this point.
                if (!UnresolvedPayment::mayCancel(pending.orderPayId, pending.requestPayId.value_or(QString())))
                    co_return;
                const std::optional<bool> yes =
                    co_await DialogUtils::showCancelScanPayAlertDialog(Messages::text("scan_pay_tips1"));
                if (!logic || yes != true)
                    co_return;
                // With the question answered, the wait dialog is on top again. It has to close
                // before the revocation, which can bring up dialogs of its own.
                logic->_closeScanPayDialog();
                // False because a waiting payment was never added to paidAmount; subtracting it
                // would make the order look less paid than it is.
                co_await logic->revokePostOrderPay(pending, false);
            };
            run(self, std::move(row));
            co_return;
        };
        ScanPayWaitDialog::show(std::move(cancel), std::move(query));
        waitDialog2 = true;
    }

    // 4. Send, with the payment kept until its answer is known.
    PendingPayment pending = PendingPaymentBook::payment(PendingPayment::Road::dineIn, busiOrderId, requestPayId, amount,
                                                         method.paymentName.value_or(QString()));
    pending.tableName = table ? table->codeDesc.value_or(QString()) : QString();
    // Read before sending, while the list does not yet hold this payment.
    pending.firstPayment = payList.isEmpty();
    // Awaited so that the payment is on the book before the request leaves. If no answer ever
    // comes, there is still a record to ask about.
    co_await PendingPaymentBook::keep(pending);
    if (!self)
        co_return std::nullopt;
    NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().postOrderPay(std::move(body), !scan);
    body.clear();
    {
        // The book is told the outcome before self is tested: the payment must be settled there
        // even when the page has closed in the meantime.
        std::optional<QString> answeredStatus;
        if (reply && reply->has_value())
            if (const std::optional<PayRowsInfo> answer = _payResponseOf(**reply))
                answeredStatus = answer->payStatus;
        const std::optional<ErrorEntity> answeredError = paymentReplyError(reply);
        co_await PendingPaymentBook::answered(requestPayId, answeredError, answeredStatus);
    }
    if (!self)
        co_return std::nullopt;

    if (reply) {
        const std::optional<PayRowsInfo> row = reply->has_value() ? _payResponseOf(**reply) : std::nullopt;
        const std::optional<QString> status = row ? row->payStatus : std::nullopt;
        // 5. The answer, by pay status.
        if (!status) {
            // Handled first because the comparisons below dereference the status.
            payLog(QStringLiteral("正餐postOrderPay: payStatus 为空，按失败处理（防弹窗孤儿化）"));
            if (options.isCloseDialog)
                _closeScanPayDialog();
            showPayFailed(QString());
            co_return std::nullopt;
        }
        // The payment is accepted but not settled, so neither payList nor paidAmount changes yet;
        // that happens when a later query reports it as paid.
        if (*status == PayStatus::waitingPay || *status == PayStatus::waitingConfirm) {
            if (!scan) {
                // The card terminal gets no wait dialog, since EMSPay carries on with the terminal
                // as soon as this returns.
                if (method.paymentType != PaymentType::cardTerminal)
                    openAfterWaitDialog(busiOrderId, method.paymentName.value_or(QString()), requestPayId,
                                        row->orderPayId, row->amount);
                co_return row->orderPayId;
            }
            // This row travels to the wait dialog and comes back through the query and cancel
            // callbacks, so it needs the ids they send. The request id is the local one, which
            // _dealPayResult compares to spot a repeated result.
            PayRowsInfo pending;
            pending.paymentName = row->paymentName ? row->paymentName : method.paymentName;
            pending.payId = row->payId;
            pending.paymentNameId = row->paymentNameId;
            pending.payType = row->payType;
            pending.orderPayId = row->orderPayId;
            pending.busiOrderId = row->busiOrderId;
            pending.requestPayId = requestPayId;
            // The requested amount stands in when the answer names none.
            pending.amount = row->amount ? *row->amount : amount;
            if (waitDialog2) {
                WaitScanPayDialogEvent event;
                event.status = WaitScanPayDialogEvent::Status::waiting;
                event.row = std::make_shared<const PayRowsInfo>(pending);
                EventBusUtil::fire(std::move(event));
            } else {
                // Without the scan-pay wait dialog the dine-in wait dialog follows the payment.
                openAfterWaitDialog(pending.busiOrderId.value_or(busiOrderId), pending.paymentName.value_or(QString()),
                                    requestPayId, pending.orderPayId, pending.amount);
            }
            co_return row->orderPayId;
        }
        if (*status == PayStatus::paid) {
            // Closed before addPayListTask, whose reloads may put a loading dialog on top that
            // would then be closed in place of this one.
            if (options.isCloseDialog)
                _closeScanPayDialog();
            if (channel == CashierType::member && options.payType == PayType::member) {
                std::optional<qint64> balance;
                if (memberInfo && memberInfo->balanceSum) {
                    // The kept balance is lowered without asking the server: 5000 less a payment
                    // of 3000 leaves 2000, which then goes to memberBalance and to the table's
                    // member. Points payments do not come here, as their kind is jifen.
                    memberInfo->balanceSum = *memberInfo->balanceSum - amount;
                    balance = memberInfo->balanceSum;
                    memberBalance = *balance;
                }
                if (memberLogic() && balance)
                    memberLogic()->updateMemberBalanceSum(tableId, *balance);
            }
            // Both are needed: a cash payment and a method set to open the drawer.
            if (request.payType == PayTypeCode::cash && method.cashBoxOpen == Flag::yes) {
                co_await PrinterManager::instance().openDrawer();
                if (!self)
                    co_return std::nullopt;
            }
            // True when a balance part is still to be paid after the points. The bill is then not
            // read again after the first part, because the second payment does that when it ends.
            const bool pointsThenBalance = options.scoreToAmt && amount >= 1;
            // Set before the next wait, so that a query reporting the same payment as paid during
            // the reload is recognised as a repeat.
            _lastPaidRequestPayId = requestPayId;
            const PayRowsInfo paid = *row;
            co_await addPayListTask(paid, !pointsThenBalance);
            if (!self)
                co_return std::nullopt;
            voicePayPlay(paid.amount, paid.payType, paid.paymentNameId);
            // The balance part is a payment of its own with a new request id. It starts only now
            // that the points part is paid, so a failed points payment never leads to a balance
            // charge.
            if (pointsThenBalance)
                co_await memberPayRequestTask(amount, method, true);
            co_return std::nullopt;
        }
        if (isFailedStatus(*status)) {
            if (options.isCloseDialog)
                _closeScanPayDialog();
            showPayFailed(QString());
        }
        co_return std::nullopt;
    }

    // 6. An error.
    const ErrorEntity error = reply.error();
    const QString retMsg = error.retMsg;
    // A refusal is a definite answer and is never treated as a lost reply, so it cannot end up
    // being followed as an open payment.
    const bool lost = error.retCode != ReplyCode::paymentRefused && UnresolvedPayment::replyLost(error);
    // The scan-pay wait dialog is the dialog on top: it stays to follow a payment whose reply was
    // lost. Any other dialog on top (the keypad's loading) goes.
    if (options.isCloseDialog && !(lost && waitDialog2))
        _closeScanPayDialog();
    if (error.retCode == ReplyCode::paymentRefused) {
        showPayFailed(retMsg, true);
        co_return std::nullopt;
    }
    if (lost) {
        // The payment may have gone through: it is asked about by its request id until its
        // outcome is known.
        UnresolvedPayment::follow({.model = BusinessModel::afterPay,
                                   .scanDialogOpen = waitDialog2,
                                   .amount = amount,
                                   .busiOrderId = busiOrderId,
                                   .paymentName = method.paymentName.value_or(QString()),
                                   .requestPayId = requestPayId,
                                   .reason = retMsg});
        co_return std::nullopt;
    }
    showPayFailed(retMsg);
    co_return std::nullopt;
}

// Acts on the outcome a query brought back. A status that is neither paid nor failed changes
// nothing and leaves the wait dialog open.
void AfterAccountCashierLogic::_dealPayResult(const PayRowsInfo &row, const QString &payStatus)
{
    if (payStatus == PayStatus::paid) {
        const QString requestId = row.requestPayId.value_or(QString());
        // An empty request id cannot identify a payment, so such a result is never dropped as a
        // repeat here; addPayListTask still compares the payId.
        if (!requestId.isEmpty() && requestId == _lastPaidRequestPayId) {
            payLog(QStringLiteral("正餐_dealPayResult: requestPayId=") + requestId + QStringLiteral(" 已处理，抛弃重复结果"));
            return;
        }
        _lastPaidRequestPayId = requestId;
        // Closed first: the pay list's reload puts its loading dialog on top, and closing the top
        // dialog after it would leave the wait dialog standing over a paid bill.
        UnresolvedPayment::settled(requestId, true);
        _closeScanPayDialog();
        // Not awaited, so the announcement below does not have to wait for the reloads.
        addPayListTask(row.copyWith(QStringLiteral("2")), true);
        voicePayPlay(row.amount, row.payType, row.paymentNameId);
        return;
    }
    if (isFailedStatus(payStatus)) {
        // The payment has its outcome: it is no longer kept as unresolved.
        UnresolvedPayment::settled(row.requestPayId.value_or(QString()), false);
        _closeScanPayDialog();
        showPayFailed(QString());
    }
}

// --- the pay list --------------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::addPayListTask(PayRowsInfo row, bool needPreOrderInfo)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const QString payId = row.payId.value_or(QString());
    // A payment already in the list is ignored, so its amount is not added to paidAmount twice. A
    // row without a payId cannot be compared and is added as it is.
    if (!payId.isEmpty()) {
        for (const PayRowsInfo &existing : payList)
            if (existing.payId == payId) {
                payLog(QStringLiteral("正餐addPayList: 支付已存在，忽略重复添加 payId=") + payId);
                co_return;
            }
    }
    const QString autoPay = LocalRepository::instance().readAutoPay();
    // The row and its amount are entered locally before any request, so the page shows the payment
    // at once and the unpaid amount tested below already counts it.
    payList.append(row);
    paidAmount += row.amount.value_or(0);
    Q_EMIT updated();
    // With nothing left to pay and automatic finishing on, the order is finished straight away and
    // the reloads below are skipped.
    if (unpaidAmount() == 0 && autoPay == Flag::yes) {
        co_await _autoFinish();
        co_return;
    }
    // Off for the points part of a combined payment, where the balance payment that follows reads
    // the bill.
    if (needPreOrderInfo) {
        co_await preOrderInfo();
        if (!self)
            co_return;
    }
    co_await loadPayList();
    if (!self)
        co_return;
    // Comes last so that the customer's display shows the sum after the reloads.
    remainMoneyShowToDigitalDisplay();
}

void AfterAccountCashierLogic::setPayListByIndex(int index, const PayRowsInfo &row)
{
    Q_UNUSED(index)
    queryPayList();
    paidAmount += row.amount.value_or(0);
    Q_EMIT updated();
}

void AfterAccountCashierLogic::removePayListByIndex(int index)
{
    Q_UNUSED(index)
    queryPayList();
    Q_EMIT updated();
}

QCoro::Task<> AfterAccountCashierLogic::revokePostOrderPay(PayRowsInfo row, bool isReduce)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!self || !shiftOpen)
        co_return;
    // The shift is checked before this request because a revocation cannot be taken back from
    // here.
    NetResult<entity::Json> revoked = co_await DineInCheckoutApi::instance().revokePostOrderPay(row.orderPayId);
    if (!self)
        co_return;
    // The bill is read again after a failed revocation too, so the page shows what the server
    // holds and not what was hoped for.
    co_await preOrderInfo();
    if (!self)
        co_return;
    // The row goes only when the server confirmed with a body; an error or an empty reply leaves
    // the list alone.
    if (revoked && revoked->has_value())
        removePayList(row, isReduce);
}

void AfterAccountCashierLogic::removePayList(const PayRowsInfo &row, bool isReduce)
{
    queryPayList();
    // isReduce is false for a payment that never reached paidAmount, such as a scan cancelled
    // while it was waiting.
    if (isReduce)
        paidAmount -= row.amount.value_or(0);
    if (row.payType == PayTypeCode::memberBalance && memberLogic()) {
        const std::shared_ptr<TableInfo> table = _trolley()->table();
        // The revoked amount goes back onto the member's balance: 2000 kept plus 3000 revoked
        // gives the table's member 5000. A missing balance counts as 0.
        const qint64 balance = (memberInfo ? memberInfo->balanceSum.value_or(0) : 0) + row.amount.value_or(0);
        memberLogic()->updateMemberBalanceSum(table ? table->tableId : std::nullopt, balance);
    }
    remainMoneyShowToDigitalDisplay();
    Q_EMIT updated();
}

// Revokes the order's member payments one after another. True means none is left to revoke, which
// includes an order that had none; false means the member has to stay.
QCoro::Task<bool> AfterAccountCashierLogic::cancelJifenPay()
{
    QPointer<AfterAccountCashierLogic> self(this);
    // Walks a copy, because removePayList and the reloads can change payList while a request is
    // waited for. It goes from the end, so the last payment in the list is revoked first.
    const QList<PayRowsInfo> rows = payList;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const PayRowsInfo row = *it;
        if (!PaymentRevocation::isMemberPayment(row))
            continue;
        const bool shiftOpen = co_await CommonUtils::isOpenShift();
        if (!self)
            co_return false;
        // Without an open shift nothing can be revoked: the member stays.
        if (!shiftOpen)
            co_return false;
        NetResult<entity::Json> revoked = co_await DineInCheckoutApi::instance().revokePostOrderPay(row.orderPayId);
        if (!self)
            co_return false;
        // The first failure stops the walk. Payments revoked before it stay revoked, so the bill
        // is read again to show what is left.
        if (!revoked || !revoked->has_value()) {
            co_await preOrderInfo();
            co_return false;
        }
        removePayList(row);
    }
    // One reading after the whole walk is enough; an empty list changed nothing and needs none.
    if (!rows.isEmpty() && self)
        co_await preOrderInfo();
    co_return true;
}

// --- voice and price display ---------------------------------------------------------------------------

bool AfterAccountCashierLogic::isVoiceCanPlay(const std::optional<QString> &paymentNameId) const
{
    return PaymentVoice::isMethodAnnounced(paymentNameId);
}

void AfterAccountCashierLogic::voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                                            const std::optional<QString> &paymentNameId)
{
    // No kind means the payment is not announced. The kind has to stay empty for a missing amount,
    // because the amount is dereferenced below.
    const std::optional<VoicePlayPayType> kind = PaymentVoice::announcementOf(amount, payType, paymentNameId);
    if (!kind)
        return;
    VoicePlayHandle::startPayVoicePlay(*amount, *kind);
}

void AfterAccountCashierLogic::remainMoneyShowToDigitalDisplay()
{
    // Uses the sums of the whole order, on a split order too. A total of 10000 with 10500 paid
    // gives -500 and nothing is written, so the display keeps its last figure; exactly 0 is still
    // written.
    const qint64 due = totalAmount - paidAmount;
    if (due >= 0)
        order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(due));
}
