// The spine of the fast-food payment engine: the pay action, the order creation, cash, the
// payment request with its outcomes, the recording of a paid row and the finish of the order.

#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "pub/service/pending_payment_book.h"

#include "module/config/pay_type.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/advance_payment_home/logic/advance_bill_services.h"
#include "module/advance_payment_home/providers/advance_coupon_provider.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/quick_meal/checkout/quick_meal_person_select.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/network_repository.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/lost_reply_pay_failed.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QScopeGuard>

bool QuickMealCheckoutPayUtils::isFinishingOrder = false;
bool QuickMealCheckoutPayUtils::isCancellingPayment = false;
qint64 QuickMealCheckoutPayUtils::_lastFinishClickMs = 0;
QString QuickMealCheckoutPayUtils::_lastHandledRequestPayId;
bool QuickMealCheckoutPayUtils::_isBlindScanPaying = false;
bool QuickMealCheckoutPayUtils::_isScanCodePaying = false;
bool QuickMealCheckoutPayUtils::_isPayActionRunning = false;

namespace {

using Utils = QuickMealCheckoutPayUtils;

bool qpFilled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
bool qpIs(const std::optional<QString> &text, QLatin1StringView value) { return text && *text == value; }
void qpLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }
QuickMealCartState &qpCart() { return QuickMealCartState::instance(); }
QuickMealCheckoutState &qpCheckout() { return QuickMealCheckoutState::instance(); }

std::optional<QString> qpStaffId()
{
    const auto &staff = UserInfoManager::instance().commissionStaff;
    return staff ? staff->staffId : std::nullopt;
}
std::optional<QString> qpStaffName()
{
    const auto &staff = UserInfoManager::instance().commissionStaff;
    return staff ? staff->staffName : std::nullopt;
}

std::optional<StaffPermissionType> qpGateOf(const QString &kind)
{
    if (kind == PaymentType::cash || kind == PaymentType::scan)
        return StaffPermissionType::finishOrder;
    if (kind == PaymentType::onAccount)
        return StaffPermissionType::finishOrderDebtPending;
    if (PayTypeInfo::isVoucherKind(kind))
        return StaffPermissionType::finishOrderGroupPurchase;
    return std::nullopt;
}

QString qpGateTitle(StaffPermissionType type)
{
    switch (type) {
    case StaffPermissionType::finishOrderDebtPending: return Messages::text("account_authorization_finishOrderDebtPending");
    case StaffPermissionType::finishOrderGroupPurchase: return Messages::text("account_authorization_finishOrderGroupPurchase");
    default: return Messages::text("account_authorization_finishOrder");
    }
}

void qpPayFailed(const QString &reason)
{
    DialogArgs failed;
    failed.values = {{QStringLiteral("reason"), reason}};
    DialogUtils::showPayFailedDialog(failed);
}

void qpOpenWaitPayment(qint64 amount, const QString &orderId, const QString &name, const QString &requestPayId,
                       const std::optional<QString> &payId)
{
    DialogArgs wait;
    wait.values = {{QStringLiteral("amount"), amount}, {QStringLiteral("busiOrderId"), orderId},
                   {QStringLiteral("paymentName"), name}, {QStringLiteral("requestPayId"), requestPayId},
                   {QStringLiteral("isFromQuickMeal"), true}};
    if (payId)
        wait.values.insert(QStringLiteral("payId"), *payId);
    DialogUtils::showAdvanceWaitPaymentDialog(wait);
}

// The order id of the checkout or, without one, that of the last pay row that has one.
std::optional<QString> qpOrderId()
{
    std::optional<QString> id = qpCheckout().busiOrderId();
    if (qpFilled(id))
        return id;
    const QList<PayRowsInfo> &rows = qpCheckout().payList();
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (qpFilled(rows.at(i).busiOrderId))
            return rows.at(i).busiOrderId;
    return id;
}

// Reads the member again and replaces the current one, keeping its use-member flag.
QCoro::Task<> qpRefreshMember(QString memberId)
{
    const auto reply = co_await NetworkRepository::instance().queryMember(memberId);
    if (!reply || !*reply || !(*reply)->data)
        co_return;
    MemberInformationLogic *members = MemberInformationLogic::to();
    DetailInquiryEntity next = members->getDetailMemberEntity();
    next.entity = **reply;
    members->updateMemberEntitySum(next);
}

} // namespace

void QuickMealCheckoutPayUtils::resetFlags()
{
    isFinishingOrder = false;
    isCancellingPayment = false;
    _lastFinishClickMs = 0;
    _lastHandledRequestPayId.clear();
    _isBlindScanPaying = false;
    _isScanCodePaying = false;
    _isPayActionRunning = false;
}

void QuickMealCheckoutPayUtils::_closeTopDialog()
{
    AppNavigator &nav = AppNavigator::instance();
    if (!nav.stack().isEmpty() && nav.stack().last().dialog)
        nav.pop();
}

// ---- predicates ---------------------------------------------------------------------------------

bool QuickMealCheckoutPayUtils::onlyCouponPayInPayList()
{
    const QList<PayRowsInfo> &rows = qpCheckout().payList();
    if (rows.isEmpty())
        return false;
    for (const PayRowsInfo &r : rows)
        if (!qpIs(r.couponType, PayRowCouponType::couponVerification) || !qpFilled(r.verificationRecordId))
            return false;
    return true;
}

bool QuickMealCheckoutPayUtils::isFirstPayment()
{
    return (qpCheckout().payList().isEmpty() || onlyCouponPayInPayList()) && qpCheckout().depositPayList().isEmpty();
}

bool QuickMealCheckoutPayUtils::_isNonFinalState()
{
    for (const PayRowsInfo &r : qpCheckout().payList())
        if (!qpIs(r.status, PayStatus::paid))
            return true;
    return false;
}

bool QuickMealCheckoutPayUtils::_needsOrderShortCode()
{
    const QuickMealCartState &cart = qpCart();
    return qpCheckout().payList().isEmpty() && qpCheckout().depositPayList().isEmpty()
           && UserInfoManager::instance().cashierOrderWay != OrderWay::none && !qpFilled(cart.dishesCode())
           && !cart.tableInfo() && !qpCheckout().isSkip();
}

QCoro::Task<> QuickMealCheckoutPayUtils::_askOrderShortCode()
{
    if (!_needsOrderShortCode())
        co_return;
    DialogArgs args;
    args.values = {{QStringLiteral("isFromQuickMeal"), true}};
    co_await DialogUtils::showOrderShortCode(args);
}

// ---- money ----------------------------------------------------------------------------------------

qint64 QuickMealCheckoutPayUtils::getRemainMoney()
{
    _remainAmountShowToDigitalDisplay();
    const QuickMealCheckoutState &checkout = qpCheckout();
    return qpCart().orderRealAmt() - checkout.hasPayAmount() - checkout.depositTotalRemainAmount()
           - QuickMealCheckoutState::couponPayAmount();
}

void QuickMealCheckoutPayUtils::_remainAmountShowToDigitalDisplay()
{
    // Deposits are not taken off what the customer sees on the price display.
    const qint64 value = qpCart().orderRealAmt() - qpCheckout().hasPayAmount() - QuickMealCheckoutState::couponPayAmount();
    if (value > 0)
        order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(value));
}

bool QuickMealCheckoutPayUtils::_isVoiceCanPlay(const std::optional<QString> &paymentNameId)
{
    if (!qpFilled(paymentNameId))
        return true;
    if (const auto methods = CommonDataManager::instance().shopPaymentList())
        for (const auto &m : *methods)
            if (m && m->id == paymentNameId)
                return qpIs(m->source, PaymentMethodSource::system);
    return false;
}

void QuickMealCheckoutPayUtils::voicePayPlay(std::optional<qint64> amount, std::optional<QString> payType,
                                             std::optional<QString> paymentNameId)
{
    if (!amount || !qpFilled(payType) || !_isVoiceCanPlay(paymentNameId))
        return;
    std::optional<VoicePlayPayType> kind;
    if (*payType == PayTypeCode::cash)
        kind = VoicePlayPayType::cash;
    else if (*payType == PayTypeCode::weChat)
        kind = VoicePlayPayType::weChat;
    else if (*payType == PayTypeCode::aliPay)
        kind = VoicePlayPayType::alipay;
    else if (*payType == PayTypeCode::unionPay)
        kind = VoicePlayPayType::unionPay;
    else if (*payType == PayTypeCode::memberBalance)
        kind = VoicePlayPayType::membershipCard;
    if (!kind)
        return;
    if (SpManager::getBool(QStringLiteral("cashierPaymentVoicePlaySwitch"), true).value_or(true))
        AdvanceBillServices::current().startPayVoicePlay(*amount, *kind);
}

// ---- the pay action ---------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::toPay(PayTypeInfo method)
{
    if (_isPayActionRunning) {
        qpLog(QStringLiteral("直接点单toPay: 上一笔支付操作进行中，忽略本次点击 ") + method.paymentName.value_or(QString()));
        co_return;
    }
    _isPayActionRunning = true;
    const auto done = qScopeGuard([] { _isPayActionRunning = false; });
    const QString kind = method.paymentType.value_or(QString());
    if (const std::optional<StaffPermissionType> gate = qpGateOf(kind)) {
        const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(qpGateTitle(*gate), *gate);
        if (!allowed)
            co_return;
    }
    if (!co_await CommonUtils::isOpenShift())
        co_return;
    if (kind != PaymentType::memberBalance)
        co_await _askOrderShortCode();
    const qint64 remain = getRemainMoney();
    if (onlyCouponFirstGoods() && remain == 0) {
        co_await couponPay();
        co_return;
    }
    if (qpCheckout().payList().isEmpty() && qpCheckout().depositPayList().isEmpty()) {
        if (!co_await QuickMealOperationPanelUtils::goodsCalculate())
            co_return;
    }
    if (!qpCheckout().payList().isEmpty() && _isNonFinalState()) {
        AppToast::showToastCenter(Messages::text("nonFinalPaymentToast"));
        co_return;
    }
    if (remain <= 0) {
        AppToast::showToastCenter(Messages::text("paymentSufficientToast"));
        co_return;
    }
    MemberInformationLogic *members = MemberInformationLogic::to();
    const DetailInquiryEntity member = members->getDetailMemberEntity();
    if (kind == PaymentType::memberBalance) {
        if (!member.info()) {
            if (qpCheckout().payList().isEmpty() && qpCheckout().depositPayList().isEmpty()) {
                DialogArgs args;
                args.values = {{QStringLiteral("isFromQuickMeal"), true},
                               {QStringLiteral("autoFinishOrder"), method.autoFinishOrder.value_or(false)}};
                co_await DialogUtils::showMemberInquiryDialog(args);
            } else {
                AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
            }
            co_return;
        }
        const std::optional<QString> memberId = member.info()->memberId;
        const auto reply = co_await NetworkRepository::instance().queryMember(memberId.value_or(QString()));
        // The zero-balance test reads the member just refreshed: a balance topped up elsewhere
        // must not be refused, nor an emptied one let through.
        qint64 balance = member.info()->balanceSum.value_or(0);
        if (reply && *reply && (*reply)->data) {
            DetailInquiryEntity next = members->getDetailMemberEntity();
            next.entity = **reply;
            members->updateMemberEntitySum(next);
            balance = (*reply)->data->balanceSum.value_or(0);
        }
        if (balance == 0) {
            const QString id = memberId.value_or(QString());
            DialogAction recharge([id](const DialogHandle &alert) {
                alert.close();
                DialogArgs args;
                args.values = {{QStringLiteral("memberId"), id}, {QStringLiteral("isFromQuickMeal"), false}};
                DialogUtils::showMemberRechargeDialog(args);
            });
            co_await DialogUtils::showCustomAlertDialog(Messages::text("insufficientBalanceWouldYouLikeToRecharge"),
                                                        QStringLiteral("assets/images/balance_Insufficient_icon.png"),
                                                        recharge, Messages::text("vip_recharge"), Messages::text("memberPayment"));
            co_return;
        }
    } else if (MemberBenefitsLogic::to()->isMemberDiscountRuleSufficient()) {
        bool memberPaid = false;
        for (const PayRowsInfo &r : qpCheckout().payList())
            memberPaid = memberPaid || (qpIs(r.payType, PayTypeCode::memberBalance) && qpIs(r.payStatus, PayStatus::paid));
        if (qpIs(member.useMemberFlag, Flag::yes) || memberPaid) {
            DialogAlertOptions options;
            options.title = Messages::text("memberPayment");
            options.positiveDes = Messages::text("queRen");
            options.negativeDes = Messages::text("cancel");
            DialogAction confirm([](const DialogHandle &alert) { alert.close(true); });
            const auto answer = co_await DialogUtils::showAlertDialog(Messages::text("memberDiscountNotSatisfiedToast"), confirm,
                                                                      options);
            if (!answer || !answer->toBool())
                co_return;
            co_await userVipBenefits(false);
        }
    }
    co_await _selectPaymentMethod(std::move(method));
}

QCoro::Task<> QuickMealCheckoutPayUtils::_selectPaymentMethod(PayTypeInfo method)
{
    const QString kind = method.paymentType.value_or(QString());
    if (kind == PaymentType::cash)
        co_await _crashPay(std::move(method));
    else if (kind == PaymentType::scan)
        co_await _scanPay(std::move(method));
    else if (kind == PaymentType::memberBalance)
        co_await _memberPay(std::move(method));
    else if (PayTypeInfo::isVoucherKind(kind))
        co_await _voucherVerificationPay(std::move(method));
    else if (kind == PaymentType::onAccount)
        co_await onAccountPay(std::move(method));
    else if (kind == PaymentType::deposit)
        co_await _depositPay(std::move(method));
    else
        AppToast::showToastCenter(Messages::text("nonCurrentVersionPaymentToast"));
}

// ---- the order ------------------------------------------------------------------------------------

QCoro::Task<bool> QuickMealCheckoutPayUtils::submitOrder(std::optional<QString> commissionStaffId,
                                                         std::optional<QString> commissionStaffName, bool showLoading)
{
    const QuickMealCartState &cart = qpCart();
    RequestGoodsCalculate request = QuickMealOperationPanelUtils::buildCalculateRequest(0);
    request.seqId.reset();
    request.isUpdateInfo.reset();
    request.dishCode = cart.dishesCode();
    request.orderRealAmt = cart.orderRealAmt();
    request.serviceFee = cart.serviceFee();
    request.packageFee = cart.packageFee();
    request.orderAmt = cart.orderAmt();
    request.vipName = cart.vipName();
    request.commissionStaffId = std::move(commissionStaffId);
    request.commissionStaffName = std::move(commissionStaffName);
    const QString body = requestGoodsCalculateToJson(request);
    const auto reply = co_await NetworkRepository::instance().submitOrder(body, showLoading);
    if (reply) {
        const std::optional<QString> id = *reply ? (*reply)->detail : std::nullopt;
        if (!qpFilled(id)) {
            qpLog(QStringLiteral("直接点单submitOrder: 返回的订单号为空"));
            co_return false;
        }
        qpCheckout().setBusiOrderId(id);
        co_return true;
    }
    const ErrorEntity error = reply.error();
    static const QStringList refresh{"NEB0001", "NEB0002", "NEB0003", "NEB0004", "NEB0005"};
    if (refresh.contains(error.retCode))
        DialogUtils::showSubmitOrderAbnormalTipDialog(error.retMsg, true, true);
    else if (error.retCode == ReplyCode::orderRefusedSixth || error.retCode == ReplyCode::orderRefusedSeventh)
        DialogUtils::showSubmitOrderAbnormalTipDialog(error.retMsg, false, true);
    co_return false;
}

QCoro::Task<bool> QuickMealCheckoutPayUtils::_submitIfFirst(bool showLoading)
{
    if (!isFirstPayment())
        co_return true;
    co_return co_await submitOrder(qpStaffId(), qpStaffName(), showLoading);
}

// ---- cash -------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::_crashPay(PayTypeInfo method)
{
    const qint64 remain = getRemainMoney();
    std::optional<qint64> amount;
    if (method.id == CommonDataManager::instance().cashPayType().id || method.isExactCash()) {
        amount = remain;
    } else {
        DialogArgs args;
        args.values = {{QStringLiteral("title"), method.paymentName.value_or(QString())},
                       {QStringLiteral("orderAmount"), qpCart().orderRealAmt()},
                       {QStringLiteral("remainAmount"), remain},
                       {QStringLiteral("paymentType"), method.paymentType.value_or(QString())}};
        if (method.defaultPaymentAmount)
            args.values.insert(QStringLiteral("defaultPaymentAmount"), *method.defaultPaymentAmount);
        amount = co_await DialogUtils::showPayOrderCrashDialog(args);
    }
    if (!amount || *amount == 0)
        co_return;
    const QString request = CommonUtils::requestPayId();
    FirstPayArgs args;
    args.payType = PayType::cash;
    args.openDrawer = qpIs(method.cashBoxOpen, Flag::yes);
    if (!co_await _submitIfFirst())
        co_return;
    co_await firstPay(CashierType::cash, *amount, std::move(method), request, std::move(args));
}

// ---- the payment request ------------------------------------------------------------------------------

QCoro::Task<bool> QuickMealCheckoutPayUtils::firstPay(CashierType cashierType, qint64 amount, PayTypeInfo method,
                                                      QString requestPayId, FirstPayArgs args)
{
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    const std::optional<MemberInfo> info = member.info() ? std::optional<MemberInfo>(*member.info()) : std::nullopt;
    const std::optional<QString> orderId = qpOrderId();
    const bool isScan = cashierType == CashierType::scan;
    RequestFirstPay::Args request;
    request.busiOrderId = orderId;
    if (args.payType)
        request.payType = payTypeCode(*args.payType);
    if (args.payCode)
        request.authCode = args.payCode->trimmed();
    request.cashierType = cashierTypeCode(cashierType);
    request.amount = args.scoreToAmt ? *args.scoreToAmt : amount;
    request.discountAmt = qpCart().goodsAllStatistic().allDiscountPriceTotalSum;
    if (info) {
        request.tel = qpFilled(info->tel) ? info->tel : info->memberId;
        request.countryDialCode = info->countryDialCode;
    }
    request.paymentName = method.paymentName;
    request.paymentNameId = method.id;
    request.requestPayId = requestPayId;
    request.couponNum = args.couponNum;
    request.itemIdList = args.itemIdList;
    request.couponInfo = args.couponInfo;
    request.creditUserId = args.creditUserId;
    request.token = args.token;
    request.score = args.useScore;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(request)));
    PendingPayment pending = PendingPaymentBook::payment(PendingPayment::Road::quickMeal, orderId.value_or(QString()),
                                                         requestPayId, amount, method.paymentName.value_or(QString()));
    pending.firstPayment = qpCheckout().payList().isEmpty();
    co_await PendingPaymentBook::keep(pending);
    const auto reply = co_await NetworkRepository::instance().firstPayPay(body, args.showLoading);
    const std::optional<ErrorEntity> answeredError = paymentReplyError(reply);
    const std::optional<QString> answeredStatus = paymentReplyStatus(reply);
    co_await PendingPaymentBook::answered(requestPayId, answeredError, answeredStatus);
    const QString orderIdText = orderId.value_or(QString());
    const QString nameText = method.paymentName.value_or(QString());
    if (!reply) {
        const ErrorEntity error = reply.error();
        const bool netError = error.errorType == ErrorType::netConnectError;
        if (isScan) {
            if (netError) {
                WaitScanPayDialogEvent event;
                event.status = ScanWaitStatus::timeout;
                event.row = std::make_shared<const PayRowsInfo>(
                    PayRowsInfo::scanWaiting(method.paymentName, requestPayId, amount, orderId));
                EventBusUtil::fire(event);
            } else {
                _closeTopDialog();
            }
        } else {
            _closeTopDialog();
            if (netError)
                qpOpenWaitPayment(amount, orderIdText, nameText, requestPayId, std::nullopt);
        }
        if (netError)
            LostReplyPayFailed::show(requestPayId, error.retMsg);
        else
            qpPayFailed(error.retMsg);
        co_return false;
    }
    const std::optional<PaymentDetail> detail = *reply ? (*reply)->detail : std::nullopt;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    if (!status) {
        qpLog(QStringLiteral("firstPay: payStatus 为空，按失败处理（防弹窗孤儿化）"));
        _closeTopDialog();
        qpPayFailed(QString());
        co_return false;
    }
    if (*status == PayStatus::waitingPay || *status == PayStatus::waitingConfirm) {
        if (isScan) {
            WaitScanPayDialogEvent event;
            event.status = ScanWaitStatus::waiting;
            event.row = std::make_shared<const PayRowsInfo>(
                PayRowsInfo::scanWaiting(method.paymentName, requestPayId, amount, orderId, &*detail));
            EventBusUtil::fire(event);
        } else {
            _closeTopDialog();
            qpOpenWaitPayment(amount, orderIdText, nameText, requestPayId, detail->payId);
        }
        co_return false;
    }
    if (*status == PayStatus::paid) {
        if (cashierType == CashierType::member && info && qpFilled(info->memberId))
            co_await qpRefreshMember(*info->memberId);
        if (args.payType == PayType::cash && args.openDrawer)
            co_await PrinterManager::instance().openDrawer();
        PayRowsInfo row;
        row.paymentName = nameText;
        row.payId = detail->payId.value_or(QString());
        row.busiOrderId = detail->busiOrderId.value_or(QString());
        row.amount = detail->amount;
        row.status = *status;
        row.payType = detail->payType;
        row.payAmount = detail->amount;
        row.discountAmount = detail->discountAmount;
        row.score = args.useScore;
        addPayList(row, method.autoFinishOrder.value_or(false));
        voicePayPlay(detail->amount, detail->payType, method.id);
        if (args.scoreToAmt && amount > 0)
            co_await memberPayRequest(amount, method, true);
        co_return true;
    }
    if (PayStatus::isFailedOrClosed(*status)) {
        _closeTopDialog();
        qpPayFailed(QString());
    }
    co_return false;
}

// ---- recording a paid row --------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::addPayList(PayRowsInfo row, bool autoFinishOrder)
{
    QuickMealCheckoutState &checkout = qpCheckout();
    const QString payId = row.payId.value_or(QString());
    if (!payId.isEmpty()) {
        for (const PayRowsInfo &r : checkout.payList()) {
            if (r.payId == row.payId) {
                qpLog(QStringLiteral("直接点单addPayList: 支付已存在，跳过重复添加 payId=") + payId);
                co_return;
            }
        }
    }
    if (isFinishingOrder) {
        qpLog(QStringLiteral("直接点单addPayList: 正在结账中，忽略支付成功回调 payId=") + payId);
        co_return;
    }
    if (isCancellingPayment) {
        qpLog(QStringLiteral("直接点单addPayList: 撤销支付进行中，忽略支付成功回调"));
        co_return;
    }
    const qint64 paidBefore = checkout.hasPayAmount();
    checkout.addPayRowsInfo(row);
    if (qpIs(row.payType, PayTypeCode::onAccount))
        checkout.changeHasCreditPay(true);
    checkout.changeHasPayAmount(paidBefore + row.amount.value_or(0));
    const qint64 remain = getRemainMoney();
    if (remain != 0 || !autoFinishOrder) {
        qpLog(QStringLiteral("直接点单addPayList: 进入结账页,hasPay:") + QString::number(paidBefore)
              + QStringLiteral(" amount:") + QString::number(row.amount.value_or(0)) + QStringLiteral(" remainAmount:")
              + QString::number(remain));
        _closeTopDialog();
        InDishes::instance().setState(false);
        co_return;
    }
    const QList<TessaryDepositList> deposits = checkout.depositPayList();
    if (!deposits.isEmpty()) {
        AdvanceBillServices &services = AdvanceBillServices::current();
        if (co_await services.earnestMoneyConsumptionRefund(deposits)) {
            FinishArgs args;
            args.showLoading = false;
            args.refundMethod = services.depositRefundMethod();
            args.printEarnestRefundTicket = services.printEarnestRefundTicket();
            args.tessaryDepositList = deposits;
            finishOrder(std::move(args));
        } else {
            _closeTopDialog();
        }
        co_return;
    }
    FinishArgs args;
    args.showLoading = false;
    finishOrder(std::move(args));
}

// ---- finishing ------------------------------------------------------------------------------------------

bool QuickMealCheckoutPayUtils::shouldProcessFinishClick()
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    const qint64 interval = now - _lastFinishClickMs;
    if (interval > 499) {
        _lastFinishClickMs = now;
        return true;
    }
#ifndef NDEBUG
    qpLog(QStringLiteral("shouldProcessFinishClick: 点击过快，忽略本次点击，间隔: ") + QString::number(interval)
          + QStringLiteral("ms"));
#endif
    return false;
}

bool QuickMealCheckoutPayUtils::hasBusiOrderId()
{
    if (qpFilled(qpCheckout().busiOrderId()))
        return true;
    for (const PayRowsInfo &r : qpCheckout().payList())
        if (!qpFilled(r.verificationRecordId) && qpFilled(r.busiOrderId))
            return true;
    return false;
}

bool QuickMealCheckoutPayUtils::onlyCouponFirstGoods()
{
    const QList<GoodsInfo> &lines = qpCart().goodsList();
    const int records = advanceCouponProvider().count();
    if (lines.isEmpty() || records == 0)
        return false;
    for (const GoodsInfo &line : lines)
        if (!qpFilled(line.verificationRecordId) || !qpIs(line.isPackageCouponDeduction, Flag::yes))
            return false;
    return records == lines.size();
}

bool QuickMealCheckoutPayUtils::shouldDirectSubmitOrder()
{
    if (hasBusiOrderId())
        return false;
    if (onlyCouponFirstGoods())
        return true;
    if (qpCheckout().payList().isEmpty())
        return false;
    return onlyCouponPayInPayList() && qpCheckout().depositPayList().isEmpty();
}

QCoro::Task<> QuickMealCheckoutPayUtils::couponPay()
{
    if (co_await submitOrder(qpStaffId(), qpStaffName()))
        finishOrder();
}

QCoro::Task<> QuickMealCheckoutPayUtils::zeroYuanPayment()
{
    co_await QuickMealOperationPanelUtils::goodsCalculate();
    if (getRemainMoney() != 0)
        co_return;
    if (!co_await submitOrder(qpStaffId(), qpStaffName()))
        co_return;
    const QString request = CommonUtils::requestPayId();
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    RequestFirstPay::Args pay;
    pay.busiOrderId = qpCheckout().busiOrderId();
    pay.payType = QStringLiteral("1");
    pay.cashierType = cashierTypeCode(CashierType::cash);
    pay.amount = 0;
    pay.discountAmt = qpCart().goodsAllStatistic().allDiscountPriceTotalSum;
    if (const MemberInfo *info = member.info()) {
        pay.tel = qpFilled(info->tel) ? info->tel : info->memberId;
        pay.countryDialCode = info->countryDialCode;
    }
    pay.paymentName = Messages::text("cashPayment");
    pay.paymentNameId = QStringLiteral("1");
    pay.requestPayId = request;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(pay)));
    const auto reply = co_await NetworkRepository::instance().firstPayPay(body, true);
    if (reply) {
        finishOrder();
        co_return;
    }
    const ErrorEntity error = reply.error();
    if (error.errorType == ErrorType::netConnectError) {
        qpOpenWaitPayment(0, qpCheckout().busiOrderId().value_or(QString()), Messages::text("cashPayment"), request, std::nullopt);
        LostReplyPayFailed::show(request, error.retMsg);
        co_return;
    }
    qpPayFailed(error.retMsg);
}

QCoro::Task<> QuickMealCheckoutPayUtils::orderFree(QString remark)
{
    updateOrderDiscount(QStringLiteral("10"), std::nullopt, std::nullopt, remark);
    co_await zeroYuanPayment();
}

QCoro::Task<> QuickMealCheckoutPayUtils::finishOrder(FinishArgs args)
{
    if (isFinishingOrder)
        co_return;
    if (isCancellingPayment) {
        AppToast::showToastCenter(Messages::text("refund_in_progress_toast"));
        co_return;
    }
    isFinishingOrder = true;
    const auto done = qScopeGuard([] { isFinishingOrder = false; });
    const std::optional<QString> orderId = qpOrderId();
    NetworkRepository::FinishOrderOptions options;
    options.refundMethod = args.refundMethod;
    options.printEarnestRefundTicket = args.printEarnestRefundTicket;
    if (args.tessaryDepositList) {
        std::vector<entity::Json> deposits;
        for (const TessaryDepositList &d : *args.tessaryDepositList)
            deposits.push_back(d.toJson());
        options.tessaryDepositList = std::move(deposits);
    }
    options.showLoading = args.showLoading;
    options.verificationList = QStringList(advanceCouponProvider().state().keys());
    const QString print = qpCheckout().isPrintAccountTicket();
    const QString invoice = qpCheckout().isOpenInvoice();
    const auto reply = co_await NetworkRepository::instance().finishOrder(orderId, print, invoice, options);
    isFinishingOrder = false;
    if (!reply)
        co_return;
    // Every payment of the order has its outcome now.
    PendingPaymentBook::forgetOrder(orderId.value_or(QString()));
    _closeTopDialog();
    co_await QuickMealOperationPanelUtils::clearShoppingTrolley(true);
    qpCheckout().setIsOpenInvoice(QStringLiteral("0"));
    AppToast::showToastCenter(Messages::text("successfullySettledTheAccount"));
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
    qpCart().initMustList();
    order_meal_out::resetPriceDisplay();
    order_meal_out::showSubPayPage();
    QuickMealPersonSelectUtils::finishOrderClearCommissionStaffInfo();
    clearData();
}

void QuickMealCheckoutPayUtils::clearData()
{
    qpCart().setGoodsCalculate(std::nullopt);
    if (advanceCouponProvider().count() > 0)
        advanceCouponProvider().clearRecords();
}
