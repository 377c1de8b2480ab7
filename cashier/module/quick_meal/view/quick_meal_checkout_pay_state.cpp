/*
 * Runs the pay mode of the fast-food screen: it reads the cart, the checkout and the member into
 * display values and carries out taps as coroutines. A typical action checks its index and whether
 * payments have started, asks for a staff right or a confirmation, then changes the order through
 * QuickMealCheckoutPayUtils or hands over to the payment engine. The cart and checkout states are
 * app-wide and can change during a co_await, so what is needed afterwards is copied first or read
 * again. The cart, checkout and currency symbol, and the member logic if it exists at
 * construction, trigger the redraw.
 */
#include "pub/log/unset_seam_log.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/member/member_dialogs.h"
#include "module/quick_meal/view/quick_meal_checkout_pay_state.h"

#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/checkout_dialogs/manual_wipe.h"
#include "module/checkout_rows/pay_type_tiles.h"
#include "module/config/checkout_rules.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"
#include "module/quick_meal/checkout/quick_meal_pay_engine.h"
#include "module/quick_meal/quick_meal_deposit_hooks.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {

QuickMealCartState &cart() { return QuickMealCartState::instance(); }
QuickMealCheckoutState &checkout() { return QuickMealCheckoutState::instance(); }
QuickMealPayEngine &engine() { return QuickMealPayEngine::current(); }
using Pay = QuickMealCheckoutPayUtils;


// A text with one argument: in place of its "%s", else after it.
QString payWithArg(const char *key, const QString &value)
{
    const QString base = Messages::text(key);
    return base.contains(QLatin1String("%s")) ? QString(base).replace(QLatin1String("%s"), value)
                                              : base + QLatin1Char(' ') + value;
}

// Read from local storage on each tap and not kept here.
bool autoPayOn() { return LocalRepository::instance().readAutoPay() == Flag::yes; }

// Null means that no member is logged in, which hasMember() and vipButtonText() rely on. The
// pointer is borrowed from the member logic, so read it at once and do not hold it across a
// co_await.
const MemberInfo *member() { return MemberInformationLogic::to()->getDetailMemberEntity().info(); }

int memberCouponCount()
{
    // The benefits logic exists only once something has created it; until then the count is 0, and
    // to() is not called.
    if (!ControllerRegistry::instance().isCreated(QString::fromLatin1(MemberBenefitsLogic::typeName)))
        return 0;
    return MemberBenefitsLogic::to()->couponTotal();
}

// The manual discounts on single lines. activityTask names them as conflicts and removes them when
// the chosen activity cannot be combined with manual discounts.
bool isManualLineDiscount(const QString &type)
{
    return type == QLatin1String("h2") || type == QLatin1String("h21") || type == QLatin1String("h22")
        || type == QLatin1String("h23");
}

QCoro::Task<bool> askConflict(QStringList names)
{
    CheckoutDialogs::DiscountConflictInputs inputs;
    inputs.names = std::move(names);
    const std::optional<bool> agreed = co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
    // A dialog closed without an answer gives nullopt, which is not equal to true and so counts as
    // a refusal.
    co_return agreed == true;
}

// Passing no value for all four discount fields clears the whole-order discount. Callers pass
// false for isRefresh when another change follows that recalculates anyway.
QCoro::Task<> cancelOrderDiscount(bool isRefresh)
{
    co_await Pay::updateOrderDiscount(std::nullopt, std::nullopt, std::nullopt, std::nullopt, isRefresh);
}

// The member look-up of the fast-food checkout.
void showMemberInquiry(bool autoFinish)
{
    MemberDialogs::InquiryInputs inputs;
    inputs.isFromQuickMeal = true;
    inputs.autoFinishOrder = autoFinish;
    DialogUtils::open(MemberDialogs::memberInquiry, std::move(inputs));
}

// The member's dialog opens through the checkout's member payment, which hands it the member and
// the coupon the cart holds.
void showMemberPay(bool autoFinish)
{
    // Only the auto-finish flag is filled in. This local hides the member() function within the
    // body.
    PayTypeInfo member;
    member.autoFinishOrder = autoFinish;
    QuickMealCheckoutPayUtils::_memberPay(member);
}

} // namespace

QuickMealCheckoutPayState::QuickMealCheckoutPayState(QObject *parent) : BillDetailState(parent)
{
    connect(&cart(), &QuickMealNotifier::changed, this, &QuickMealCheckoutPayState::changed);
    connect(&checkout(), &QuickMealNotifier::changed, this, &QuickMealCheckoutPayState::changed);
    // to() may give null here, so the connection is made only for a member logic that already
    // exists.
    if (MemberInformationLogic *logic = MemberInformationLogic::to())
        connect(logic, &MemberInformationLogic::changed, this, &QuickMealCheckoutPayState::changed);
    connect(&CurrencySymbol::instance(), &CurrencySymbol::symbolChanged, this, &QuickMealCheckoutPayState::changed);
}

// Any row counts, whatever its status, so a payment still waiting for its result locks discounts
// just as a completed one does. Deposits count as payments too.
bool QuickMealCheckoutPayState::paymentsStarted()
{
    return !checkout().payList().isEmpty() || !checkout().depositPayList().isEmpty();
}

// Adds the w2 entries back to the payable amount, so that a new wipe is chosen from the amount
// before them and not on top of them. With 9950 fen payable and a w2 entry of 50, the base is
// 10000.
qint64 QuickMealCheckoutPayState::wipeBaseAmount()
{
    qint64 amount = cart().orderRealAmt();
    for (const PayDiscountInfo &entry : cart().payDiscountInfoList())
        if (entry.discountType == QLatin1String("w2"))
            amount += entry.amount;
    return amount;
}

// --- pay-mode cart ----------------------------------------------------------------------------------

QString QuickMealCheckoutPayState::countText() const
{
    return payWithArg("itemsInTotal", QString::number(cart().goodsAllStatistic().allGoodsNum.value_or(0)));
}

QString QuickMealCheckoutPayState::payAmountText() const { return BillDetailState::money(cart().orderRealAmt()); }

QString QuickMealCheckoutPayState::orderAmountText() const
{
    // Coupon payments are taken off for the comparison only; payAmountText still shows the full
    // payable amount. With an order of 10000 fen, 10000 payable and 2000 paid by coupon, 8000
    // differs from 10000 and the order amount appears.
    const qint64 payable = cart().orderRealAmt() - checkout().couponPayAmount();
    return cart().orderAmt() == payable ? QString() : BillDetailState::money(cart().orderAmt());
}

QString QuickMealCheckoutPayState::includeTaxLine() const
{
    const std::optional<qint64> tax = cart().includeTaxAmount();
    // A tax of zero still gives a line; only a missing value hides it.
    return tax ? payWithArg("include_tax_amount", BillDetailState::money(*tax)) : QString();
}

void QuickMealCheckoutPayState::addDishTapped()
{
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("paymentOrderCannotAddDishesToast"));
        return;
    }
    // Switches the screen back to ordering; the quick-pay host's showCheckout sets the same state
    // to false.
    InDishes::instance().setState(true);
}

// --- member card and button ------------------------------------------------------------------------------

bool QuickMealCheckoutPayState::hasMember() const { return member() != nullptr; }
QString QuickMealCheckoutPayState::memberLevelName() const { return pay_type_tiles::memberLevelName(member()); }
QString QuickMealCheckoutPayState::memberLineText() const { return pay_type_tiles::memberLineText(member()); }
QString QuickMealCheckoutPayState::memberBalanceText() const { return pay_type_tiles::memberBalanceText(member()); }
QString QuickMealCheckoutPayState::memberCouponText() const
{
    return pay_type_tiles::memberCouponText(member(), memberCouponCount());
}

QString QuickMealCheckoutPayState::vipButtonText() const
{
    const MemberInfo *info = member();
    if (!info)
        return Messages::text("memberLogin");
    // A real-name card is shown by its phone number, any other card type by its card number; a
    // missing value leaves the button text empty.
    return info->cardType == MemberCardType::realName ? info->tel.value_or(QString()) : info->cardNo.value_or(QString());
}

void QuickMealCheckoutPayState::memberButtonTapped()
{
    // Stricter than vipButtonTapped: here any payment or deposit row refuses the tap, and
    // finishing the order automatically follows the setting.
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    const bool autoFinish = autoPayOn();
    if (hasMember()) {
        showMemberPay(autoFinish);
        return;
    }
    showMemberInquiry(autoFinish);
}

void QuickMealCheckoutPayState::vipButtonTapped()
{
    // Voucher rows alone still let the member in: the member's benefits come before the money.
    if (!PayListRules::allowsMemberChange(checkout().payList(), !checkout().depositPayList().isEmpty())) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    if (!hasMember()) {
        // This button asks for automatic finishing regardless of the auto-pay setting.
        showMemberInquiry(true);
        return;
    }
    showMemberPay(true);
}

QCoro::Task<> QuickMealCheckoutPayState::memberLogoutTask()
{
    // The page can be destroyed while the phone update is awaited, so the signal at the end is
    // sent only if it still exists.
    QPointer<QuickMealCheckoutPayState> self(this);
    // The member goes first, so the update below already runs without one. The same call is
    // repeated with true at the end, once the phone is off the order.
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, false);
    co_await Pay::updateTel(std::nullopt, std::nullopt, std::nullopt);
    // Not waited for: the engine holds the cancelling, which outlives this call.
    engine().cancelJifenPay();
    // The card and the button redraw.
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt, true);
    if (self)
        Q_EMIT changed();
}

// --- pay-type column ---------------------------------------------------------------------------------------

QCoro::Task<> QuickMealCheckoutPayState::fetchCashierActList()
{
    // The argument is showError: loading the list for this page does not ask for an error message.
    co_await cart().loadCashierActList(false);
}

QVariantList QuickMealCheckoutPayState::discountEntries() const { return pay_type_tiles::discountEntries(&cart().orderDiscount()); }

QVariantList QuickMealCheckoutPayState::activityTiles() const
{
    return pay_type_tiles::activityTiles(cart().cashierActList(), checkout().cashierActListIsExpand(), cart().actId());
}

QString QuickMealCheckoutPayState::activityToggleKey() const
{
    return pay_type_tiles::activityToggleKey(cart().cashierActList(), checkout().cashierActListIsExpand());
}

QVariantList QuickMealCheckoutPayState::payMethods() const { return pay_type_tiles::payMethods(); }

void QuickMealCheckoutPayState::toggleExpand() { checkout().setCashierActListIsExpand(!checkout().cashierActListIsExpand()); }

// The steps are ordered: started payments refuse the tap, the type selects a staff right, the
// right is asked for, and only then is the present discount looked at. An unknown type ends before
// anybody is asked.
QCoro::Task<> QuickMealCheckoutPayState::discountEntryTask(QString type)
{
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    const char *title = nullptr;
    // The initial value is already the right for orderRate, so that branch sets only the title.
    StaffPermissionType right = StaffPermissionType::finishOrderOrderDiscount;
    if (type == DiscountType::orderRate) {
        title = "account_authorization_finishOrderOrderDiscount";
    } else if (type == DiscountType::orderReduction) {
        title = "account_authorization_finishOrderOrderReduce";
        right = StaffPermissionType::finishOrderOrderReduce;
    } else if (type == DiscountType::freeOrder) {
        title = "account_authorization_finishOrderOrderFree";
        right = StaffPermissionType::finishOrderOrderFree;
    } else {
        co_return;
    }
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(title), right);
    if (!allowed)
        co_return;
    // Read after the permission question, because the order may have changed while it was open.
    // The copy keeps the decision below on one consistent state.
    const OrderDiscount now = cart().orderDiscount();
    if (type == DiscountType::orderRate) {
        // A second tap on an active discount takes it off and opens no dialog.
        if (now.orderRate) {
            co_await cancelOrderDiscount(true);
            co_return;
        }
        // Rate and reduction exclude each other: the user must agree before the reduction is
        // dropped, and a refusal leaves it in place. The orderReduction branch does the same the
        // other way round.
        if (now.orderReduceAmt) {
            QStringList names{Messages::text("orderReduction")};
            const bool agreed = co_await askConflict(std::move(names));
            if (!agreed)
                co_return;
            co_await cancelOrderDiscount(true);
        }
        PayDialogs::DiscountInputs inputs;
        inputs.isFromQuickMeal = true;
        DialogUtils::present(PayDialogs::discountTotal, inputs);
        co_return;
    }
    if (type == DiscountType::orderReduction) {
        if (now.orderReduceAmt) {
            co_await cancelOrderDiscount(true);
            co_return;
        }
        if (now.orderRate) {
            QStringList names{Messages::text("orderDiscount")};
            const bool agreed = co_await askConflict(std::move(names));
            if (!agreed)
                co_return;
            co_await cancelOrderDiscount(true);
        }
        PayDialogs::ReductionInputs inputs;
        // Taken after the old rate has been cancelled; read earlier, it would give the dialog a
        // figure with that discount still in it.
        inputs.remainAmount = Pay::getRemainMoney();
        inputs.isFromQuickMeal = true;
        DialogUtils::present(PayDialogs::reductionTotal, inputs);
        co_return;
    }
    // Only freeOrder gets this far. No conflict is asked about here and the present discounts are
    // left untouched.
    CheckoutDialogs::QuickMealInputs inputs;
    inputs.isFromQuickMeal = true;
    DialogUtils::present(CheckoutDialogs::orderFree, inputs);
}

// One activity at a time: with A chosen, tapping B only shows a message, tapping A takes it off,
// and after that B can be applied.
QCoro::Task<> QuickMealCheckoutPayState::activityTask(QString activityId)
{
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    // A copy, since the cart's own value may change during the waits below. An empty id is treated
    // as nothing chosen by the first test.
    const std::optional<QString> chosen = cart().actId();
    if (chosen && !chosen->isEmpty() && *chosen != activityId) {
        AppToast::showToastCenter(Messages::text("alreadyParticipatingInMarketingActivitiesToast"));
        co_return;
    }
    if (chosen && *chosen == activityId) {
        co_await Pay::updateActId(std::nullopt, false);
        co_return;
    }
    std::optional<CashierActListEntityData> activity;
    for (const CashierActListEntityData &act : cart().cashierActList().value_or(QList<CashierActListEntityData>()))
        if (act.activityId.value_or(QString()) == activityId)
            activity = act;
    // The tapped activity may have left the list since the tiles were drawn; the tap then does
    // nothing.
    if (!activity)
        co_return;
    QStringList conflicts;
    QStringList uniqueIds;
    // Flag::no means that the activity cannot be combined with member discounts. A phone number on
    // the order is what counts as a member here.
    if (activity->isUnionVip == Flag::no && cart().tel())
        conflicts << Messages::text("vipDiscount");
    const bool noManual = activity->isUnionManual == Flag::no;
    // Collects the names for the question and the ids for the removal in one pass. Removing
    // entries inside this loop would change the list being walked.
    if (noManual) {
        const QString whole = cart().orderDiscount().discountType.value_or(QString());
        if (whole == DiscountType::orderRate || whole == DiscountType::orderReduction)
            conflicts << Messages::text("dialog_cashierWholeDiscount");
        for (const PayDiscountInfo &entry : cart().payDiscountInfoList()) {
            if (!isManualLineDiscount(entry.discountType))
                continue;
            conflicts << entry.typeText;
            uniqueIds << entry.uniqueId.value_or(QString());
        }
    }
    if (!conflicts.isEmpty()) {
        const bool agreed = co_await askConflict(conflicts);
        if (!agreed)
            co_return;
        // Reached only after the user has agreed, so a refusal leaves every discount as it was.
        if (noManual) {
            // Nothing is recalculated until the activity itself is applied.
            co_await cancelOrderDiscount(false);
            for (const QString &id : std::as_const(uniqueIds)) {
                // The false again holds back the recalculation; the total is worked out once with
                // the activity and not after each removed discount.
                co_await Pay::removeFavourableByUniqueId(id, false);
            }
        }
    }
    co_await Pay::updateActId(activity->activityId, true);
}

QCoro::Task<> QuickMealCheckoutPayState::payMethodTask(int index)
{
    // The shared pointer keeps this list alive for the checks and the copy below, even if the
    // shop's payment list is replaced meanwhile. A missing list, an index out of range and a null
    // entry all end the tap quietly.
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    if (!methods || index < 0 || index >= int(methods->size()) || !methods->at(index))
        co_return;
    // Comes before the staff question, so nobody is asked about commission for a payment that the
    // present total would refuse.
    if (cart().calculationStatus().refusesPayment())
        co_return;
    PayTypeInfo method = *methods->at(index);
    // For a member balance payment the commission question is not asked at this point.
    if (method.paymentType != PaymentType::memberBalance) {
        co_await engine().askCommissionStaff(checkout().payList(), checkout().depositPayList());
    }
    if (autoPayOn()) {
        method = method.copyWith();
        // Set on the local copy, so the shop's shared payment list keeps its own value and later
        // taps are not affected.
        method.autoFinishOrder = true;
    }
    co_await engine().toPay(std::move(method));
}

// --- bill detail ---------------------------------------------------------------------------------------------

BillDetailState::Figures QuickMealCheckoutPayState::billFigures() const
{
    Figures figures;
    // Depends on the value being present and not on its size: an included tax of 0 still counts as
    // included.
    figures.includesTax = cart().includeTaxAmount().has_value();
    figures.goodsAmount = cart().goodsAllStatistic().allOriginalPriceSum.value_or(0);
    figures.packingFee = cart().packageFee();
    figures.tax = cart().taxAmount();
    figures.includeTax = cart().includeTaxAmount();
    // The fee is unit amount times number, as in the cart pane: 300 fen times 2 gives a line of
    // 600. The middle field, the discount type, stays empty for fees.
    for (const ServiceFee &fee : cart().serviceFeeList())
        figures.fees << Line{fee.name.value_or(QString()), QString(), fee.amt.value_or(0) * fee.num.value_or(0)};
    for (const PayDiscountInfo &entry : cart().payDiscountInfoList())
        figures.discounts << Line{entry.typeText, entry.discountType, entry.amount};
    figures.preferential = cart().goodsAllStatistic().allDiscountPriceTotalSum.value_or(0);
    figures.receivable = cart().orderRealAmt();
    figures.discountsOpen = checkout().discountIsExpand();
    figures.printOn = checkout().isPrintAccountTicket() == Flag::yes;
    figures.remain = checkout().remainAmount();
    return figures;
}

QString QuickMealCheckoutPayState::includeTaxText() const
{
    const std::optional<qint64> tax = cart().includeTaxAmount();
    return tax ? money(*tax) : QString();
}

void QuickMealCheckoutPayState::setBillDiscountsOpen(bool open) { checkout().setDiscountIsExpand(open); }

void QuickMealCheckoutPayState::setBillPrint(bool on)
{
    checkout().changeIsPrintAccountTicket(on ? QStringLiteral("1") : QStringLiteral("0"));
}

QVariantList QuickMealCheckoutPayState::depositRows() const { return depositRowsOf(checkout().depositPayList()); }

// The member pointer tells the shared row builder which field of this row type holds the status.
QVariantList QuickMealCheckoutPayState::payRows() const { return payRowsOf(checkout().payList(), &PayRowsInfo::status); }

QVariant QuickMealCheckoutPayState::payRowAt(int index) const
{
    const QList<PayRowsInfo> &rows = checkout().payList();
    if (index < 0 || index >= rows.size())
        return QVariant();
    // The row view reads the member parts of the row; the list outlives the row view's binding.
    return QVariant::fromValue(const_cast<PayRowsInfo *>(&rows.at(index)));
}

bool QuickMealCheckoutPayState::invoiceShown() const { return ShopManager::instance().isOpenInvoice(); }
bool QuickMealCheckoutPayState::invoiceChecked() const { return checkout().isOpenInvoice() == Flag::yes; }

QCoro::Task<> QuickMealCheckoutPayState::revokeDiscountTask(int index)
{
    const QList<PayDiscountInfo> &entries = cart().payDiscountInfoList();
    // Checked before the payment test, so an index that no longer exists ends without a message.
    if (index < 0 || index >= entries.size())
        co_return;
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    // Copied because revoking changes the cart's list, and a reference into it could dangle across
    // the waits below.
    const PayDiscountInfo entry = entries.at(index);
    const std::optional<RevokeType> kind = CommonUtils::revokeType(entry.discountType);
    // A discount type with no known way of revoking it is left alone.
    if (!kind)
        co_return;
    switch (*kind) {
    case RevokeType::singleGoodsDiscount: {
        co_await Pay::removeFavourableByUniqueId(entry.uniqueId.value_or(QString()), true);
        break;
    }
    case RevokeType::wholeOrderDiscount:
        co_await cancelOrderDiscount(true);
        break;
    case RevokeType::marketActivity: {
        co_await Pay::updateActId(std::nullopt, false);
        break;
    }
    case RevokeType::coupon: {
        co_await Pay::updateCouponEntity(std::nullopt);
        break;
    }
    // The type and the amount are only stored by these setters, so the recalculation has to be
    // started here; the type is reset along with the amount to leave no half-cleared wipe.
    case RevokeType::handZero:
        cart().setManualWipeType(QStringLiteral("0"));
        cart().changeManualWipeAmt(0);
        co_await QuickMealOperationPanelUtils::goodsCalculate();
        break;
    }
}

QCoro::Task<> QuickMealCheckoutPayState::wipeTask(QPointer<QQuickItem> context, QPointF position)
{
    if (paymentsStarted()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    // Wiping money off the bill is a reduction: it needs the staff member's right.
    const bool allowed = co_await askReduceRight();
    // Payments are checked a second time because one may have started while the staff right was
    // being asked for.
    if (!allowed || paymentsStarted())
        co_return;
    co_await manual_wipe::showManualWipeOptionPopup(
        context, position,
        [](const QString &kind, qint64 fen) {
            // Runs when the user picks an option and uses only app-wide state, nothing of the
            // page, so it does not depend on the page still existing.
            cart().setManualWipeType(kind);
            cart().changeManualWipeAmt(fen);
            QuickMealOperationPanelUtils::startCalculate();
        },
        wipeBaseAmount());
}

QCoro::Task<> QuickMealCheckoutPayState::revokePaymentTask(int index)
{
    const QList<PayRowsInfo> &rows = checkout().payList();
    if (index < 0 || index >= rows.size())
        co_return;
    // The two callbacks give the shared revoke step its engine calls: one cancels a payment, the
    // other cancels a scan payment with a reason. They capture nothing, so they may run after this
    // page is gone.
    std::function<QCoro::Task<>(PayRowsInfo, bool)> cancel = [](PayRowsInfo row, bool isReduce) {
        return engine().cancelPayment(std::move(row), isReduce);
    };
    std::function<void(PayRowsInfo, QString)> cancelScan = [](PayRowsInfo row, QString reason) {
        engine().cancelScanPayment(std::move(row), std::move(reason));
    };
    co_await revokeTakenOrPending(rows.at(index), std::move(cancel), std::move(cancelScan));
}

QCoro::Task<> QuickMealCheckoutPayState::revokeDepositTask(int index)
{
    const QList<TessaryDepositList> &deposits = checkout().depositPayList();
    if (index < 0 || index >= deposits.size())
        co_return;
    // Both ids are copied before the wait, as the reference to the deposit list must not be used
    // after it.
    const QString depositId = deposits.at(index).depositId.value_or(QString());
    const QString orderId = checkout().busiOrderId().value_or(QString());
    // A copy of the hook, so the call keeps its function even if the hook is set anew during the
    // wait.
    auto cancelDeposit = QuickMealDepositHooks::instance().earnestMoneyConsumptionCancel;
    if (!cancelDeposit) {
        // Only without the deposit feature's wiring (a screen test on its own).
        UnsetSeamLog::once(QStringLiteral("QuickMealDepositHooks.earnestMoneyConsumptionCancel"));
        co_return;
    }
    const bool cancelled = co_await cancelDeposit(orderId, depositId);
    if (!cancelled)
        co_return;
    AppToast::showToastCenter(Messages::text("earnest_money_consumption_cancel_deposit_order_success"));
    // Only a successful cancelling removes the row; a failed one leaves the deposit counted. The
    // id is used and not the index, which may point to another row by now.
    Pay::removeDepositPay(depositId);
}

void QuickMealCheckoutPayState::queryPayment(int index)
{
    const QList<PayRowsInfo> &rows = checkout().payList();
    if (index < 0 || index >= rows.size())
        return;
    const PayRowsInfo &row = rows.at(index);
    // The wait dialog gets the row's data and the order id by value; a missing order id becomes an
    // empty string and a missing amount 0.
    WaitPaymentInputs in = waitPaymentInputs(row, checkout().busiOrderId().value_or(QString()));
    in.amount = row.amount.value_or(0);
    in.index = index;
    in.isFromQuickMeal = true;
    DialogUtils::present(PayDialogs::advanceWait, PayDialogs::AdvanceWaitInputs::from(in));
}

void QuickMealCheckoutPayState::invoiceTapped()
{
    // A tap flips the stored state, whereas invoiceToggled follows the value the check box
    // reports. In both, switching off takes effect at once and switching on goes through the
    // question.
    if (invoiceChecked())
        checkout().setIsOpenInvoice(QStringLiteral("0"));
    else
        openInvoiceTask();
}

void QuickMealCheckoutPayState::invoiceToggled(bool checked)
{
    if (checked)
        openInvoiceTask();
    else
        checkout().setIsOpenInvoice(QStringLiteral("0"));
}

QCoro::Task<> QuickMealCheckoutPayState::openInvoiceTask()
{
    QPointer<QuickMealCheckoutPayState> self(this);
    // The only place that turns the invoice on, so leaving the dialog without confirming keeps it
    // off.
    std::function<void()> confirmed = [] { checkout().setIsOpenInvoice(QStringLiteral("1")); };
    co_await askOpenInvoice(checkout().payList(), checkout().remainAmount(), std::move(confirmed));
    // The check box follows the state again when the dialog was left without confirming.
    if (self)
        Q_EMIT changed();
}

QString QuickMealCheckoutPayState::totalRefusal() const { return cart().calculationStatus().payRefusal(); }

// The checks run from local to slow: the state of the total, the click itself, the amounts, then
// the open shift. Only after these is money refunded or the order finished, so a tap refused early
// leaves the order unchanged.
QCoro::Task<> QuickMealCheckoutPayState::settleTask()
{
    const CartCalculationStatus &total = cart().calculationStatus();
    if (total.failed()) {
        // The button says the total could not be calculated; a tap asks for it again, and only a
        // later tap on the total read settles.
        QuickMealOperationPanelUtils::startCalculate();
        co_return;
    }
    // Covers the remaining states in which the total must not be paid, after a failed calculation
    // has been dealt with above.
    if (total.refusesPayment())
        co_return;
    // Asked after the total's checks, so a tap that only restarts the calculation does not count
    // as a finishing click.
    if (!Pay::shouldProcessFinishClick())
        co_return;
    const qint64 remain = checkout().remainAmount();
    // The rule decides from the remaining amount, whether anything has been paid, and whether an
    // on-account payment is among the rows.
    const SettleRule::Step step = SettleRule::stepFor(remain, paymentsStarted(), hasOnAccountPayment(checkout().payList()));
    if (step == SettleRule::Step::nothing)
        co_return;
    if (step == SettleRule::Step::noChangeOnCredit) {
        co_await tellNoChangeOnAccount();
        co_return;
    }
    // Needed for the zero payment as well as for finishing, so it stands before both.
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen)
        co_return;
    if (step == SettleRule::Step::zeroPayment) {
        co_await engine().zeroYuanPayment();
        co_return;
    }
    // A copy, because the list is used again after the refund has been awaited and must still name
    // the deposits that were refunded.
    const QList<TessaryDepositList> deposits = checkout().depositPayList();
    if (!deposits.isEmpty()) {
        AdvanceDepositServices &services = AdvanceDepositServices::current();
        const bool refunded = co_await services.earnestMoneyConsumptionRefund(deposits);
        // Without the refund the order is not finished, so the deposits stay on the checkout and
        // the user can tap again.
        if (!refunded)
            co_return;
        Pay::FinishArgs args;
        // The refund method and the ticket choice are read only once the refund has succeeded, and
        // they travel with the deposits into the finishing call.
        args.refundMethod = services.depositRefundMethod();
        args.printEarnestRefundTicket = services.printEarnestRefundTicket();
        args.tessaryDepositList = deposits;
        co_await engine().finishOrder(std::move(args));
        co_return;
    }
    // Reached only without deposits. Exactly one of the two calls completes the tap: the coupon
    // payment if the order may be submitted directly, else finishing with default arguments.
    if (Pay::shouldDirectSubmitOrder())
        co_await engine().couponPay();
    else
        co_await engine().finishOrder(Pay::FinishArgs{});
}

#include "moc_quick_meal_checkout_pay_state.cpp"
