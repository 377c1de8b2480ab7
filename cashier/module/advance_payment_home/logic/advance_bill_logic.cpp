/*
 * Runs the pay-first counter's bill: it prices the cart, submits the order, takes and revokes
 * payments and finishes the order. The cart holds the lines, phone, coupon and discount; setters
 * here write to it, and orderView sends it off and copies the reply's amounts into the bill. A
 * paid answer in firstPay or _dealPayResult becomes a row through addPayList, which calls
 * finishOrder once nothing remains and the method allows it. The requests are coroutines, so bill
 * and cart may be gone after a wait, and isFinishing and isCancelling keep finishing and revoking
 * apart.
 */
#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/config/checkout_rules.h"
#include "module/config/commission/quick_meal_person_select.h"
#include "module/voice_play/voice_play_handle.h"
#include "pub/entity/codes/voice_play_pay_type.h"
#include "module/config/optional_text.h"

#include "module/config/pay_type.h"
#include "pub/constants/coupon_source.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_method_source.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/coupon_verify_util.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "net/repository/pay_first_order_api.h"
#include "net/repository/marketing_api.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/unresolved_payment.h"
#include "module/checkout_dialogs/scan_pay_wait_dialog.h"
#include "pub/widget/dialog/pay/pay_dialog_utils.h"
#include "utils/app_toast.h"
#include "pub/entity/device/universal_string_return_entity.h"

#include <QPointer>
#include <QScopeGuard>

namespace {


void billLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

} // namespace

AdvanceBillLogic::AdvanceBillLogic(QObject *parent)
    : QObject(parent)
{
}

// Repeats the clean-up of onClose, so a bill destroyed without being closed does not stay
// registered for scans.
AdvanceBillLogic::~AdvanceBillLogic()
{
    unregisterBlindScan();
    _terminalSubscription.cancel();
}

void AdvanceBillLogic::registerType()
{
    // The static makes repeated calls register the factory once. The factory runs onInit itself,
    // so a bill made through the registry already receives the counter's scans when it is handed
    // out.
    static const bool once = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] {
            auto *made = new AdvanceBillLogic();
            made->onInit();
            return made;
        });
        return true;
    }();
    (void)once;
}

AdvanceBillLogic *AdvanceBillLogic::to() { return findPageController<AdvanceBillLogic>(); }

// Null when the registry holds no bill; callers have to test for it.
AdvanceBillLogic *AdvanceBillLogic::find()
{
    return qobject_cast<AdvanceBillLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

// The controller's flag is preferred. With no controller the provider takes the value instead, and
// the log notes that the fallback was used.
void AdvanceBillLogic::showDishes(bool dishes)
{
    if (auto *state = qobject_cast<CashierStateLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(CashierStateLogic::typeName)))) {
        state->setDishes(dishes);
        return;
    }
    UnsetSeamLog::once(QStringLiteral("CashierStateLogic.setDishes"));
    isDishesProvider().setState(dishes);
}

void AdvanceBillLogic::onInit()
{
    // Card-terminal payment events have no sender in this edition; nothing is subscribed.
    // The counter's scans reach the bill from the moment "/home" is bound.
    registerBlindScan();
}

void AdvanceBillLogic::onClose()
{
    unregisterBlindScan();
    order_meal_out::resetPriceDisplay();
    _terminalSubscription.cancel();
}

// ---- calculation and order-level setters ----------------------------------------------------

QCoro::Task<bool> AdvanceBillLogic::orderView(bool act, std::optional<bool> isUpdateInfo)
{
    // The bill can be destroyed while the request runs, so this pointer is tested after a wait and
    // before a member is touched. True comes back when the reply was applied; a missing cart, a
    // failed or incomplete reply and an overtaken one give false and leave the bill's amounts as
    // they were.
    QPointer<AdvanceBillLogic> self(this);
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!cart)
        co_return false;
    // The cart's and the bill's calculations share one sequence: the newest request of either wins.
    seqId = cart->nextSeqId();
    RequestGoodsCalculate request = cart->buildCalculateRequest();
    request.seqId = seqId;
    request.isUpdateInfo = isUpdateInfo;
    request.useMemberFlag = MemberInformationLogic::to()->getDetailMemberEntity().useMemberFlag;
    // Copied before the request leaves: the coupon holder later gets these lines beside those of
    // the reply.
    const QList<GoodsInfo> oldLines = cart->goodsList;
    const QString body = requestGoodsCalculateToJson(request);
    // The member seqId moves on when another calculation starts during the wait. If this request
    // is number 7 and the next one makes seqId 8, the cart is still told that 7 has ended, and the
    // reply carrying 7 is dropped by the comparison below.
    const qint64 sent = seqId;
    QPointer<AdvanceShoppingTrolleyLogic> sender(cart);
    cart->calculation.started(sent);
    const auto reply = co_await PayFirstOrderApi::instance().orderView(body, true);
    // A reply without its figures ("00" with no detail, or a detail without the amount due) is no total.
    const bool read = reply && *reply && (*reply)->detail && (*reply)->detail->seqId && (*reply)->detail->orderRealAmt;
    // Done before the bill is tested, so a failed calculation ends on the cart even when the bill
    // has gone meanwhile. An answer without figures ends with an empty text, a failed request with
    // its error text.
    if (sender && !read)
        sender->calculation.ended(sent, reply ? QString() : reply.error().toastText());
    if (!self || !read)
        co_return false;
    const ReturnGoodsCalculateDetail detail = *(*reply)->detail;
    if (sender)
        sender->calculation.ended(sent);
    // Looked up again, as the cart found before the wait may have been closed or replaced.
    cart = AdvanceShoppingTrolleyLogic::find();
    // A newer request of the cart counts as much as a newer one of the bill.
    if (*detail.seqId != seqId || !cart || !cart->isLatestSeqId(detail.seqId))
        co_return false;
    if (detail.orderRealAmt)
        orderRealAmt = *detail.orderRealAmt;
    if (detail.allStatisticGoods)
        allStatisticGoods = *detail.allStatisticGoods;
    setDiscountList(detail.discountList);
    if (detail.serviceFeeList)
        serviceFeeList = *detail.serviceFeeList;
    std::optional<QString> activity = detail.activity ? detail.activity->activityId : std::nullopt;
    // `act` marks a calculation started by choosing an activity: no activity in the reply then
    // means that the order does not qualify, and the cashier is told.
    if (act && !OptionalText::filled(activity))
        AppToast::showToastCenter(Messages::text("notMeetingTheParticipationConditionsForThisActivityToast"));
    // An activity can come back with its id and yet unused; its message is shown and the id
    // dropped, so that the cart does not keep it.
    if (detail.activity && detail.activity->used == 0) {
        AppToast::showToastCenter(detail.activity->msg.value_or(QString()));
        activity.reset();
    }
    if (!OptionalText::filled(activity))
        activity.reset();
    // The last argument must stay false: a refresh from here would start another calculation out
    // of the reply to this one, and so on without end.
    setActId(activity, false, false, false);
    // A coupon that the reply marks as not used is taken off the cart, with the server's message
    // as the explanation.
    if (detail.coupon && OptionalText::is(detail.coupon->used, Flag::no)) {
        AppToast::showToastCenter(detail.coupon->msg.value_or(QString()));
        cart->setCouponEntity(std::nullopt);
    }
    serviceFee = detail.serviceFee;
    packageFee = detail.packageFee;
    orderAmt = detail.orderAmt.value_or(0);
    taxAmount = detail.taxAmount.value_or(0);
    includeTaxAmount = detail.includeTaxAmount;
    if (OptionalText::filled(cart->tel)) {
        Q_EMIT MemberInformationLogic::to()->changed();
        MemberBenefitsLogic::to()->setPayAmount();
    }
    if (isUpdateInfo.value_or(false)) {
        // This is a second wait, so the bill is tested and the cart looked up once more before the
        // reply's lines go into it.
        co_await advanceCouponProvider().checkAndRevokeMissingCouponGoods(
            detail.goodsList.value_or(QList<GoodsInfo>()), oldLines);
        if (!self)
            co_return false;
        cart = AdvanceShoppingTrolleyLogic::find();
    }
    if (cart)
        cart->updateAllGoods(detail);
    Q_EMIT updated();
    co_return true;
}

// Takes over the figures of a calculation made by the cart. Unlike orderView it compares no
// sequence number and applies whatever it is given, so the caller must pass the newest reply. The
// activity and the coupon of the reply are not looked at here.
void AdvanceBillLogic::takeCartCalculation(const ReturnGoodsCalculateDetail &detail)
{
    if (detail.orderRealAmt)
        orderRealAmt = *detail.orderRealAmt;
    if (detail.allStatisticGoods)
        allStatisticGoods = *detail.allStatisticGoods;
    setDiscountList(detail.discountList);
    if (detail.serviceFeeList)
        serviceFeeList = *detail.serviceFeeList;
    serviceFee = detail.serviceFee.value_or(0);
    packageFee = detail.packageFee.value_or(0);
    orderAmt = detail.orderAmt.value_or(0);
    taxAmount = detail.taxAmount.value_or(0);
    includeTaxAmount = detail.includeTaxAmount;
    Q_EMIT updated();
}

QList<DiscountInfo> AdvanceBillLogic::payDiscountEntries() const { return discountRowsOf(discountEntries); }

// Keeps the list twice: as it came, and as the entries that payDiscountEntries turns into rows. No
// list empties the entries, so discounts of an earlier calculation do not linger; a discount
// without a price counts as 0.
void AdvanceBillLogic::setDiscountList(const std::optional<QList<DiscountInfo>> &list)
{
    lastDiscounts = list;
    discountEntries.clear();
    for (const DiscountInfo &d : list.value_or(QList<DiscountInfo>())) {
        PayDiscountInfo entry;
        entry.typeText = d.discountTypeDesc.value_or(QString());
        entry.discountType = d.discountType.value_or(QString());
        entry.amount = d.discountPrice.value_or(0);
        entry.uniqueId = d.uniqueId;
        discountEntries << entry;
    }
}

// The id lives on the cart, from where it goes into the next calculation. `isUser` tells the cart
// that the change was made by hand, and `refresh` decides whether a calculation follows.
void AdvanceBillLogic::setActId(std::optional<QString> id, bool act, bool isUser, bool refresh)
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find()) {
        cart->actId = id;
        if (isUser)
            cart->setIsUpdateInfo();
    }
    Q_EMIT updated();
    // Started but not awaited: the new amounts are not there yet when this returns, and listeners
    // hear of them through updated().
    if (refresh)
        orderView(act);
}

QCoro::Task<> AdvanceBillLogic::queryActList()
{
    QPointer<AdvanceBillLogic> self(this);
    const auto reply = co_await MarketingApi::instance().cashierActList(true);
    if (!self)
        co_return;
    if (reply && *reply && (*reply)->data) {
        actList = *(*reply)->data;
        CommonDataManager::instance().updateCashierActList(*actList);
    } else {
        // A failed or empty query leaves the bill without a list, while the list handed to
        // CommonDataManager earlier is not touched.
        actList.reset();
    }
    Q_EMIT updated();
}

QCoro::Task<> AdvanceBillLogic::updateTel(std::optional<QString> countryDialCode, std::optional<QString> tel,
                                          std::optional<QString> name, bool isRefresh)
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->updateTel(countryDialCode, tel, name);
    // Awaited, unlike in the plain setters, so that a caller who waits for this goes on with the
    // amounts calculated for the new member.
    if (isRefresh)
        co_await orderView();
}

// ---- the member calls of the sale ----

QList<RequestCouponPreCheck::Goods> AdvanceBillLogic::couponGoodsLines() const
{
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    return cart ? CheckoutCoupons::preCheckLinesOf(cart->goodsList) : QList<RequestCouponPreCheck::Goods>();
}

std::optional<CouponEntity> AdvanceBillLogic::selectCouponEntity() const
{
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    return cart ? cart->selectCouponEntity : std::nullopt;
}

QCoro::Task<void> AdvanceBillLogic::setCouponEntity(std::optional<CouponEntity> coupon, std::optional<QString> cancelCoupon,
                                                    std::optional<MemberInfo> info)
{
    // The pay-first sale carries its member by phone (`updateTel`); the cancel mark is the table
    // bill's.
    Q_UNUSED(cancelCoupon)
    Q_UNUSED(info)
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!cart)
        co_return;
    // Priced with the member that updateTel hands next, in one calculation.
    cart->setCouponEntity(coupon, false);
    co_return;
}

QCoro::Task<bool> AdvanceBillLogic::userVipBenefits(bool use)
{
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!cart)
        co_return false;
    co_return co_await cart->userVipBenefits(use);
}

bool AdvanceBillLogic::isExistVipBenefits() const
{
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    return cart && cart->isExistVipBenefits();
}

QCoro::Task<void> AdvanceBillLogic::beforeMemberPay()
{
    // The member payment skips the commission question of the pay tiles: it is asked here.
    co_await selectCommission();
}

QCoro::Task<> AdvanceBillLogic::selectCommission()
{
    AdvanceBillLogic *bill = AdvanceBillLogic::find();
    // The question belongs before the first money: once the bill has a pay row or a used deposit
    // it is not asked again. Being static, this can be called with no bill open and then does
    // nothing.
    if (!bill || !bill->payListIsEmpty() || bill->hasUsedDeposits())
        co_return;
    co_await QuickMealPersonSelectUtils::isShowSelectCommission({}, {});
}

void AdvanceBillLogic::loginOrOutMember()
{
    // Logging out only: with no member on the cart there is nothing to do (the cart's own button
    // would open the look-up instead).
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (cart && cart->tel && !cart->tel->isEmpty())
        cart->loginOrOutMember(false);
}

void AdvanceBillLogic::updateDiscountValues(std::optional<QString> discountType, bool isRefresh,
                                            std::optional<qint64> orderRate, std::optional<qint64> orderReduceAmt,
                                            std::optional<QString> remark)
{
    // Built afresh from the arguments, so a value that is left out reaches the cart as none and
    // not as the figure of an earlier discount.
    OrderDiscount discount;
    discount.discountType = std::move(discountType);
    discount.orderRate = orderRate;
    discount.orderReduceAmt = orderReduceAmt;
    discount.remark = std::move(remark);
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->updateDiscount(discount);
    if (isRefresh)
        orderView();
}

void AdvanceBillLogic::updateDiscount(const OrderDiscount &discount)
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->updateDiscount(discount);
    orderView();
}

QCoro::Task<> AdvanceBillLogic::removeDiscount()
{
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->updateDiscount(OrderDiscount());
    co_await orderView();
}

void AdvanceBillLogic::setOpen(bool open)
{
    isOpen = open;
    Q_EMIT updated();
}

void AdvanceBillLogic::setExpand(bool expand)
{
    isExpand = expand;
    Q_EMIT updated();
}

// finishOrder sends this text as it is, and clear() puts it back to "0" for the next order.
void AdvanceBillLogic::changeOpenInvoice(bool open)
{
    electronicInvoice = open ? QStringLiteral("1") : QStringLiteral("0");
    Q_EMIT updated();
}

// An empty id is stored as none, so there is one way to say that no order has been submitted yet.
void AdvanceBillLogic::updateBusiOrderId(const QString &id)
{
    if (id.isEmpty())
        busiOrderIdValue.reset();
    else
        busiOrderIdValue = id;
}

// ---- money ----------------------------------------------------------------------------------------

qint64 AdvanceBillLogic::couponPayAmount() const
{
    // The voucher money comes from the coupon holder's records and not from the pay rows. Voucher
    // rows added by addCouponPay must therefore stay out of paidAmount, or the same voucher would
    // be taken off twice.
    qint64 sum = 0;
    for (const CouponRecord &record : advanceCouponProvider().state())
        sum += record.amount.value_or(0);
    return sum;
}

// With 10000 due, 3000 paid, 2000 covered by deposits and 1000 by vouchers, 4000 remain. The
// result is not held at 0: it turns negative when the payments exceed the amount due.
qint64 AdvanceBillLogic::_remain() const { return orderRealAmt - paidAmount - depositAmount - couponPayAmount(); }

// Called on a non-const bill this also writes the customer's price display; the const overload
// below just computes. Constness alone picks between them, so a call that looks like a plain read
// can change the display.
qint64 AdvanceBillLogic::getRemainMoney()
{
    remainMoneyShowToDigitalDisplay();
    return _remain();
}

qint64 AdvanceBillLogic::getRemainMoney() const { return _remain(); }

QString AdvanceBillLogic::remainMoneyText() const { return IntFormating::currencyFormatWithDef(_remain()); }

void AdvanceBillLogic::remainMoneyShowToDigitalDisplay()
{
    // Deposits are not taken off what the customer sees on the price display.
    const qint64 value = orderRealAmt - paidAmount - couponPayAmount();
    // Nothing is written for a negative amount, so the display keeps its last figure. With the
    // numbers of _remain's example it shows 6000 while 4000 remain on the bill.
    if (value >= 0)
        order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(value));
}

// ---- pay list and deposits -----------------------------------------------------------------------

void AdvanceBillLogic::recomputeDeposits()
{
    // Spreads what is still due over the deposits in list order. With 10000 due and 4000 paid,
    // 6000 are to be covered: deposits of 5000 and 3000 give 5000 and 1000, and depositAmount
    // becomes 6000. Once nothing is left to cover, the deposits that follow get 0.
    depositAmount = 0;
    qint64 toCover = orderRealAmt - paidAmount;
    for (TessaryDepositList &deposit : depositList) {
        const qint64 covers = toCover > 0 ? std::min(toCover, deposit.remainAmount.value_or(0)) : 0;
        deposit.deductedAmount = covers;
        toCover -= covers;
        depositAmount += covers;
    }
}

// Pops just when the top of the stack is a dialog; without that test a call with no dialog open
// would leave the counter's page itself.
void AdvanceBillLogic::_closeTopDialog()
{
    AppNavigator &nav = AppNavigator::instance();
    if (!nav.stack().isEmpty() && nav.stack().last().dialog)
        nav.pop();
}

QCoro::Task<> AdvanceBillLogic::addPayList(PayRowsInfo row, bool autoFinishOrder)
{
    QPointer<AdvanceBillLogic> self(this);
    // A payment needs a submitted order to belong to, and while a revocation runs a late result is
    // dropped rather than added beside it.
    if (!OptionalText::filled(busiOrderIdValue) || isCancelling)
        co_return;
    // The same payment can be reported more than once, by its own reply and by a later query. A
    // second row with the same pay id would count its money twice, so it is ignored.
    if (OptionalText::filled(row.payId)) {
        for (const PayRowsInfo &r : payListStore)
            if (r.payId == row.payId)
                co_return;
    }
    // Vouchers are recognised by their verification record together with the coupon type; the same
    // record under another type is a row of its own.
    if (OptionalText::filled(row.verificationRecordId)) {
        for (const PayRowsInfo &r : payListStore)
            if (r.verificationRecordId == row.verificationRecordId && r.couponType == row.couponType)
                co_return;
    }
    payListStore << row;
    paidAmount += row.amount.value_or(0);
    if (OptionalText::is(row.payType, PayTypeCode::onAccountAlt))
        isCreditPay = true;
    // Has to come after paidAmount has grown and before the remaining money is read: deposits
    // cover less once more has been paid, and the remainder depends on both.
    recomputeDeposits();
    // The order stays open while anything remains, above or below 0, or when the method does not
    // finish orders by itself. With 10000 due and 4000 paid now, 6000 remain: the wait dialog
    // closes and the counter moves from the dishes to the payment view.
    if (getRemainMoney() != 0 || !autoFinishOrder) {
        _closeTopDialog();
        if (isDishesProvider().state()) {
            // The controller is reached by its registered name and the call goes through the
            // meta-object; when either fails, the provider takes the flag.
            QObject *state = ControllerRegistry::instance().find(QStringLiteral("CashierStateLogic"));
            if (!state || !QMetaObject::invokeMethod(state, "setDishes", Q_ARG(bool, false))) {
                UnsetSeamLog::once(QStringLiteral("CashierStateLogic.setDishes"));
                isDishesProvider().setState(false);
            }
        }
    } else if (!depositList.isEmpty()) {
        AdvanceDepositServices &services = AdvanceDepositServices::current();
        // The deposits are settled before the order is finished, because finishing sends their
        // list and the refund method along. If that fails the order is not finished, and the
        // payment row just added stays on the bill.
        const bool refunded = co_await services.earnestMoneyConsumptionRefund(depositList);
        if (!self)
            co_return;
        if (refunded) {
            FinishArgs args;
            args.showLoading = false;
            args.refundMethod = services.depositRefundMethod();
            args.printEarnestRefundTicket = services.printEarnestRefundTicket();
            args.tessaryDepositList = depositList;
            finishOrder(std::move(args));
        } else {
            _closeTopDialog();
        }
        co_return;
    } else {
        FinishArgs args;
        args.showLoading = false;
        // Not awaited: this method goes on while the finish request is under way, and the bill is
        // cleared later, when the reply is there.
        finishOrder(std::move(args));
    }
    remainMoneyShowToDigitalDisplay();
    Q_EMIT updated();
}

// For a payment without a final result: the row is shown, but its amount does not enter
// paidAmount. setPayListRowByPayId adds the amount when the result is known.
void AdvanceBillLogic::addNonFinalPayListRow(const PayRowsInfo &row)
{
    payListStore << row;
    if (OptionalText::is(row.payType, PayTypeCode::onAccountAlt))
        isCreditPay = true;
    Q_EMIT updated();
}

void AdvanceBillLogic::setPayListRowByPayId(const PayRowsInfo &row)
{
    for (PayRowsInfo &r : payListStore) {
        if (r.payId == row.payId) {
            r = row;
            // The replaced row had not been counted, so its amount is added now. A second call for
            // the same pay id would add it again, so call this once per pending row. Neither the
            // deposits nor the finishing of the order are touched here.
            paidAmount += row.amount.value_or(0);
            break;
        }
    }
    Q_EMIT updated();
}

// Leaves paidAmount alone, so it fits rows from addNonFinalPayListRow; a row whose money was
// counted has to go through removePayList.
void AdvanceBillLogic::removePayListByPayIdValue(const QString &payId)
{
    payListStore.removeIf([&](const PayRowsInfo &r) { return r.payId == payId; });
    Q_EMIT updated();
}

void AdvanceBillLogic::removePayList(const PayRowsInfo &row, bool isReduce)
{
    // Rows are compared by their whole JSON content, which also finds a row without a pay id. The
    // loop stops at the first match, so an identical second row stays.
    const entity::Json wanted = row.toJson();
    for (qsizetype i = 0; i < payListStore.size(); ++i) {
        if (payListStore.at(i).toJson() == wanted) {
            payListStore.removeAt(i);
            break;
        }
    }
    // `isReduce` is false for rows whose money never entered paidAmount, such as vouchers. The sum
    // is held at 0: with 300 counted and a row of 500 removed, it becomes 0 and not -200.
    if (isReduce && paidAmount > 0)
        paidAmount = std::max<qint64>(0, paidAmount - row.amount.value_or(0));
    if (OptionalText::is(row.payType, PayTypeCode::onAccountAlt))
        isCreditPay = false;
    // The amount goes back to the member shown at once; _revokePayment reloads the balance from
    // the server afterwards.
    if (PaymentRevocation::givesMemberBalanceBack(row)) {
        MemberInformationLogic::to()->giveBackToCurrentMember(row.amount.value_or(0));
    }
    remainMoneyShowToDigitalDisplay();
    Q_EMIT updated();
}

// Closes the submitted order on the server when no payment row and no deposit is left on it.
// Callers therefore remove their row or deposit first; with another one still on the bill, or with
// no order id, nothing happens.
void AdvanceBillLogic::closeUnpaidOrder()
{
    if (!payListStore.isEmpty() || !depositList.isEmpty() || !OptionalText::filled(busiOrderIdValue))
        return;
    const QString id = *busiOrderIdValue;
    QPointer<AdvanceBillLogic> self(this);
    // The bill and the id are passed as parameters and not captured: the lambda object is gone
    // after this statement, while parameters are copied into the coroutine and last through its
    // wait.
    [](QPointer<AdvanceBillLogic> self, QString id) -> QCoro::Task<> {
        co_await PayFirstOrderApi::instance().closeOrder(id);
        if (self)
            self->busiOrderIdValue.reset();
    }(self, id);
}

// The order of steps counts: the remaining deposits first take over what the removed one covered,
// then the order is closed if this was the last thing on it. With 6000 to cover and deposits of
// 5000 and 3000, removing the first lets the second cover 3000 instead of 1000.
void AdvanceBillLogic::removeDepositPay(const QString &depositId)
{
    depositList.removeIf([&](const TessaryDepositList &d) { return d.depositId == depositId; });
    recomputeDeposits();
    closeUnpaidOrder();
    Q_EMIT updated();
}

// Can be called repeatedly: a record that already has its voucher row is skipped. paidAmount is
// not raised, because couponPayAmount already counts these records.
void AdvanceBillLogic::addCouponPay()
{
    for (const CouponRecord &record : advanceCouponProvider().state()) {
        bool present = false;
        for (const PayRowsInfo &r : payListStore)
            present = present || (OptionalText::is(r.couponType, PayRowCouponType::couponVerification) && r.verificationRecordId == record.verificationRecordId);
        if (present)
            continue;
        payListStore << PayListRules::voucherFirstRowOf(record);
    }
}

bool AdvanceBillLogic::onlyCouponPayInPayList() const { return PayListRules::onlyVoucherFirstRows(payListStore); }

bool AdvanceBillLogic::isFirstPayment() const { return PayListRules::isFirstPayment(payListStore, !depositList.isEmpty()); }

bool AdvanceBillLogic::hasBusiOrderId() const { return PayListRules::hasOrderedPayment(payListStore); }

bool AdvanceBillLogic::onlyCouponFirstGoods() const
{
    const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    return cart && PayListRules::onlyVoucherGoods(cart->goodsList, advanceCouponProvider().count());
}

bool AdvanceBillLogic::shouldDirectSubmitOrder() const
{
    return PayListRules::submitsBeforeSettling(payListStore, !depositList.isEmpty(), onlyCouponFirstGoods());
}

bool AdvanceBillLogic::isNonFinalState() const { return PayListRules::hasPendingPayment(payListStore); }

// ---- the order ---------------------------------------------------------------------------------

QCoro::Task<bool> AdvanceBillLogic::submitOrder(std::optional<QString> commissionStaffId,
                                                std::optional<QString> commissionStaffName, bool showLoading)
{
    QPointer<AdvanceBillLogic> self(this);
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!cart)
        co_return false;
    // The order carries the bill's amounts: only a total the server calculated is sent.
    if (cart->calculation.refusesPayment()) {
        billLog(QStringLiteral("先付submitOrder: 合计未算出, 不提交订单"));
        co_return false;
    }
    // Built anew from the cart and then completed with the bill's figures from the last
    // calculation. The sequence number and the update mark concern calculations, so they are taken
    // out of the order.
    RequestGoodsCalculate request = cart->buildCalculateRequest();
    request.seqId.reset();
    request.isUpdateInfo.reset();
    request.useMemberFlag = MemberInformationLogic::to()->getDetailMemberEntity().useMemberFlag;
    request.dishCode = cart->dishCode;
    request.orderRealAmt = orderRealAmt;
    request.serviceFee = serviceFee;
    request.packageFee = packageFee;
    request.orderAmt = orderAmt;
    request.vipName = cart->name;
    request.commissionStaffId = std::move(commissionStaffId);
    request.commissionStaffName = std::move(commissionStaffName);
    const QString body = requestGoodsCalculateToJson(request);
    const auto reply = co_await PayFirstOrderApi::instance().submitOrder(body, showLoading);
    if (!self)
        co_return false;
    if (reply) {
        const std::optional<QString> id = *reply ? (*reply)->detail : std::nullopt;
        // A reply without an order number is treated as a failure: payments and finishing need the
        // id, so the bill must not go on as if it were submitted.
        if (!OptionalText::filled(id)) {
            billLog(QStringLiteral("先付submitOrder: 返回的订单号为空"));
            co_return false;
        }
        busiOrderIdValue = id;
        co_return true;
    }
    const ErrorEntity &error = reply.error();
    static const QStringList refresh{"NEB0001", "NEB0002", "NEB0003", "NEB0004", "NEB0005"};
    // Refusals with one of these codes open the dialog with its flag set, the two named codes
    // below with the flag off. Any other error just gives false here.
    if (refresh.contains(error.retCode))
        DialogUtils::showSubmitOrderAbnormalTipDialog(error.retMsg, true);
    else if (error.retCode == ReplyCode::orderRefusedSixth || error.retCode == ReplyCode::orderRefusedSeventh)
        DialogUtils::showSubmitOrderAbnormalTipDialog(error.retMsg, false);
    co_return false;
}

QCoro::Task<> AdvanceBillLogic::finishOrder(FinishArgs args)
{
    QPointer<AdvanceBillLogic> self(this);
    // One finish at a time: a second call while the request runs is dropped without a message,
    // whereas a running revocation is reported to the cashier.
    if (isFinishing)
        co_return;
    if (isCancelling) {
        AppToast::showToastCenter(Messages::text("refund_in_progress_toast"));
        co_return;
    }
    isFinishing = true;
    // The bill may hold no id of its own although a payment row carries one; the order is then
    // finished under the row's id.
    if (!OptionalText::filled(busiOrderIdValue)) {
        for (const PayRowsInfo &r : payListStore)
            if (OptionalText::filled(r.busiOrderId))
                busiOrderIdValue = r.busiOrderId;
    }
    PayFirstOrderApi::FinishOrderOptions options;
    FinishRequest::putDepositSettlement(options, args.tessaryDepositList, args.printEarnestRefundTicket, args.refundMethod);
    options.showLoading = args.showLoading;
    options.verificationList = QStringList(advanceCouponProvider().state().keys());
    // Taken as local copies, so the request and the forgetting of pending payments after it use
    // the same values even if the bill changes during the wait.
    const std::optional<QString> orderId = busiOrderIdValue;
    const QString print = isPrintAccountTicket;
    const QString invoice = electronicInvoice;
    const auto reply = co_await PayFirstOrderApi::instance().finishOrder(orderId, print, invoice, options);
    if (!self)
        co_return;
    // Reset before the reply is judged, so the order can be finished again after a failure; its
    // rows and amounts are still in place then.
    isFinishing = false;
    if (!reply)
        co_return;
    // Every payment of the order has its outcome now.
    PendingPaymentBook::forgetOrder(orderId.value_or(QString()));
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    // The lines go first, because clear() emits updated() and its listeners should already find an
    // empty cart.
    if (cart)
        cart->goodsList.clear();
    clear();
    if (cart)
        cart->clear(true);
    _closeTopDialog();
    if (QObject *state = ControllerRegistry::instance().find(QStringLiteral("CashierStateLogic"));
        !state || !QMetaObject::invokeMethod(state, "setDishes", Q_ARG(bool, true))) {
        UnsetSeamLog::once(QStringLiteral("CashierStateLogic.setDishes"));
        isDishesProvider().setState(true);
    }
    // Comes after the cart has been emptied, since an earlier call would have its result wiped by
    // that.
    if (cart)
        cart->initMustList();
    AppToast::showToastCenter(Messages::text("successfullySettledTheAccount"));
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
    order_meal_out::resetPriceDisplay();
    order_meal_out::showSubPayPage();
    CommissionStaff::clear();
}

void AdvanceBillLogic::clear()
{
    // Puts the bill itself back to its starting values. The cart is not cleared here; finishOrder
    // does that around this call.
    orderRealAmt = 0;
    orderAmt = 0;
    serviceFee.reset();
    packageFee.reset();
    allStatisticGoods = AllStatisticGoods();
    busiOrderIdValue.reset();
    isSkip = false;
    taxAmount.reset();
    includeTaxAmount.reset();
    // These defaults are what finishOrder sends if the cashier changes nothing: "1" for the ticket
    // here and "0" for the invoice below.
    isPrintAccountTicket = QStringLiteral("1");
    payListStore.clear();
    depositAmount = 0;
    depositList.clear();
    paidAmount = 0;
    memberBalance = 0;
    serviceFeeList.clear();
    isCreditPay = false;
    // Called by name, and skipped when no such controller is registered.
    if (QObject *search = ControllerRegistry::instance().find(QStringLiteral("SearchOnAccountLogic")))
        QMetaObject::invokeMethod(search, "clearSelected");
    electronicInvoice = QStringLiteral("0");
    // The coupon holder's own clear would come back here through the cart; only empty it.
    if (advanceCouponProvider().count() > 0)
        advanceCouponProvider().clearRecords();
    Q_EMIT updated();
}

// ---- the payment request and its results ----------------------------------------------------------

QString AdvanceBillLogic::cashierTypeCode(CashierType type) { return ::cashierTypeCode(type); }

QString AdvanceBillLogic::payTypeCode(PayType type) { return ::payTypeCode(type); }

// Vouchers are told apart by the source platform that the payment type belongs to. A type with no
// known source gives none, which the caller has to handle.
std::optional<PayType> AdvanceBillLogic::voucherPayType(const std::optional<QString> &paymentType)
{
    const QString source = PayTypeInfo::voucherCouponSource(paymentType);
    if (source == CouponSource::meituan)
        return PayType::voucher;
    if (source == CouponSource::douyin)
        return PayType::tiktok;
    if (source == CouponSource::kuaishou)
        return PayType::kWai;
    if (source == CouponSource::taobao)
        return PayType::taoBao;
    if (source == CouponSource::alipay)
        return PayType::zfb;
    return std::nullopt;
}

// A function-local static handed out by reference: callers read and set the same flag, and it
// outlives the single bill, so clear() does not reset it.
bool &AdvanceBillLogic::scanPayInFlight()
{
    static bool inFlight = false;
    return inFlight;
}

// The request id of the last payment booked as paid. firstPay and _dealPayResult both write it,
// which lets the latter recognise a result that was already booked.
std::optional<QString> &AdvanceBillLogic::lastRequestPayId()
{
    static std::optional<QString> last;
    return last;
}

QCoro::Task<> AdvanceBillLogic::_refreshMember(QString memberId)
{
    QPointer<AdvanceBillLogic> self(this);
    const std::optional<qint64> balance = co_await MemberInformationLogic::reloadCurrentMember(std::move(memberId));
    // A failed reload leaves the old balance standing.
    if (self && balance)
        memberBalance = *balance;
}

QCoro::Task<bool> AdvanceBillLogic::firstPay(CashierType cashierType, qint64 amount, PayTypeInfo payType,
                                             QString requestPayId, FirstPayArgs args)
{
    QPointer<AdvanceBillLogic> self(this);
    // Held as a local copy: the member on the counter may change during the waits below, while
    // this payment goes on with the one it began with.
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    const MemberInfo *info = member.info();
    if (!OptionalText::filled(busiOrderIdValue)) {
        for (const PayRowsInfo &r : payListStore)
            if (OptionalText::filled(r.busiOrderId))
                busiOrderIdValue = r.busiOrderId;
    }
    const bool isScan = cashierType == CashierType::scan;
    RequestFirstPay::Args request;
    // When points are used, this request covers just their worth, and `amount` is what the member
    // still pays afterwards. With scoreToAmt 500 and amount 1500, 500 are requested here and 1500
    // by the member payment started after success.
    request.amount = args.scoreToAmt ? *args.scoreToAmt : amount;
    request.busiOrderId = busiOrderIdValue;
    request.cashierType = cashierTypeCode(cashierType);
    if (args.payType)
        request.payType = payTypeCode(*args.payType);
    request.paymentName = payType.paymentName;
    request.paymentNameId = payType.id;
    request.requestPayId = requestPayId;
    if (info) {
        // A member without a phone number is identified by the member id in the same field.
        request.tel = OptionalText::filled(info->tel) ? info->tel : info->memberId;
        request.countryDialCode = info->countryDialCode;
    }
    if (args.payCode)
        request.authCode = args.payCode->trimmed();
    request.discountAmt = allStatisticGoods.allDiscountPriceTotalSum;
    request.couponNum = args.couponNum;
    request.itemIdList = args.itemIdList;
    request.couponInfo = args.couponInfo;
    request.token = args.token;
    request.creditUserId = args.creditUserId;
    request.score = args.useScore;
    const QString body = requestFirstPayToJson(RequestFirstPay(std::move(request)));
    // Nothing has been sent or recorded at this point, so a bill without a calculated total is
    // refused with no trace but the log line.
    if (const AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find(); cart && cart->calculation.refusesPayment()) {
        billLog(QStringLiteral("先付firstPay: 合计未算出, 不发起支付"));
        co_return false;
    }
    // A payment of this order whose outcome is unknown may have gone through: no other one is sent
    // until it is known (a scanned code was checked before its wait dialog opened).
    if (!isScan) {
        const bool goOn = co_await UnresolvedPayment::confirmNewPayment(busiOrderIdValue.value_or(QString()));
        if (!self || !goOn)
            co_return false;
    }
    // The record is kept before the request leaves, so a payment whose reply never arrives can
    // still be found by its request id. It also notes whether the bill had no payment row yet.
    PendingPayment pending = PendingPaymentBook::payment(PendingPayment::Road::counter, busiOrderIdValue.value_or(QString()),
                                                         requestPayId, amount, payType.paymentName.value_or(QString()));
    pending.firstPayment = payListStore.isEmpty();
    co_await PendingPaymentBook::keep(pending);
    const auto reply = co_await PayFirstOrderApi::instance().firstPayPay(body, args.showLoading);
    const std::optional<ErrorEntity> answeredError = paymentReplyError(reply);
    const std::optional<QString> answeredStatus = paymentReplyStatus(reply);
    // Comes before the test of the bill: the book has to learn the outcome even if the counter was
    // left during the request.
    co_await PendingPaymentBook::answered(requestPayId, answeredError, answeredStatus);
    if (!self)
        co_return false;
    const QString orderIdText = busiOrderIdValue.value_or(QString());
    const QString nameText = payType.paymentName.value_or(QString());
    if (!reply) {
        const ErrorEntity error = reply.error();
        // A lost reply and a refusal are different things: the first leaves the outcome open and
        // is followed up, the second is final and shows the failure dialog.
        const bool lost = UnresolvedPayment::replyLost(error);
        const bool scanDialogOpen = isScan && ScanPayWaitDialog::isAvailable();
        // The scan-pay wait dialog on top stays to follow a payment whose reply was lost.
        if (!lost || !scanDialogOpen)
            _closeTopDialog();
        if (lost) {
            // The payment may have gone through: it is asked about by its request id until its
            // outcome is known.
            UnresolvedPayment::follow({.model = BusinessModel::advancePay,
                                       .scanDialogOpen = scanDialogOpen,
                                       .amount = amount,
                                       .busiOrderId = orderIdText,
                                       .paymentName = nameText,
                                       .requestPayId = requestPayId,
                                       .reason = error.retMsg});
            co_return false;
        }
        PayDialogs::PayFailedInputs failed;
        failed.reason = error.retMsg;
        DialogUtils::present(PayDialogs::payFailed, failed);
        co_return false;
    }
    const std::optional<PaymentDetail> detail = *reply ? (*reply)->detail : std::nullopt;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    // Without a status there is nothing to follow, so the dialog on top is closed and the failure
    // dialog takes its place.
    if (!status) {
        billLog(QStringLiteral("先付firstPay: payStatus 为空，按失败处理（防弹窗孤儿化）"));
        _closeTopDialog();
        PayDialogs::PayFailedInputs failed;
        failed.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, failed);
        co_return false;
    }
    // False is returned here although the payment has not failed: it is still waiting. A scan
    // payment already has its wait dialog, which is told by an event; other methods close the
    // dialog on top and open a wait dialog with the ids needed to ask for the result.
    if (*status == PayStatus::waitingPay || *status == PayStatus::waitingConfirm) {
        if (!isScan) {
            _closeTopDialog();
            PayDialogs::AdvanceWaitInputs wait;
            wait.amount = amount;
            wait.busiOrderId = orderIdText;
            wait.paymentName = nameText;
            wait.requestPayId = requestPayId;
            if (detail->payId)
                wait.payId = *detail->payId;
            DialogUtils::present(PayDialogs::advanceWait, wait);
        } else {
            WaitScanPayDialogEvent event;
            event.status = ScanWaitStatus::waiting;
            event.row = std::make_shared<const PayRowsInfo>(
                PayRowsInfo::scanWaiting(payType.paymentName, requestPayId, amount, busiOrderIdValue, &*detail));
            EventBusUtil::fire(event);
        }
        co_return false;
    }
    if (*status == PayStatus::paid) {
        if (cashierType == CashierType::member && info && OptionalText::filled(info->memberId)) {
            co_await _refreshMember(*info->memberId);
            if (!self)
                co_return false;
        }
        // The drawer opens for a cash payment whose caller asked for it, and before the row is
        // added, because adding may finish the order.
        if (args.payType == PayType::cash && args.openDrawer)
            co_await PrinterManager::instance().openDrawer();
        if (!self)
            co_return false;
        PayRowsInfo row;
        row.paymentName = nameText;
        row.payId = detail->payId.value_or(QString());
        row.busiOrderId = detail->busiOrderId.value_or(QString());
        row.amount = detail->amount;
        row.payType = detail->payType;
        row.discountAmount = detail->discountAmount;
        row.payAmount = detail->payAmount;
        row.status = QStringLiteral("2");
        row.score = args.useScore;
        row.requestPayId = requestPayId;
        row.paymentNameId = detail->paymentNameId;
        // Not awaited, and a method without an autoFinishOrder value leaves the order open even
        // when nothing remains.
        addPayList(row, payType.autoFinishOrder.value_or(false));
        // From now on a result that arrives later under this request id is dropped by
        // _dealPayResult.
        lastRequestPayId() = requestPayId;
        voicePayPlay(detail->amount, detail->payType, detail->paymentNameId);
        // The second half of a payment with points: `amount` was not part of the request above,
        // and with 0 left there is nothing more to ask of the member.
        if (args.scoreToAmt && amount > 0)
            memberPayRequestTask(amount, payType, true);
        AdvanceBillServices::current().cardTerminalClean();
        co_return true;
    }
    if (PayStatus::isFailedOrClosed(*status)) {
        _closeTopDialog();
        PayDialogs::PayFailedInputs failed;
        failed.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, failed);
    }
    co_return false;
}

// Handles a result that arrives after firstPay has returned. Paid books the row, failed or closed
// shows the failure dialog, and a status that is still waiting changes nothing, so the result can
// be asked for again. True means that the payment was booked by this call.
QCoro::Task<bool> AdvanceBillLogic::_dealPayResult(PayTypeInfo payType, PayRowsInfo row, QString payStatus)
{
    if (payStatus == PayStatus::paid) {
        const QString request = row.requestPayId.value_or(QString());
        // Two queries can bring the same paid result, and the second must not be booked or
        // announced again. A result without a request id cannot be compared and is let through to
        // addPayList, which still checks the pay id.
        if (!request.isEmpty() && lastRequestPayId() == request) {
            billLog(QStringLiteral("先付_dealPayResult: requestPayId=") + request + QStringLiteral(" 已处理，抛弃重复结果"));
            co_return false;
        }
        lastRequestPayId() = request;
        UnresolvedPayment::settled(request, true);
        PayRowsInfo paid;
        paid.paymentName = payType.paymentName.value_or(QString());
        paid.payId = row.payId.value_or(QString());
        paid.busiOrderId = row.busiOrderId.value_or(QString());
        paid.amount = row.amount;
        paid.payType = row.payType;
        paid.discountAmount = row.discountAmount;
        paid.payAmount = row.payAmount;
        paid.status = QStringLiteral("2");
        paid.requestPayId = row.requestPayId;
        paid.paymentNameId = row.paymentNameId;
        // Compared after addPayList to tell whether that already popped the wait dialog. Without
        // it, a second pop could close whatever dialog lies beneath.
        const qsizetype depth = AppNavigator::instance().stack().size();
        addPayList(paid, payType.autoFinishOrder.value_or(false));
        voicePayPlay(row.amount, row.payType, row.paymentNameId);
        AdvanceBillServices::current().cardTerminalClean();
        // addPayList has closed the wait dialog when the order stays open; a finishing order
        // leaves it to be closed here.
        if (AppNavigator::instance().stack().size() == depth)
            _closeTopDialog();
        co_return true;
    }
    // The failure is settled under its request id before the dialogs change, so it does not hold
    // back the next payment of this order.
    if (PayStatus::isFailedOrClosed(payStatus)) {
        // The payment has its outcome: it is no longer kept as unresolved.
        UnresolvedPayment::settled(row.requestPayId.value_or(QString()), false);
        _closeTopDialog();
        PayDialogs::PayFailedInputs failed;
        failed.reason = QString();
        DialogUtils::present(PayDialogs::payFailed, failed);
    }
    co_return false;
}

void AdvanceBillLogic::voicePayPlay(std::optional<qint64> amount, const std::optional<QString> &payType,
                                    const std::optional<QString> &paymentNameId)
{
    // No announcement kind means silence.
    if (const std::optional<VoicePlayPayType> kind = PaymentVoice::announcementOf(amount, payType, paymentNameId))
        VoicePlayHandle::startPayVoicePlay(*amount, *kind);
}

// ---- revocations ------------------------------------------------------------------------------------

QCoro::Task<> AdvanceBillLogic::cancelPayment(PayRowsInfo row, bool isReduce)
{
    co_await _revokePayment(std::move(row), isReduce, std::nullopt);
}

QCoro::Task<> AdvanceBillLogic::cancelScanPayment(PayRowsInfo row, QString refundReason)
{
    // The mere presence of a reason, even an empty one, makes this a scan refund, with its own
    // closing message; the amount is always taken off paidAmount.
    co_await _revokePayment(std::move(row), true, std::move(refundReason));
}

QCoro::Task<> AdvanceBillLogic::_revokePayment(PayRowsInfo row, bool isReduce, std::optional<QString> refundReason)
{
    QPointer<AdvanceBillLogic> self(this);
    // A payment cannot be taken back while the order is being finished with it; finishOrder
    // refuses in the same way while isCancelling is set.
    if (isFinishing) {
        AppToast::showToastCenter(Messages::text("finish_order_in_progress_toast"));
        co_return;
    }
    // Answers of the polling dialogs that arrive meanwhile are dropped, however the revocation ends.
    isCancelling = true;
    // Resets the flag on every way out of this coroutine, early returns included; left set, it
    // would make addPayList drop all further payments. The bill is tested because it may have been
    // destroyed during a wait.
    const auto cancelled = qScopeGuard([&self] {
        if (self)
            self->isCancelling = false;
    });
    const bool scanRefund = refundReason.has_value();
    const PaymentRevocation::Road road = PaymentRevocation::roadOf(row);
    if (!scanRefund && road == PaymentRevocation::Road::voucherFirst) {
        const QString record = row.verificationRecordId.value_or(QString());
        const bool revoked = co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(
            CouponRevokeType::record, std::nullopt, std::nullopt, record);
        if (!self)
            co_return;
        // A voucher the platform still holds as used stays on the bill (and the order open):
        // dropping the row would sell the goods without the voucher's money.
        if (!revoked) {
            LogWork::writeLog(QStringLiteral("先付撤销券失败，保留券支付记录:") + record, LogErrorType::payLog);
            co_return;
        }
        // False, because voucher money never entered paidAmount. The cart's mark of the voucher
        // goes next, and the order is closed last, when the row no longer keeps it open.
        removePayList(row, false);
        if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
            cart->removeGoodsCouponRecord(record);
        closeUnpaidOrder();
        co_return;
    }
    if (road == PaymentRevocation::Road::cardTerminal) {
        cancelEmsPay(row, isReduce);
        co_return;
    }
    const auto reply = co_await PayFirstOrderApi::instance().cancelPayment(row.amount.value_or(0), row.busiOrderId,
                                                                           row.payId, refundReason);
    // Without a successful reply the row stays, as the money has not been given back.
    if (!self || !reply)
        co_return;
    if (scanRefund) {
        // The wait dialog goes first so that the notice is not opened on top of it. The row is
        // removed after the notice, once the cashier has seen it.
        _closeTopDialog();
        co_await PayDialogUtils::instance().showCancelScanPayIKnowDialog(QString::number(row.amount.value_or(0)),
                                                                         row.paymentName.value_or(QString()));
        if (!self)
            co_return;
    }
    removePayList(row, isReduce);
    // removePayList has already given the amount back to the member on screen; the balance is now
    // read again so that the server's figure counts.
    const DetailInquiryEntity member = MemberInformationLogic::to()->getDetailMemberEntity();
    if (PaymentRevocation::givesMemberBalanceBack(row) && member.info() && OptionalText::filled(member.info()->memberId)) {
        co_await _refreshMember(*member.info()->memberId);
        if (!self)
            co_return;
    }
    // Last, since it acts just when the removed row was the final one on the bill.
    closeUnpaidOrder();
}

// Asks the server to cancel without a refund reason and drops the row on success. A failure keeps
// the row, and closing the order is not part of this path.
QCoro::Task<> AdvanceBillLogic::cancelEmsPay(PayRowsInfo row, bool isReduce)
{
    QPointer<AdvanceBillLogic> self(this);
    const auto reply = co_await PayFirstOrderApi::instance().cancelPayment(row.amount.value_or(0), row.busiOrderId,
                                                                           row.payId);
    if (self && reply)
        removePayList(row, isReduce);
}

#include "moc_advance_bill_logic.cpp"
