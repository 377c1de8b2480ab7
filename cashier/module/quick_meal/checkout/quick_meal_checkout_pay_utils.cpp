// The spine of the fast-food payment engine: the pay action, the order creation, cash, the
// payment request with its outcomes, the recording of a paid row and the finish of the order.

#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "module/config/order_code/order_code_dialogs.h"
#include "module/member/member_dialogs.h"
#include "pub/service/pending_payment_book.h"

#include "module/config/pay_type.h"
#include "module/voice_play/voice_play_handle.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/payment_method_source.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/checkout_rules.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "module/config/optional_text.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_discount_rule.h"
#include "module/member/member_information_logic.h"
#include "module/quick_meal/checkout/quick_meal_pay_support.h"
#include "module/config/commission/quick_meal_person_select.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "net/local/local_repository.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/device/universal_string_return_entity.h"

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

void openFastFoodWaitPayment(qint64 amount, const QString &orderId, const QString &name, const QString &requestPayId,
                       const std::optional<QString> &payId)
{
    PayDialogs::AdvanceWaitInputs wait;
    wait.amount = amount;
    wait.busiOrderId = orderId;
    wait.paymentName = name;
    wait.requestPayId = requestPayId;
    wait.isFromQuickMeal = true;
    if (payId)
        wait.payId = *payId;
    DialogUtils::present(PayDialogs::advanceWait, wait);
}

// The order id of the checkout or, without one, that of the last pay row that has one.
std::optional<QString> currentFastFoodOrderId()
{
    std::optional<QString> id = FastFoodPay::checkout().busiOrderId();
    if (OptionalText::filled(id))
        return id;
    const QList<PayRowsInfo> &rows = FastFoodPay::checkout().payList();
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        if (OptionalText::filled(rows.at(i).busiOrderId))
            return rows.at(i).busiOrderId;
    return id;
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
    return PayListRules::onlyVoucherFirstRows(FastFoodPay::checkout().payList());
}

bool QuickMealCheckoutPayUtils::isFirstPayment()
{
    const QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    return PayListRules::isFirstPayment(checkout.payList(), !checkout.depositPayList().isEmpty());
}

bool QuickMealCheckoutPayUtils::_isNonFinalState() { return PayListRules::hasPendingPayment(FastFoodPay::checkout().payList()); }

bool QuickMealCheckoutPayUtils::_needsOrderShortCode()
{
    const QuickMealCartState &cart = FastFoodPay::cart();
    return FastFoodPay::checkout().payList().isEmpty() && FastFoodPay::checkout().depositPayList().isEmpty()
           && UserInfoManager::instance().cashierOrderWay != OrderWay::none && !OptionalText::filled(cart.dishesCode())
           && !cart.tableInfo() && !FastFoodPay::checkout().isSkip();
}

QCoro::Task<bool> QuickMealCheckoutPayUtils::_askOrderShortCode()
{
    if (!_needsOrderShortCode())
        co_return true;
    OrderCodeDialogs::OrderShortCodeInputs inputs;
    inputs.isFromQuickMeal = true;
    // Its confirm and skip answer true; its close mark and Esc answer nothing.
    co_return (co_await DialogUtils::open(OrderCodeDialogs::orderShortCode, std::move(inputs))).value_or(false);
}

// ---- money ----------------------------------------------------------------------------------------

qint64 QuickMealCheckoutPayUtils::getRemainMoney()
{
    _remainAmountShowToDigitalDisplay();
    const QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    return FastFoodPay::cart().orderRealAmt() - checkout.hasPayAmount() - checkout.depositTotalRemainAmount()
           - QuickMealCheckoutState::couponPayAmount();
}

void QuickMealCheckoutPayUtils::_remainAmountShowToDigitalDisplay()
{
    // Deposits are not taken off what the customer sees on the price display.
    const qint64 value = FastFoodPay::cart().orderRealAmt() - FastFoodPay::checkout().hasPayAmount() - QuickMealCheckoutState::couponPayAmount();
    if (value > 0)
        order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(value));
}

bool QuickMealCheckoutPayUtils::_isVoiceCanPlay(const std::optional<QString> &paymentNameId)
{
    return PaymentVoice::isMethodAnnounced(paymentNameId);
}

void QuickMealCheckoutPayUtils::voicePayPlay(std::optional<qint64> amount, std::optional<QString> payType,
                                             std::optional<QString> paymentNameId)
{
    if (const std::optional<VoicePlayPayType> kind = PaymentVoice::announcementOf(amount, payType, paymentNameId))
        VoicePlayHandle::startPayVoicePlay(*amount, *kind);
}

// ---- the pay action ---------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::toPay(PayTypeInfo method)
{
    if (_isPayActionRunning) {
        FastFoodPay::log(QStringLiteral("直接点单toPay: 上一笔支付操作进行中，忽略本次点击 ") + method.paymentName.value_or(QString()));
        co_return;
    }
    // Nothing is paid from a total that is still being calculated or could not be calculated.
    if (FastFoodPay::cart().calculationStatus().refusesPayment())
        co_return;
    _isPayActionRunning = true;
    const auto done = qScopeGuard([] { _isPayActionRunning = false; });
    const QString kind = method.paymentType.value_or(QString());
    if (!co_await CheckoutGate::askForPayment(kind))
        co_return;
    if (!co_await CommonUtils::isOpenShift())
        co_return;
    if (kind != PaymentType::memberBalance && !co_await _askOrderShortCode())
        co_return;
    const qint64 remain = getRemainMoney();
    if (onlyCouponFirstGoods() && remain == 0) {
        co_await couponPay();
        co_return;
    }
    // A first payment, or one after a calculation that failed or is still out, starts only from a
    // total the server has just calculated.
    if ((FastFoodPay::checkout().payList().isEmpty() && FastFoodPay::checkout().depositPayList().isEmpty())
        || !FastFoodPay::cart().calculationStatus().settled()) {
        if (!co_await QuickMealOperationPanelUtils::goodsCalculate())
            co_return;
    }
    if (PayListRules::refusesWhilePending(_isNonFinalState()) || PayListRules::refusesWhenCovered(remain))
        co_return;
    MemberInformationLogic *members = MemberInformationLogic::to();
    const DetailInquiryEntity member = members->getDetailMemberEntity();
    if (kind == PaymentType::memberBalance) {
        if (!member.info()) {
            if (FastFoodPay::checkout().payList().isEmpty() && FastFoodPay::checkout().depositPayList().isEmpty()) {
                MemberDialogs::InquiryInputs inquiry;
                inquiry.isFromQuickMeal = true;
                inquiry.autoFinishOrder = method.autoFinishOrder.value_or(false);
                co_await DialogUtils::open(MemberDialogs::memberInquiry, std::move(inquiry));
            } else {
                AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
            }
            co_return;
        }
        const std::optional<QString> memberId = member.info()->memberId;
        // The zero-balance test reads the member just refreshed: a balance topped up elsewhere
        // must not be refused, nor an emptied one let through.
        const qint64 balance = (co_await MemberInformationLogic::reloadCurrentMember(memberId.value_or(QString())))
                                   .value_or(member.info()->balanceSum.value_or(0));
        if (balance == 0) {
            const QString id = memberId.value_or(QString());
            DialogAction recharge([id](const DialogHandle &alert) {
                alert.close();
                MemberDialogs::RechargeInputs inputs;
                inputs.memberId = id;
                inputs.isBackOffice = false;
                DialogUtils::present(MemberDialogs::memberRecharge, inputs);
            });
            co_await DialogUtils::showCustomAlertDialog(Messages::text("insufficientBalanceWouldYouLikeToRecharge"),
                                                        QStringLiteral("assets/images/balance_Insufficient_icon.png"),
                                                        recharge, Messages::text("vip_recharge"), Messages::text("memberPayment"));
            co_return;
        }
    } else if (MemberBenefitsLogic::to()->isMemberDiscountRuleSufficient()) {
        if (OptionalText::is(member.useMemberFlag, Flag::yes) || hasMemberPaymentForRows(FastFoodPay::checkout().payList())) {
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
    const QuickMealCartState &cart = FastFoodPay::cart();
    // The order carries the cart's amounts: only a total the server calculated is sent.
    if (cart.calculationStatus().refusesPayment()) {
        FastFoodPay::log(QStringLiteral("直接点单submitOrder: 合计未算出, 不提交订单"));
        co_return false;
    }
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
    const auto reply = co_await PayFirstOrderApi::instance().submitOrder(body, showLoading);
    if (reply) {
        const std::optional<QString> id = *reply ? (*reply)->detail : std::nullopt;
        if (!OptionalText::filled(id)) {
            FastFoodPay::log(QStringLiteral("直接点单submitOrder: 返回的订单号为空"));
            co_return false;
        }
        FastFoodPay::checkout().setBusiOrderId(id);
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
    co_return co_await submitOrder(CommissionStaff::id(), CommissionStaff::name(), showLoading);
}

// ---- cash -------------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::_crashPay(PayTypeInfo method)
{
    const qint64 remain = getRemainMoney();
    std::optional<qint64> amount;
    if (method.id == CommonDataManager::instance().cashPayType().id || method.isExactCash()) {
        amount = remain;
    } else {
        PayOrderCrashInputs inputs = PayOrderCrashInputs::forMethod(method, FastFoodPay::cart().orderRealAmt(), remain);
        amount = co_await DialogUtils::open(PayDialogs::payOrderCrash, std::move(inputs));
    }
    if (!amount || *amount == 0)
        co_return;
    const QString request = CommonUtils::requestPayId();
    FirstPayArgs args;
    args.payType = PayType::cash;
    args.openDrawer = OptionalText::is(method.cashBoxOpen, Flag::yes);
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
    const std::optional<QString> orderId = currentFastFoodOrderId();
    const bool isScan = cashierType == CashierType::scan;
    RequestFirstPay::Args request;
    request.busiOrderId = orderId;
    if (args.payType)
        request.payType = payTypeCode(*args.payType);
    if (args.payCode)
        request.authCode = args.payCode->trimmed();
    request.cashierType = cashierTypeCode(cashierType);
    request.amount = args.scoreToAmt ? *args.scoreToAmt : amount;
    request.discountAmt = FastFoodPay::cart().goodsAllStatistic().allDiscountPriceTotalSum;
    if (info) {
        request.tel = OptionalText::filled(info->tel) ? info->tel : info->memberId;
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
    if (FastFoodPay::cart().calculationStatus().refusesPayment()) {
        FastFoodPay::log(QStringLiteral("直接点单firstPay: 合计未算出, 不发起支付"));
        co_return false;
    }
    // A payment of this order whose outcome is unknown may have gone through: no other one is sent
    // until it is known (a scanned code was checked before its wait dialog opened).
    if (!isScan) {
        const bool goOn = co_await UnresolvedPayment::confirmNewPayment(orderId.value_or(QString()));
        if (!goOn)
            co_return false;
    }
    PendingPayment pending = PendingPaymentBook::payment(PendingPayment::Road::quickMeal, orderId.value_or(QString()),
                                                         requestPayId, amount, method.paymentName.value_or(QString()));
    pending.firstPayment = FastFoodPay::checkout().payList().isEmpty();
    co_await PendingPaymentBook::keep(pending);
    const auto reply = co_await PayFirstOrderApi::instance().firstPayPay(body, args.showLoading);
    const std::optional<ErrorEntity> answeredError = paymentReplyError(reply);
    const std::optional<QString> answeredStatus = paymentReplyStatus(reply);
    co_await PendingPaymentBook::answered(requestPayId, answeredError, answeredStatus);
    const QString orderIdText = orderId.value_or(QString());
    const QString nameText = method.paymentName.value_or(QString());
    if (!reply) {
        const ErrorEntity error = reply.error();
        const bool lost = UnresolvedPayment::replyLost(error);
        const bool scanDialogOpen = isScan && ScanPayWaitDialog::isAvailable();
        // The scan-pay wait dialog on top stays to follow a payment whose reply was lost.
        if (!lost || !scanDialogOpen)
            _closeTopDialog();
        if (lost) {
            // The payment may have gone through: it is asked about by its request id until its
            // outcome is known.
            UnresolvedPayment::follow({.model = BusinessModel::advancePay,
                                       .isFromQuickMeal = true,
                                       .scanDialogOpen = scanDialogOpen,
                                       .amount = amount,
                                       .busiOrderId = orderIdText,
                                       .paymentName = nameText,
                                       .requestPayId = requestPayId,
                                       .reason = error.retMsg});
        } else {
            FastFoodPay::showPayFailed(error.retMsg);
        }
        co_return false;
    }
    const std::optional<PaymentDetail> detail = *reply ? (*reply)->detail : std::nullopt;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    if (!status) {
        FastFoodPay::log(QStringLiteral("firstPay: payStatus 为空，按失败处理（防弹窗孤儿化）"));
        _closeTopDialog();
        FastFoodPay::showPayFailed(QString());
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
            openFastFoodWaitPayment(amount, orderIdText, nameText, requestPayId, detail->payId);
        }
        co_return false;
    }
    if (*status == PayStatus::paid) {
        if (cashierType == CashierType::member && info && OptionalText::filled(info->memberId))
            co_await MemberInformationLogic::reloadCurrentMember(*info->memberId);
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
        FastFoodPay::showPayFailed(QString());
    }
    co_return false;
}

// ---- recording a paid row --------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayUtils::addPayList(PayRowsInfo row, bool autoFinishOrder)
{
    QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    const QString payId = row.payId.value_or(QString());
    if (!payId.isEmpty()) {
        for (const PayRowsInfo &r : checkout.payList()) {
            if (r.payId == row.payId) {
                FastFoodPay::log(QStringLiteral("直接点单addPayList: 支付已存在，跳过重复添加 payId=") + payId);
                co_return;
            }
        }
    }
    if (isFinishingOrder) {
        FastFoodPay::log(QStringLiteral("直接点单addPayList: 正在结账中，忽略支付成功回调 payId=") + payId);
        co_return;
    }
    if (isCancellingPayment) {
        FastFoodPay::log(QStringLiteral("直接点单addPayList: 撤销支付进行中，忽略支付成功回调"));
        co_return;
    }
    const qint64 paidBefore = checkout.hasPayAmount();
    checkout.addPayRowsInfo(row);
    if (OptionalText::is(row.payType, PayTypeCode::onAccount))
        checkout.changeHasCreditPay(true);
    checkout.changeHasPayAmount(paidBefore + row.amount.value_or(0));
    const qint64 remain = getRemainMoney();
    if (remain != 0 || !autoFinishOrder) {
        FastFoodPay::log(QStringLiteral("直接点单addPayList: 进入结账页,hasPay:") + QString::number(paidBefore)
              + QStringLiteral(" amount:") + QString::number(row.amount.value_or(0)) + QStringLiteral(" remainAmount:")
              + QString::number(remain));
        _closeTopDialog();
        InDishes::instance().setState(false);
        co_return;
    }
    const QList<TessaryDepositList> deposits = checkout.depositPayList();
    if (!deposits.isEmpty()) {
        AdvanceDepositServices &services = AdvanceDepositServices::current();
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
    FastFoodPay::log(QStringLiteral("shouldProcessFinishClick: 点击过快，忽略本次点击，间隔: ") + QString::number(interval)
          + QStringLiteral("ms"));
#endif
    return false;
}

bool QuickMealCheckoutPayUtils::hasBusiOrderId()
{
    const QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    return OptionalText::filled(checkout.busiOrderId()) || PayListRules::hasOrderedPayment(checkout.payList());
}

bool QuickMealCheckoutPayUtils::onlyCouponFirstGoods()
{
    return PayListRules::onlyVoucherGoods(FastFoodPay::cart().goodsList(), advanceCouponProvider().count());
}

bool QuickMealCheckoutPayUtils::shouldDirectSubmitOrder()
{
    // The checkout's own order id counts as a payment of the order already made.
    const QuickMealCheckoutState &checkout = FastFoodPay::checkout();
    return !OptionalText::filled(checkout.busiOrderId())
           && PayListRules::submitsBeforeSettling(checkout.payList(), !checkout.depositPayList().isEmpty(),
                                                  onlyCouponFirstGoods());
}

QCoro::Task<> QuickMealCheckoutPayUtils::couponPay()
{
    if (co_await submitOrder(CommissionStaff::id(), CommissionStaff::name()))
        finishOrder();
}

QCoro::Task<> QuickMealCheckoutPayUtils::zeroYuanPayment()
{
    // A calculation that failed leaves a total of 0 behind it: that is no bill paid in full.
    if (!co_await QuickMealOperationPanelUtils::goodsCalculate())
        co_return;
    if (getRemainMoney() != 0)
        co_return;
    if (!co_await submitOrder(CommissionStaff::id(), CommissionStaff::name()))
        co_return;
    const QString request = CommonUtils::requestPayId();
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    RequestFirstPay::Args pay;
    pay.busiOrderId = FastFoodPay::checkout().busiOrderId();
    pay.payType = QStringLiteral("1");
    pay.cashierType = cashierTypeCode(CashierType::cash);
    pay.amount = 0;
    pay.discountAmt = FastFoodPay::cart().goodsAllStatistic().allDiscountPriceTotalSum;
    if (const MemberInfo *info = member.info()) {
        pay.tel = OptionalText::filled(info->tel) ? info->tel : info->memberId;
        pay.countryDialCode = info->countryDialCode;
    }
    pay.paymentName = Messages::text("cashPayment");
    pay.paymentNameId = QStringLiteral("1");
    pay.requestPayId = request;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(pay)));
    const auto reply = co_await PayFirstOrderApi::instance().firstPayPay(body, true);
    if (reply) {
        finishOrder();
        co_return;
    }
    const ErrorEntity error = reply.error();
    if (UnresolvedPayment::replyLost(error)) {
        UnresolvedPayment::LostPayment payment;
        payment.model = BusinessModel::advancePay;
        payment.isFromQuickMeal = true;
        payment.amount = 0;
        payment.busiOrderId = FastFoodPay::checkout().busiOrderId().value_or(QString());
        payment.paymentName = Messages::text("cashPayment");
        payment.requestPayId = request;
        payment.reason = error.retMsg;
        UnresolvedPayment::follow(payment);
        co_return;
    }
    FastFoodPay::showPayFailed(error.retMsg);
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
    const std::optional<QString> orderId = currentFastFoodOrderId();
    PayFirstOrderApi::FinishOrderOptions options;
    FinishRequest::putDepositSettlement(options, args.tessaryDepositList, args.printEarnestRefundTicket, args.refundMethod);
    options.showLoading = args.showLoading;
    options.verificationList = QStringList(advanceCouponProvider().state().keys());
    const QString print = FastFoodPay::checkout().isPrintAccountTicket();
    const QString invoice = FastFoodPay::checkout().isOpenInvoice();
    const auto reply = co_await PayFirstOrderApi::instance().finishOrder(orderId, print, invoice, options);
    isFinishingOrder = false;
    if (!reply)
        co_return;
    // Every payment of the order has its outcome now.
    PendingPaymentBook::forgetOrder(orderId.value_or(QString()));
    _closeTopDialog();
    co_await QuickMealOperationPanelUtils::clearShoppingTrolley(true);
    FastFoodPay::checkout().setIsOpenInvoice(QStringLiteral("0"));
    AppToast::showToastCenter(Messages::text("successfullySettledTheAccount"));
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
    FastFoodPay::cart().initMustList();
    order_meal_out::resetPriceDisplay();
    order_meal_out::showSubPayPage();
    CommissionStaff::clear();
    clearData();
}

void QuickMealCheckoutPayUtils::clearData()
{
    FastFoodPay::cart().setGoodsCalculate(std::nullopt);
    if (advanceCouponProvider().count() > 0)
        advanceCouponProvider().clearRecords();
}
