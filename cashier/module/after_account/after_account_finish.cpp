// Finishing a dine-in order (automatically once the payments cover it, or from the settle
// buttons), the zero-amount payment, the whole-order free, the deposits spread over the amount due,
// and what the pay-type column reads and taps.

#include "module/after_account/after_account_cashier_logic.h"

#include "pub/constants/flag_codes.h"
#include "pub/constants/reply_codes.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/member/member_benefits_logic.h"
#include "module/on_account/search_on_account_logic.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_members.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/checkout_rows/pay_type_tiles.h"
#include "module/config/checkout_rules.h"
#include "module/config/coupon_verify_util.h"
#include "net/local/local_repository.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/voucher_api.h"
#include "pub/entity/order/request_post_order_pay.h"
#include "pub/entity/table/table_utile.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QTimer>

// --- deposits ------------------------------------------------------------------------------------------

void AfterAccountCashierLogic::_deductAmounts(qint64 amount, QList<TessaryDepositList> &deposits)
{
    // Spreads the amount over the deposits in list order, each one giving what it has until
    // nothing is left. With 100 to cover and deposits holding 60, 70 and 50, they get 60, 40 and
    // 0.
    qint64 left = amount;
    for (TessaryDepositList &deposit : deposits) {
        if (left <= 0) {
            // Deposits after the amount is covered are set to 0 rather than skipped, so a figure
            // from an earlier spread cannot survive. An amount of zero or less resets the whole
            // list this way.
            deposit.deductedAmount = 0;
            continue;
        }
        // A deposit without a remaining amount counts as 0, so it takes nothing and the next one
        // is tried.
        const qint64 take = std::min<qint64>(left, deposit.remainAmount.value_or(0));
        deposit.deductedAmount = take;
        left -= take;
    }
}

// Runs in stages: permission, the deposit dialog hook, a re-read of the order, then an automatic
// finish if the deposits close the bill exactly. Stopping at any stage leaves the order open.
QCoro::Task<> AfterAccountCashierLogic::depositTap(PayTypeInfo method)
{
    Q_UNUSED(method)
    QPointer<AfterAccountCashierLogic> self(this);
    // The controller can be destroyed while a coroutine waits, so self is tested after each
    // co_await before any member is touched. The same pattern is used by the other tasks here.
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::payDeposit);
    if (!self || !allowed)
        co_return;
    // Read after the permission answer, because the amount due may have changed while that was
    // pending.
    const qint64 remain = unpaidAmount();
    if (remain <= 0) {
        AppToast::showToastCenter(Messages::text("paymentSufficientToast"));
        co_return;
    }
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString busiOrderId = table ? table->busiOrderId.value_or(QString()) : QString();
    auto &consume = AfterAccountPayHooks::instance().earnestMoneyConsumption;
    if (!AfterAccountPayHooks::isSet(bool(consume), "earnestMoneyConsumption"))
        co_return;
    const bool bound = co_await consume(remain, busiOrderId);
    if (!self || !bound)
        co_return;
    // The order is read again before the totals and the deposit list are used below, since binding
    // a deposit has just changed what the order owes.
    co_await preOrderInfo();
    if (!self)
        co_return;
    // Goes on only with auto pay on, at least one deposit, and deposits equal to the open amount.
    // With a total of 1000 and 400 paid, a deduction of 600 continues, while 500 stops here and
    // leaves the rest to be paid.
    if (LocalRepository::instance().readAutoPay() != Flag::yes || totalAmount - paidAmount != depositDeductAmount
        || depositList.isEmpty())
        co_return;
    auto &refund = AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund;
    if (!AfterAccountPayHooks::isSet(bool(refund), "earnestMoneyConsumptionRefund"))
        co_return;
    // No choice means the refund step was not completed, and the order is then not finished.
    const std::optional<AfterAccountPayHooks::DepositRefund> choice = co_await refund(depositList);
    if (!self || !choice)
        co_return;
    FinishArgs args;
    args.tessaryDepositList = depositList;
    args.printEarnestRefundTicket = choice->printTicket;
    args.refundMethod = choice->refundMethod;
    finishOrder(std::move(args));
}

// --- finishing -----------------------------------------------------------------------------------------

QCoro::Task<> AfterAccountCashierLogic::_autoFinish()
{
    QPointer<AfterAccountCashierLogic> self(this);
    // An order with deposits cannot be finished directly: the refund choice has to be made first
    // and travels with the finish request. An order without deposits goes straight to the plain
    // finish below.
    if (!depositList.isEmpty()) {
        auto &refund = AfterAccountPayHooks::instance().earnestMoneyConsumptionRefund;
        if (!AfterAccountPayHooks::isSet(bool(refund), "earnestMoneyConsumptionRefund"))
            co_return;
        // Copied before waiting, so the list sent with the finish is the one the refund choice was
        // made for, even if depositList is replaced in the meantime.
        const QList<TessaryDepositList> deposits = depositList;
        const std::optional<AfterAccountPayHooks::DepositRefund> choice = co_await refund(deposits);
        if (!self || !choice)
            co_return;
        FinishArgs args;
        args.tessaryDepositList = deposits;
        args.printEarnestRefundTicket = choice->printTicket;
        args.refundMethod = choice->refundMethod;
        finishOrder(std::move(args));
        co_return;
    }
    // This only starts the finish and does not wait for the server, so the price display is set to
    // 0 while the request is still running.
    finishOrder();
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(0));
}

void AfterAccountCashierLogic::finishOrder(FinishArgs args)
{
    // One finish at a time: a second call during a running request is logged and dropped, not
    // queued, and its arguments are lost.
    if (_isFinishing) {
        LogWork::writeLog(QStringLiteral("正餐finishOrder: 结账请求进行中，忽略重复结账"), LogErrorType::payLog);
        return;
    }
    // The task is not awaited. A QCoro task runs at once up to its first suspension, so
    // _isFinishing is already set when this call returns and a quick second tap meets the guard
    // above.
    finishOrderTask(std::move(args));
}

// Does not check _isFinishing itself, so callers should come through finishOrder. Without a table
// it returns before the flag is set, which leaves later finishes possible.
QCoro::Task<> AfterAccountCashierLogic::finishOrderTask(FinishArgs args)
{
    QPointer<AfterAccountCashierLogic> self(this);
    const std::shared_ptr<TableInfo> current = _trolley()->table();
    if (!current)
        co_return;
    // The table as it is when the finish is sent.
    const TableInfo table = *current;
    DineInCheckoutApi::FinishOptions options;
    FinishRequest::putDepositSettlement(options, args.tessaryDepositList, args.printEarnestRefundTicket, args.refundMethod);
    _isFinishing = true;
    NetResult<PaymentEntity> reply = co_await DineInCheckoutApi::instance().finishPostOrder(
        table.busiOrderId, isPrintAccountTicket, openInvoice, std::move(options));
    if (!self)
        co_return;
    // Cleared on success and on failure alike, before the error branches: the retry after revoking
    // vouchers calls finishOrder again and would be dropped if the flag were still set.
    _isFinishing = false;
    if (reply) {
        PendingPaymentBook::forgetOrder(table.busiOrderId.value_or(QString()));
        // The table screen shows the table's next state on the next turn of the event loop.
        const TableInfo finished = table;
        // The lambda holds its own copy of the table and does not use the controller, so it still
        // works after the trolley has been emptied and the checkout page removed.
        QTimer::singleShot(0, [finished] {
            TableInfo next = finished;
            // Only the copy handed to the table list loses its reverse-order flag.
            next.reverseOrderFlag.reset();
            if (ListCashierTableLogic::isRegistered()) {
                const QString state = TableUtile::getNextTableState(finished.tableStatus.value_or(QString()),
                                                                    ShopManager::instance()._clearTableType);
                ListCashierTableLogic::to()->bindBusiOrderId(state, std::make_shared<TableInfo>(next), QString());
            }
            after_account_members::deleteMemberEntity(finished.tableId.value_or(QString()));
            if (SearchOnAccountLogic *credit = SearchOnAccountLogic::find())
                credit->deleteCreditDetailEntity(finished.tableId.value_or(QString()));
        });
        // Must come after the copies above are taken, since the trolley no longer has a table from
        // here on.
        _trolley()->setTable(nullptr);
        order_meal_out::showSubPayPage();
        order_meal_out::resetPriceDisplay();
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
        // Leave the checkout: its own route entry, wherever it stands now.
        AppNavigator &navigator = AppNavigator::instance();
        // Searches from the top of the stack for the checkout page and removes that one entry by
        // id. Dialogs or pages lying above it stay open, and if the route is not in the stack
        // nothing is removed.
        const QList<NavEntry> stack = navigator.stack();
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if (!it->dialog && it->name == QLatin1String("/afterAccountCashier")) {
                navigator.remove(it->id);
                break;
            }
        co_return;
    }
    const ErrorEntity error = reply.error();
    const bool ebo301 = error.retCode == ReplyCode::vouchersBlockFinishing;
    // Just the two voucher codes are handled further. Any other error ends here, with the table
    // still in the trolley.
    if (!ebo301 && error.retCode != ReplyCode::vouchersBlockCancelling)
        co_return;
    const std::optional<VerificationCouponFirstList> vouchers =
        co_await VoucherApi::instance().verificationCouponFirstList(table.tableId);
    if (!self)
        co_return;
    // An absent or empty answer leaves the cached coupon list as it was; the dialog below is shown
    // in either case.
    if (vouchers && vouchers->rows && !vouchers->rows->isEmpty())
        CacheService::instance().setCouponListWithTable(*vouchers->rows);
    // The two codes share this dialog and differ in the last text: ebo301 offers adding dishes,
    // the other code cancelling the order.
    const bool revoke = co_await DialogUtils::showCancelDialog(
        error.retMsg, Messages::text("coupon_cancel_and_order_tips"), Messages::text("vouchers_verify"),
        Messages::text(ebo301 ? "coupon_cancel_and_add_tips" : "coupon_cancel_order_tips"));
    if (!self)
        co_return;
    if (revoke) {
        // The vouchers are revoked for the order captured at the start, and the finish is tried
        // again only if that succeeded.
        const bool revoked = co_await couponVerifyUtil().revokeVerificationCouponFirst(CouponRevokeType::order,
                                                                                       table.busiOrderId);
        if (self && revoked)
            finishOrder();
        co_return;
    }
    // Reached when the cashier did not choose to revoke. An order already holding a voucher
    // payment may not get more dishes, so it stays on the checkout.
    if (hasVoucherPayment()) {
        AppToast::showToastCenter(Messages::text("paymentOrderCannotAddDishesToast"));
        co_return;
    }
    AppNavigator &navigator = AppNavigator::instance();
    // Avoids replacing the ordering page with a second copy of itself when it is already showing.
    if (navigator.currentRoute() == QLatin1String("/afterOrderMeal"))
        co_return;
    AfterAccountShoppingTrolleyLogic *cart = _trolley();
    // The ordering page opens in add-dishes mode with the current table, the goods already ordered
    // and their amount.
    QVariantMap arguments{{QStringLiteral("tableKey"), QVariant::fromValue(cart->table())},
                          {QStringLiteral("oldGoodsListKey"), QVariant::fromValue(cart->goodsList)},
                          {QStringLiteral("addMealKey"), true},
                          {QStringLiteral("goodsAmountKey"), cart->goodsAmount}};
    navigator.replace(QStringLiteral("/afterOrderMeal"), arguments);
}

// Starts the payment without waiting and drops its result. A null billId pays the whole order, a
// set one pays a single split bill.
void AfterAccountCashierLogic::zeroYuanPayment(std::optional<QString> billId) { zeroYuanPaymentTask(std::move(billId)); }

QCoro::Task<> AfterAccountCashierLogic::zeroYuanPaymentTask(std::optional<QString> billId)
{
    (void)co_await _zeroPay(std::move(billId), true);
}

QCoro::Task<bool> AfterAccountCashierLogic::billZeroPaymentTask(QString billId)
{
    // Passing false leaves finishing to the caller, which can await the result for one bill after
    // another.
    return _zeroPay(std::move(billId), false);
}

// Shared by both zero-amount paths. True means the server accepted the payment; false means it was
// refused, failed, is still unclear, or the controller went away before the answer was handled.
QCoro::Task<bool> AfterAccountCashierLogic::_zeroPay(std::optional<QString> billId, bool autoFinish)
{
    QPointer<AfterAccountCashierLogic> self(this);
    // A bill that could not be read shows 0 due without being paid in full.
    if (refusesPayment())
        co_return false;
    const std::shared_ptr<TableInfo> table = _trolley()->table();
    const QString busiOrderId = table ? table->busiOrderId.value_or(QString()) : QString();
    // Created once and used for both the request and the wait dialog, so that the dialog asks
    // about this very payment.
    const QString requestPayId = CommonUtils::requestPayId();
    RequestPostOrderPay request = RequestPostOrderPay::forLogin();
    request.amount = 0;
    request.billId = billId;
    request.busiOrderId = busiOrderId;
    request.cashierType = QStringLiteral("1");
    request.payType = QStringLiteral("1");
    request.paymentName = Messages::text("cashPayment");
    request.paymentNameId = QStringLiteral("1");
    request.requestPayId = requestPayId;
    if (memberInfo) {
        // The member is identified by phone number, or by member id when the phone is missing or
        // empty.
        request.tel = memberInfo->tel && !memberInfo->tel->isEmpty() ? memberInfo->tel : memberInfo->memberId;
        request.countryDialCode = memberInfo->countryDialCode;
    }
    if (isRegistered())
        request.couponEntity = selectCouponEntity;
    request.totalAmount = totalAmount;
    NetResult<entity::Json> reply =
        co_await DineInCheckoutApi::instance().postOrderPay(requestPostOrderPayToJson(request), true);
    if (!self)
        co_return false;
    if (reply) {
        // With no bill the whole order was at 0, so it can be finished straight away. A bill is
        // only one part of the order, so its payment row is recorded instead.
        if (!billId) {
            finishOrder();
        } else if (reply->has_value()) {
            if (const std::optional<PayRowsInfo> row = _payResponseOf(**reply)) {
                if (autoFinish) {
                    addPayListTask(*row, true);
                } else {
                    // The caller finishes the order itself once every bill is paid.
                    payList.append(*row);
                    // The new row is shown at once, before the order and the payment list are read
                    // again from the server.
                    Q_EMIT updated();
                    co_await preOrderInfo();
                    if (!self)
                        co_return true;
                    co_await loadPayList();
                }
            }
        }
        co_return true;
    }
    const ErrorEntity error = reply.error();
    PayDialogs::PayFailedInputs failed;
    failed.reason = error.retMsg;
    failed.isRefresh = error.retCode == ReplyCode::paymentRefused;
    // A definite refusal is always shown as a failure. A connection error leaves the outcome
    // unknown and takes the wait dialog instead.
    if (error.retCode != ReplyCode::paymentRefused && error.errorType == ErrorType::netConnectError) {
        PayDialogs::AfterWaitInputs wait;
        wait.busiOrderId = busiOrderId;
        wait.paymentName = Messages::text("cashPayment");
        wait.requestPayId = requestPayId;
        // The payment may have gone through: the wait dialog says that it is being checked, and
        // no failure is shown before the server's answer.
        DialogUtils::present(PayDialogs::afterWait, wait);
        co_return false;
    }
    DialogUtils::present(PayDialogs::payFailed, failed);
    co_return false;
}

// Applies the discount on the server, re-reads the order, and settles it with a zero payment only
// if nothing is left to pay.
QCoro::Task<> AfterAccountCashierLogic::orderFreeTask(OrderDiscount discount)
{
    QPointer<AfterAccountCashierLogic> self(this);
    DiscountNamed named;
    named.orderDiscount = discount;
    const entity::Json request = discountRequest(QStringLiteral("1"), std::move(named)).toJson();
    NetResult<entity::Json> reply = co_await DineInCheckoutApi::instance().operateCashierDiscount(request);
    if (!self || !reply)
        co_return;
    co_await preOrderInfo();
    if (!self)
        co_return;
    // A discount that leaves an amount open stops here, and the rest is paid in the usual way.
    if (totalAmount == 0)
        zeroYuanPayment();
}

// --- the pay-type column -------------------------------------------------------------------------------

bool AfterAccountCashierLogic::hasVoucherPayment() const
{
    for (const PayRowsInfo &row : payList)
        if (row.isVoucher())
            return true;
    return false;
}

QString AfterAccountCashierLogic::memberLevelName() const
{
    return pay_type_tiles::memberLevelName(memberInfo ? &*memberInfo : nullptr);
}

QString AfterAccountCashierLogic::memberLineText() const
{
    return pay_type_tiles::memberLineText(memberInfo ? &*memberInfo : nullptr);
}

QString AfterAccountCashierLogic::memberBalanceText() const
{
    // A dash marks that no member is logged in, which differs from a member whose balance is 0.
    if (!memberInfo)
        return Messages::text("balance") + QStringLiteral(":-");
    const QString symbol = CurrencySymbol::instance().symbol();
    return Messages::text("balance") + QStringLiteral(":") + (symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol)
        + IntFormating::currencyFormatWithDef(memberInfo->balanceSum.value_or(0));
}

QString AfterAccountCashierLogic::memberCouponText() const
{
    int count = memberCouponCount;
    ControllerRegistry &registry = ControllerRegistry::instance();
    // The benefits controller is looked up only if it already exists; otherwise the count held
    // here is used alone.
    if (registry.isCreated(QString::fromLatin1(MemberBenefitsLogic::typeName)))
        if (auto *benefits = qobject_cast<MemberBenefitsLogic *>(registry.find(QString::fromLatin1(MemberBenefitsLogic::typeName))))
            count = std::max(count, benefits->couponTotal());
    return pay_type_tiles::memberCouponText(memberInfo ? &*memberInfo : nullptr, count);
}

QVariantList AfterAccountCashierLogic::discountEntries() const
{
    return pay_type_tiles::discountEntries(orderDiscount ? &*orderDiscount : nullptr);
}

QVariantList AfterAccountCashierLogic::activityTiles() const { return pay_type_tiles::activityTiles(actList, isExpand, actId); }

QString AfterAccountCashierLogic::activityToggleKey() const { return pay_type_tiles::activityToggleKey(actList, isExpand); }

QVariantList AfterAccountCashierLogic::payMethods() const { return pay_type_tiles::payMethods(); }

void AfterAccountCashierLogic::discountEntryTapped(const QString &type) { payDiscountItemTap(type); }

void AfterAccountCashierLogic::activityTapped(const QString &activityId) { activityTap(activityId); }

void AfterAccountCashierLogic::memberButtonTapped()
{
    // Once a voucher has been used as payment, the member can no longer be changed or used from
    // this button.
    if (hasVoucherPayment()) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    if (!memberInfo) {
        loginMember();
        return;
    }
    // The member payment opens the dialog with the table's member.
    memberPay(PayTypeInfo());
}

void AfterAccountCashierLogic::memberLogoutTapped()
{
    if (hasVoucherPayment()) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    loginMember();
}

QVariantList AfterAccountCashierLogic::aaPayMethods() const
{
    QVariantList out;
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().aaShopPaymentList();
    if (!methods)
        return out;
    for (const std::shared_ptr<PayTypeInfo> &method : *methods)
        out << (method ? QVariant::fromValue(*method) : QVariant());
    return out;
}

void AfterAccountCashierLogic::aaPayMethodTapped(int index)
{
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().aaShopPaymentList();
    // The list is fetched anew on the tap and may have changed since it was drawn, so the index
    // and the entry are both checked.
    if (!methods || index < 0 || index >= int(methods->size()) || !methods->at(index))
        return;
    const PayTypeInfo method = *methods->at(index);
    // The order matters: _splitPayRefused can itself start a zero payment, so it must not run when
    // payment is refused altogether.
    if (refusesPayment() || _splitPayRefused())
        return;
    toPay(method);
}

// Returns true when the tapped method must not open, after telling the cashier why. It also has a
// side effect: a current bill of 0 is paid on the spot.
bool AfterAccountCashierLogic::_splitPayRefused()
{
    AaPayProviders &split = AaPayProviders::instance();
    // Dishes not yet assigned to a bill block payment, and the message gives their number.
    if (!split.aaPayGoodsList().isEmpty()) {
        AppToast::showToastCenter(
            Messages::text(QStringLiteral("aa_not_split_to_pay"), {QString::number(split.aaPayGoodsList().size())}));
        return true;
    }
    const QList<BillData> bills = split.billModelList();
    const int current = split.billSwitchBarIndex();
    // Without bills, or with an index outside the list, there is nothing to check and the tap goes
    // through.
    if (!bills.isEmpty() && current >= 0 && current < bills.size()) {
        const BillData &bill = bills.at(current);
        // A bill without a total counts as 0.
        if (bill.totalAmount.value_or(0) == 0) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("aa_bill_auto_pay"), {bill.billName.value_or(QString())}));
            zeroYuanPayment(bill.billId);
            return true;
        }
        bool hasPayments = false;
        for (const BillPayList &entry : billPayList)
            if (entry.billId == bill.billId && entry.payList && !entry.payList->isEmpty())
                hasPayments = true;
        // Nothing left to pay is not enough on its own: the bill must also have a recorded
        // payment. With 0 left and one payment row the tap is refused; with 0 left and no rows it
        // passes.
        if (remainMoneyOffered() < 1 && hasPayments) {
            AppToast::showToastCenter(Messages::text("paymentSufficientToast"));
            return true;
        }
    }
    return false;
}
