/*
 * Feeds the counter screen from the bill, cart, member and order-way controllers and turns its
 * taps into calls on them. It keeps hardly any data itself: the getters look the bill and cart up
 * anew and give empty or zero values when one is absent, while _changed follows replaced
 * controllers and tells QML to read again. Tasks that wait for a dialog, a staff right or the
 * server hold the bill in a QPointer and test it again after the wait. A payment or deposit
 * already on the bill locks the discount, member and add-dish actions.
 */
#include "module/advance_payment_home/view/advance_counter_state.h"

#include "intl/messages.h"
#include "module/config/cart_line_text.h"
#include "module/config/order_code/advance_table_list_logic.h"
#include "module/config/order_code/order_code_dialogs.h"
#include "module/advance_payment_home/logic/advance_bill_logic.h"
#include "module/config/bill/advance_bill_services.h"
#include "module/config/bill/advance_deposit_services.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/cashier_order_way_logic.h"
#include "module/advance_payment_home/logic/cashier_state_logic.h"
#include "module/config/advance_coupon_provider.h"
#include "module/checkout_dialogs/checkout_dialog_entries.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/checkout_dialogs/manual_wipe.h"
#include "module/checkout_rows/pay_type_tiles.h"
#include "module/config/cart_row_model.h"
#include "module/config/checkout_rules.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/customer_screen_port.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/member_card_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/member/member_info_provider.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

namespace {


// A text with one argument: in place of its "%s", else after it.
QString counterWithArg(const char *key, const QString &value)
{
    // With the value 3, a text "Total %s items" becomes "Total 3 items", and a text "Total"
    // without the mark becomes "Total 3".
    const QString base = Messages::text(key);
    return base.contains(QLatin1String("%s")) ? QString(base).replace(QLatin1String("%s"), value)
                                              : base + QLatin1Char(' ') + value;
}

QCoro::Task<bool> counterAskConflict(QStringList names)
{
    CheckoutDialogs::DiscountConflictInputs inputs;
    inputs.names = std::move(names);
    const std::optional<bool> agreed = co_await DialogUtils::open(CheckoutDialogs::discountConflict, std::move(inputs));
    // A dialog left without an answer counts as a refusal, because an empty optional does not
    // equal true.
    co_return agreed == true;
}

// The codes are compared whole, not by prefix, so a further code beginning with h2 would not count
// until it is added here. activityTask uses this to find the line discounts that an activity may
// exclude.
bool counterIsManualLineDiscount(const QString &type)
{
    return type == QLatin1String("h2") || type == QLatin1String("h21") || type == QLatin1String("h22")
        || type == QLatin1String("h23");
}

bool counterAutoPayOn() { return LocalRepository::instance().readAutoPay() == Flag::yes; }

// A rate ("8", `rateTile`) or reduction ("9") tile after the permission gate: the tile's own
// discount in force is cancelled (false); the other whole-order discount goes first once the
// cashier agreed (true: open the tile's dialog).
QCoro::Task<bool> counterWholeOrderTile(QPointer<AdvanceBillLogic> bill, const char *titleKey, StaffPermissionType right,
                                        bool rateTile)
{
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(Messages::text(titleKey), right);
    // The cart is looked up only after the permission wait, and the bill is tested at the same
    // point, because either controller can be replaced or destroyed while the staff question is
    // open.
    AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
    if (!bill || !cart || !allowed)
        co_return false;
    const OrderDiscount now = cart->orderDiscount;
    // With a rate in force, the rate tile finds its own discount and cancels it, while the
    // reduction tile finds the other one and asks first. With neither in force both tests are
    // false and the dialog may open at once.
    const bool same = rateTile ? now.orderRate.has_value() : now.orderReduceAmt.has_value();
    const bool other = rateTile ? now.orderReduceAmt.has_value() : now.orderRate.has_value();
    if (same) {
        bill->updateDiscountValues(std::nullopt, true, std::nullopt, std::nullopt, std::nullopt);
        co_return false;
    }
    if (other) {
        QStringList names{Messages::text(rateTile ? "orderReduction" : "orderDiscount")};
        const bool agreed = co_await counterAskConflict(std::move(names));
        if (!bill || !agreed)
            co_return false;
        // The removal is awaited before true is returned, so the tile's dialog does not open while
        // the other discount is still being taken off.
        co_await bill->removeDiscount();
        if (!bill)
            co_return false;
    }
    co_return true;
}

} // namespace

AdvanceCounterState::AdvanceCounterState(QObject *parent) : BillDetailState(parent)
{
    // Links to the bill and cart are kept in _connections and rebuilt by _follow. The member and
    // currency links below are made once and stay outside that list, so a new bill or cart does
    // not drop them.
    _follow();
    if (MemberInformationLogic *member = MemberInformationLogic::to())
        connect(member, &MemberInformationLogic::changed, this, &AdvanceCounterState::_changed);
    connect(&CurrencySymbol::instance(), &CurrencySymbol::symbolChanged, this, &AdvanceCounterState::_changed);
    _memberInfo = MemberInfoProvider::memberInfoProvider();
    // A member looked up, changed or refreshed anywhere: the member card and button read it again.
    QPointer<AdvanceCounterState> self(this);
    _memberRefresh = EventBusUtil::listen<MemberInfoRefreshEvent>(
        [self](const MemberInfoRefreshEvent &) {
            if (self)
                self->_changed();
        },
        this);
}

// Ends the event subscription together with the screen state that its callback refreshes.
AdvanceCounterState::~AdvanceCounterState() { _memberRefresh.cancel(); }

// Looked up at each use instead of being stored, since a bill can come and go while this object
// lives. Callers must expect null.
AdvanceBillLogic *AdvanceCounterState::_bill() const { return AdvanceBillLogic::find(); }
AdvanceShoppingTrolleyLogic *AdvanceCounterState::_cart() const { return AdvanceShoppingTrolleyLogic::find(); }

void AdvanceCounterState::_follow()
{
    AdvanceBillLogic *bill = _bill();
    AdvanceShoppingTrolleyLogic *cart = _cart();
    // Nothing to do while the same controllers are in place. When both are absent the test fails
    // on purpose of its last part, so the links are rebuilt on each call and the order-way
    // controller is followed even without a bill or cart.
    if (bill == _billSeen && cart == _cartSeen && (bill || cart))
        return;
    // The old links must go first. If only the cart was replaced, the bill would otherwise be
    // connected twice and call _changed two times per signal.
    for (const QMetaObject::Connection &c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _billSeen = bill;
    _cartSeen = cart;
    if (bill)
        _connections << connect(bill, &AdvanceBillLogic::updated, this, &AdvanceCounterState::_changed);
    if (cart) {
        _connections << connect(cart, &AdvanceShoppingTrolleyLogic::updated, this, &AdvanceCounterState::_changed);
        _connections << connect(cart, &AdvanceShoppingTrolleyLogic::dishCodeUpdated, this, &AdvanceCounterState::_changed);
        _connections << connect(cart, &AdvanceShoppingTrolleyLogic::calculationChanged, this, &AdvanceCounterState::_changed);
    }
    if (CashierOrderWayLogic *way = CashierOrderWayLogic::to())
        _connections << connect(way, &CashierOrderWayLogic::updated, this, &AdvanceCounterState::_changed);
}

// The common slot behind the followed controllers. It follows before it emits, so that QML
// bindings which read again are already backed by links to the current bill and cart. The line
// count has a signal of its own: a quantity change on a cart of 3 lines emits changed alone, while
// a fourth line emits both.
void AdvanceCounterState::_changed()
{
    _follow();
    Q_EMIT changed();
    const int count = lineCount();
    if (count != _lastLineCount) {
        // Stored before the signal goes out, so a handler that leads back into _changed does not
        // announce the same count again.
        _lastLineCount = count;
        Q_EMIT lineCountChanged();
    }
}

bool AdvanceCounterState::_locked() const
{
    const AdvanceBillLogic *bill = _bill();
    // One payment row or one deposit is enough, whatever the status of the row. Without a bill
    // nothing is locked.
    return bill && (!bill->payListStore.isEmpty() || !bill->depositList.isEmpty());
}

// --- settle button rules ----------------------------------------------------------------------------

qint64 &AdvanceCounterState::lastSettlePressMs()
{
    // One value for the whole process, so a counter screen that is built again still knows the
    // last press. It starts at 0, which lies far enough back for the first press to pass.
    static qint64 last = 0;
    return last;
}

// Asking also records the press, so this must be called once per tap. A refused press does not
// move the stored time: if the window were 1000 ms, presses at 0, 600 and 1100 would be accepted,
// refused and accepted, because the third is measured from the first.
bool AdvanceCounterState::_isInDebounceWindow()
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    qint64 &last = lastSettlePressMs();
    if (now - last < settleDebounceMs)
        return true;
    last = now;
    return false;
}

QString AdvanceCounterState::getAttach(const GoodsInfo &line)
{
    // A line without a quantity is treated as a single portion.
    return cart_line_text::attach(line.attachList, line.num.value_or(1));
}

QString AdvanceCounterState::getMethod(const GoodsInfo &line) { return cart_line_text::method(line.methodList); }

// --- cart panel and bill list -------------------------------------------------------------------------

QVariantList AdvanceCounterState::rows() const
{
    QVariantList out;
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!cart)
        return out;
    // While a goods entry is being edited, neither a line nor a sub-line is shown as selected;
    // selectLine keeps the selection still for the same time.
    const bool editing = cart->goodsInfo.has_value();
    for (int i = 0; i < cart->goodsList.size(); ++i) {
        const bool selected = cart->selectPos == i && !editing;
        out << cart_row_model::row(cart->goodsList.at(i), i, selected, [&](const SubGoodsInfo &, int j) {
            return cart->selectPos == i && cart->subSelectPos && *cart->subSelectPos == j && !editing;
        });
    }
    return out;
}

int AdvanceCounterState::lineCount() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart ? int(cart->goodsList.size()) : 0;
}

bool AdvanceCounterState::wholePack() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->isWholePack;
}

QString AdvanceCounterState::titleText() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    // The table's description wins over the dish code, and the dish code over the order-way hint.
    // Empty texts count as missing, so a table without a description falls through to the next
    // choice.
    if (cart && cart->tableInfo && cart->tableInfo->codeDesc && !cart->tableInfo->codeDesc->isEmpty())
        return *cart->tableInfo->codeDesc;
    if (cart && cart->dishCode && !cart->dishCode->isEmpty())
        return *cart->dishCode;
    return orderWayHint(UserInfoManager::instance().cashierOrderWay);
}

QString AdvanceCounterState::countText() const
{
    const AdvanceBillLogic *bill = _bill();
    return counterWithArg("itemsInTotal", QString::number(bill ? bill->allStatisticGoods.allGoodsNum.value_or(0) : 0));
}

bool AdvanceCounterState::calculating() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->calculating();
}

bool AdvanceCounterState::calculationFailed() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && cart->calculationFailed();
}

QString AdvanceCounterState::calculationFailureReason() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->calculationFailureReason() : QString();
}

void AdvanceCounterState::retryCalculation()
{
    if (AdvanceShoppingTrolleyLogic *cart = _cart())
        cart->retryCalculation();
}

QString AdvanceCounterState::payAmountText() const
{
    const AdvanceBillLogic *bill = _bill();
    // The voucher payments are taken off here, unlike in invoicingAmountText: a real amount of
    // 5000 with 1200 in vouchers shows 3800 here and 5000 there.
    return BillDetailState::money(bill ? bill->orderRealAmt - advanceCouponProvider().couponPayAmount() : 0);
}

QString AdvanceCounterState::orderAmountText() const
{
    const AdvanceBillLogic *bill = _bill();
    // A calculation without the amount before discounts (read as 0) has nothing to strike through.
    if (!bill || bill->orderAmt <= 0)
        return QString();
    const qint64 pay = bill->orderRealAmt - advanceCouponProvider().couponPayAmount();
    // Compared after vouchers, so an order of 5000 without discounts but with 1200 in vouchers
    // still shows 5000 as the struck-through amount. When both amounts are equal the text stays
    // empty.
    return pay == bill->orderAmt ? QString() : BillDetailState::money(bill->orderAmt);
}

QString AdvanceCounterState::invoicingAmountText() const
{
    const AdvanceBillLogic *bill = _bill();
    return BillDetailState::money(bill ? bill->orderRealAmt : 0);
}

QString AdvanceCounterState::invoicingOrderAmountText() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill && bill->orderAmt > 0 && bill->orderAmt != bill->orderRealAmt ? BillDetailState::money(bill->orderAmt) : QString();
}

QString AdvanceCounterState::includeTaxLine() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill && bill->includeTaxAmount ? counterWithArg("include_tax_amount", BillDetailState::money(*bill->includeTaxAmount)) : QString();
}

QVariantList AdvanceCounterState::footerFeeRows() const
{
    QVariantList out;
    const AdvanceBillLogic *bill = _bill();
    if (!bill)
        return out;
    // A missing fee reads as 0 and gets no row, which is why the optional can be dereferenced
    // inside the branch.
    if (bill->packageFee.value_or(0) >= 1)
        out << QVariantMap{{QStringLiteral("name"), Messages::text("packingFee")},
                           {QStringLiteral("countText"), QString()},
                           {QStringLiteral("amountText"), BillDetailState::money(*bill->packageFee)}};
    for (const ServiceFee &fee : bill->serviceFeeList) {
        // A fee needs both its amount and its number to get a footer row; billFigures lists the
        // service fees without this test.
        if (!fee.amt || !fee.num)
            continue;
        out << QVariantMap{{QStringLiteral("name"), fee.name.value_or(QString())},
                           {QStringLiteral("countText"), QString()},
                           {QStringLiteral("amountText"), BillDetailState::money(fee.feeAmount())}};
    }
    return out;
}

QString AdvanceCounterState::remarkText() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart && !cart->remark.isEmpty() ? Messages::text("orderRemark") + QStringLiteral(":") + cart->remark : QString();
}

bool AdvanceCounterState::isSetMeal(int index) const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    // The row index comes from QML and may be older than the cart, so the range is checked before
    // the line is read.
    return cart && index >= 0 && index < cart->goodsList.size() && cart->goodsList.at(index).spuType == SpuType::setMeal;
}

bool AdvanceCounterState::hasBill() const { return _bill() != nullptr; }

void AdvanceCounterState::selectLine(int index)
{
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (cart && !cart->goodsInfo)
        cart->setSelectPos(index);
}

void AdvanceCounterState::selectItem(int index, int subIndex)
{
    if (AdvanceShoppingTrolleyLogic *cart = _cart())
        cart->setSubSelectPos(index, subIndex);
}

void AdvanceCounterState::setWholePack(bool on)
{
    if (AdvanceShoppingTrolleyLogic *cart = _cart())
        cart->setWholePack(on);
}

// Empties the cart in two steps: verified vouchers are revoked first, and the cart is cleared only
// if that succeeded. Clearing first would lose the lines that the revocation needs. Without
// voucher records the first step is skipped and the cart is cleared directly.
QCoro::Task<> AdvanceCounterState::clearTask()
{
    QPointer<AdvanceCounterState> self(this);
    bool cleared = true;
    // A copy owned by this task, so the revocation works through a fixed list even if the
    // provider's records change on the way.
    const AdvanceCouponProvider::Records records = advanceCouponProvider().state();
    if (AdvanceShoppingTrolleyLogic *cart = _cart(); cart && !records.isEmpty()) {
        // The verified group-buy vouchers are revoked line by line before the cart empties.
        cleared = co_await couponVerifyUtil().clearCouponGoods(records, cart->goodsList, [](GoodsInfo line) -> QCoro::Task<bool> {
            // Looked up here rather than captured, because this callback runs between waits and
            // the cart may have been destroyed by then. Returning false reports that the line was
            // not deleted.
            AdvanceShoppingTrolleyLogic *own = AdvanceShoppingTrolleyLogic::find();
            if (!own)
                co_return false;
            own->deleteGoodsDirectly(line);
            co_return true;
        });
    }
    if (!cleared)
        co_return;
    // The cart found before the revocation may no longer exist, so it is looked up again.
    if (AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find())
        cart->clear();
    customer_screen::showSubOrderPage();
    Q_UNUSED(self)
}

void AdvanceCounterState::titleTapped()
{
    DialogUtils::present(OrderCodeDialogs::orderShortCode, OrderCodeDialogs::OrderShortCodeInputs{});
}

void AdvanceCounterState::addDishTapped()
{
    // New dishes would change a total that has been partly paid, so the counter stays in its
    // present view.
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("paymentOrderCannotAddDishesToast"));
        return;
    }
    CashierStateLogic::to()->setDishes(true);
}

// --- pay-type column -------------------------------------------------------------------------------------

bool AdvanceCounterState::hasMember() const
{
    return MemberInformationLogic::to()->getDetailMemberEntity().info() != nullptr;
}

QString AdvanceCounterState::memberLevelName() const
{
    return pay_type_tiles::memberLevelName(MemberInformationLogic::to()->getDetailMemberEntity().info());
}

QString AdvanceCounterState::memberLineText() const
{
    return pay_type_tiles::memberLineText(MemberInformationLogic::to()->getDetailMemberEntity().info());
}

QString AdvanceCounterState::memberBalanceText() const
{
    return pay_type_tiles::memberBalanceText(MemberInformationLogic::to()->getDetailMemberEntity().info());
}

QString AdvanceCounterState::memberCouponText() const
{
    const MemberInfo *member = MemberInformationLogic::to()->getDetailMemberEntity().info();
    ControllerRegistry &registry = ControllerRegistry::instance();
    int count = 0;
    // The benefits controller is asked only once it has been created; until then the coupon count
    // is given as 0.
    if (registry.isCreated(QString::fromLatin1(MemberBenefitsLogic::typeName)))
        count = MemberBenefitsLogic::to()->couponTotal();
    return pay_type_tiles::memberCouponText(member, count);
}

QVariantList AdvanceCounterState::discountEntries() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return pay_type_tiles::discountEntries(cart ? &cart->orderDiscount : nullptr);
}

QVariantList AdvanceCounterState::activityTiles() const
{
    const AdvanceBillLogic *bill = _bill();
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!bill)
        return {};
    return pay_type_tiles::activityTiles(bill->actList, bill->isExpand, cart ? cart->actId : std::nullopt);
}

QString AdvanceCounterState::activityToggleKey() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill ? pay_type_tiles::activityToggleKey(bill->actList, bill->isExpand) : QString();
}

QVariantList AdvanceCounterState::payMethods() const { return pay_type_tiles::payMethods(); }

// With a member present this opens the member payment, otherwise the login. Both receive the
// stored auto-pay setting, so that the order can finish by itself after either way.
void AdvanceCounterState::memberButtonTapped()
{
    const bool autoFinish = counterAutoPayOn();
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    if (hasMember()) {
        _showMemberPay(autoFinish);
        return;
    }
    if (AdvanceShoppingTrolleyLogic *cart = _cart())
        cart->loginMember(autoFinish);
}

void AdvanceCounterState::vipButtonTapped()
{
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("paidOrdersDoNotAllowMemberOperationsToast"));
        return;
    }
    const MemberInfo *member = MemberInformationLogic::to()->getDetailMemberEntity().info();
    if (!member) {
        if (AdvanceShoppingTrolleyLogic *cart = _cart())
            cart->loginMember(counterAutoPayOn());
        return;
    }
    // The shared member info is filled before the payment opens, so readers of it find the member
    // now shown on the counter.
    _memberInfo->updateMemberInfo(*member);
    // Automatic finishing is switched on here regardless of the stored setting; memberButtonTapped
    // passes the setting instead.
    _showMemberPay(true);
}

// The member's dialog opens through the bill's member payment, which hands it the member and the
// coupon the cart chose.
void AdvanceCounterState::_showMemberPay(bool autoFinish)
{
    AdvanceBillLogic *bill = _bill();
    if (!bill)
        return;
    // Only the finishing flag is set; the other fields keep their defaults, since memberPay adds
    // the member's data.
    PayTypeInfo member;
    member.autoFinishOrder = autoFinish;
    bill->memberPay(member);
}

QString AdvanceCounterState::vipButtonText() const
{
    const MemberInfo *member = MemberInformationLogic::to()->getDetailMemberEntity().info();
    if (!member)
        return Messages::text("memberLogin");
    // A real-name card is shown by phone number, other cards by card number. If that field is
    // missing the button text is empty.
    return member->cardType == MemberCardType::realName ? member->tel.value_or(QString()) : member->cardNo.value_or(QString());
}

void AdvanceCounterState::memberLogoutTapped()
{
    // The member is dropped even when there is no bill. With a bill, cancelJifenPay and the blank
    // contact values follow, so that the bill does not go on carrying details of the member who
    // has left.
    MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
    if (AdvanceBillLogic *bill = _bill()) {
        bill->cancelJifenPay();
        bill->updateTel(QString(), QString(), QString());
    }
}

void AdvanceCounterState::toggleExpand()
{
    if (AdvanceBillLogic *bill = _bill())
        bill->setExpand(!bill->isExpand);
}

void AdvanceCounterState::payPanelShown()
{
    // Both calls belong to the moment the panel appears: the activity list feeds activityTiles and
    // activityTask, which read bill->actList.
    if (AdvanceBillLogic *bill = _bill()) {
        bill->queryActList();
        bill->addCouponPay();
    }
}

// Handles a tap on one of the discount tiles by its type; other types end without effect. Rate and
// reduction go through counterWholeOrderTile, which may cancel a discount instead and answers true
// only if the tile's dialog should open. Free order asks for its staff right alone.
QCoro::Task<> AdvanceCounterState::discountEntryTask(QString type)
{
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill || !_cart())
        co_return;
    if (type == DiscountType::orderRate) {
        const bool open = co_await counterWholeOrderTile(bill, "account_authorization_finishOrderOrderDiscount",
                                                         StaffPermissionType::finishOrderOrderDiscount, true);
        if (bill && open)
            DialogUtils::present(PayDialogs::discountTotal, PayDialogs::DiscountInputs{});
        co_return;
    }
    if (type == DiscountType::orderReduction) {
        const bool open = co_await counterWholeOrderTile(bill, "account_authorization_finishOrderOrderReduce",
                                                         StaffPermissionType::finishOrderOrderReduce, false);
        if (!bill || !open)
            co_return;
        PayDialogs::ReductionInputs inputs;
        // Read only now, after a conflicting discount has been removed, so the dialog starts from
        // what is left to pay without it.
        inputs.remainAmount = bill->getRemainMoney();
        DialogUtils::present(PayDialogs::reductionTotal, inputs);
        co_return;
    }
    if (type == DiscountType::freeOrder) {
        const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::finishOrderOrderFree);
        if (bill && allowed)
            DialogUtils::present(CheckoutDialogs::orderFree, CheckoutDialogs::QuickMealInputs{});
    }
}

// Joins or leaves a marketing activity. An order can hold one activity, so the task first settles
// what is chosen already, then collects the discounts the new activity does not allow, asks once
// about all of them and sets the activity last.
QCoro::Task<> AdvanceCounterState::activityTask(QString activityId)
{
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    QPointer<AdvanceBillLogic> bill = _bill();
    AdvanceShoppingTrolleyLogic *cart = _cart();
    if (!bill || !cart)
        co_return;
    const std::optional<QString> chosen = cart->actId;
    // With activity A chosen, a tap on B is refused with a toast and a tap on A leaves it. An
    // empty stored id counts as nothing chosen.
    if (chosen && !chosen->isEmpty() && *chosen != activityId) {
        AppToast::showToastCenter(Messages::text("alreadyParticipatingInMarketingActivitiesToast"));
        co_return;
    }
    if (chosen && *chosen == activityId) {
        bill->setActId(std::nullopt);
        co_return;
    }
    // The id has to be found in the bill's present list, because the rules about combining
    // discounts come from that entry. An id that is no longer listed ends the task.
    std::optional<CashierActListEntityData> activity;
    for (const CashierActListEntityData &act : bill->actList.value_or(QList<CashierActListEntityData>()))
        if (act.activityId.value_or(QString()) == activityId)
            activity = act;
    if (!activity)
        co_return;
    QStringList conflicts;
    QStringList uniqueIds;
    // A phone number on the cart is taken as the sign that member prices are in use.
    if (activity->isUnionVip == Flag::no && cart->tel)
        conflicts << Messages::text("vipDiscount");
    const bool noManual = activity->isUnionManual == Flag::no;
    if (noManual) {
        const QString whole = cart->orderDiscount.discountType.value_or(QString());
        // Of the whole-order discounts, only a rate or a reduction conflicts here; another type
        // adds nothing to the question.
        if (whole == DiscountType::orderRate || whole == DiscountType::orderReduction)
            conflicts << Messages::text("dialog_cashierWholeDiscount");
        for (const DiscountInfo &discount : bill->lastDiscounts.value_or(QList<DiscountInfo>())) {
            if (!counterIsManualLineDiscount(discount.discountType.value_or(QString())))
                continue;
            conflicts << discount.discountTypeDesc.value_or(QString());
            // Names and ids are collected in the same pass: the names go into the question, and
            // the ids are kept for the removal after consent.
            uniqueIds << discount.uniqueId.value_or(QString());
        }
    }
    if (!conflicts.isEmpty()) {
        const bool agreed = co_await counterAskConflict(conflicts);
        if (!bill || !agreed)
            co_return;
        // If the member discount was the only conflict, nothing is removed here and consent leads
        // straight to setActId.
        if (noManual) {
            bill->updateDiscountValues(std::nullopt, false, std::nullopt, std::nullopt, std::nullopt);
            // The cart pointer from the start of the task may be stale after the question, so the
            // cart is fetched again before its line discounts are removed.
            if (AdvanceShoppingTrolleyLogic *own = AdvanceShoppingTrolleyLogic::find())
                for (const QString &id : std::as_const(uniqueIds))
                    own->removeFavourableByUniqueId(id, false);
        }
    }
    bill->setActId(activityId, true);
}

// Pays with the method at this position in the shop's payment list. The list pointer, the range
// and the entry itself are checked, because the tile that was tapped may belong to an older list.
QCoro::Task<> AdvanceCounterState::payMethodTask(int index)
{
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    if (!methods || index < 0 || index >= int(methods->size()) || !methods->at(index))
        co_return;
    // This is a copy, so setting autoFinishOrder further down does not alter the shop's own list.
    PayTypeInfo method = *methods->at(index);
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill)
        co_return;
    // Checked before the commission question, so the cashier is not asked to choose staff for a
    // total that cannot be paid yet.
    if (const AdvanceShoppingTrolleyLogic *cart = _cart(); cart && cart->calculation.refusesPayment())
        co_return;
    // Everything but the member payment asks for the commission staff first (when the shop uses it).
    if (method.paymentType != PaymentType::memberBalance) {
        co_await AdvanceBillLogic::selectCommission();
        if (!bill)
            co_return;
    }
    if (counterAutoPayOn()) {
        method = method.copyWith();
        method.autoFinishOrder = true;
    }
    QCoro::Task<> paying = bill->toPay(std::move(method));
    co_await std::move(paying);
}

// --- bill detail ----------------------------------------------------------------------------------------------

BillDetailState::Figures AdvanceCounterState::billFigures() const
{
    // Without a bill the default figures are returned, so the detail view still has something to
    // draw.
    Figures figures;
    const AdvanceBillLogic *bill = _bill();
    if (!bill)
        return figures;
    figures.includesTax = bill->includeTaxAmount.has_value();
    figures.goodsAmount = bill->allStatisticGoods.allOriginalPriceSum.value_or(0);
    figures.packingFee = bill->packageFee;
    figures.tax = bill->taxAmount;
    figures.includeTax = bill->includeTaxAmount;
    // The fee lines carry an empty middle text, whereas the discount lines below put their type
    // there.
    for (const ServiceFee &fee : bill->serviceFeeList)
        figures.fees << Line{fee.name.value_or(QString()), QString(), fee.feeAmount()};
    for (const PayDiscountInfo &entry : bill->discountEntries)
        figures.discounts << Line{entry.typeText, entry.discountType, entry.amount};
    figures.preferential = bill->allStatisticGoods.allDiscountPriceTotalSum.value_or(0);
    // This is the amount before voucher payments; what is still open comes separately from
    // getRemainMoney.
    figures.receivable = bill->orderRealAmt;
    figures.discountsOpen = bill->isOpen;
    figures.printOn = bill->isPrintAccountTicket == Flag::yes;
    figures.remain = bill->getRemainMoney();
    return figures;
}

void AdvanceCounterState::setBillDiscountsOpen(bool open)
{
    if (AdvanceBillLogic *bill = _bill())
        bill->setOpen(open);
}

void AdvanceCounterState::setBillPrint(bool on)
{
    if (AdvanceBillLogic *bill = _bill())
        bill->setPrintAccountTicket(on);
}

// Grey while at least 1 is left to pay. A missing figure reads as 1 and therefore also gives grey,
// while 0 or a negative remainder, where change is due, does not.
bool AdvanceCounterState::settleGreyForRemain() const { return billFigures().remain.value_or(1) >= 1; }

QVariantList AdvanceCounterState::depositRows() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill ? depositRowsOf(bill->depositList) : QVariantList();
}

QVariantList AdvanceCounterState::payRows() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill ? payRowsOf(bill->payListStore, &PayRowsInfo::status) : QVariantList();
}

QVariant AdvanceCounterState::payRowAt(int index) const
{
    AdvanceBillLogic *bill = _bill();
    return bill ? payRowPointer(bill->payListStore, index) : QVariant();
}

bool AdvanceCounterState::invoiceShown() const { return ShopManager::instance().isOpenInvoice(); }

bool AdvanceCounterState::invoiceChecked() const
{
    const AdvanceBillLogic *bill = _bill();
    return bill && bill->electronicInvoice == Flag::yes;
}

// Takes one entry off the bill's discount list. The entry's type decides which controller owns the
// discount: line discounts, coupons and the manual wipe lie with the cart, the whole-order
// discount and the activity with the bill. Types that revokeType does not know are ignored.
QCoro::Task<> AdvanceCounterState::revokeDiscountTask(int index)
{
    AdvanceBillLogic *bill = _bill();
    if (!bill || index < 0 || index >= bill->discountEntries.size())
        co_return;
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    // Copied, because the calls below change the discounts and a reference into the list might not
    // outlive that.
    const PayDiscountInfo entry = bill->discountEntries.at(index);
    const std::optional<RevokeType> kind = CommonUtils::revokeType(entry.discountType);
    if (!kind)
        co_return;
    AdvanceShoppingTrolleyLogic *cart = _cart();
    switch (*kind) {
    case RevokeType::singleGoodsDiscount:
        if (cart)
            cart->removeFavourableByUniqueId(entry.uniqueId.value_or(QString()));
        break;
    case RevokeType::wholeOrderDiscount:
        bill->updateDiscountValues(std::nullopt, true, std::nullopt, std::nullopt, std::nullopt);
        break;
    case RevokeType::marketActivity:
        bill->setActId(std::nullopt);
        break;
    case RevokeType::coupon:
        if (cart)
            cart->setCouponEntity(std::nullopt);
        break;
    case RevokeType::handZero:
        // The wipe is put back to 0 before orderView is asked, so the new calculation no longer
        // contains it.
        if (cart)
            cart->setManualWipe(QStringLiteral("0"), 0);
        co_await bill->orderView();
        break;
    }
}

QCoro::Task<> AdvanceCounterState::wipeTask(QPointer<QQuickItem> context, QPointF position)
{
    if (_locked()) {
        AppToast::showToastCenter(Messages::text("cannotChangeDiscountToast"));
        co_return;
    }
    QPointer<AdvanceCounterState> self(this);
    // Wiping money off the bill is a reduction: it needs the staff member's right.
    const bool allowed = co_await askReduceRight();
    // The bill is fetched after the permission answer, not before, so the popup works on the bill
    // that is current by then.
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!self || !bill || !allowed)
        co_return;
    // Read after the wait for the same reason: the base amount may have changed while the staff
    // right was being asked.
    const qint64 amount = billWipeBase();
    co_await manual_wipe::showManualWipeOptionPopup(
        context, position,
        [](const QString &kind, qint64 fen) {
            // The callback captures neither controller and finds both when the cashier picks an
            // option. If one is gone, nothing is wiped.
            AdvanceShoppingTrolleyLogic *cart = AdvanceShoppingTrolleyLogic::find();
            AdvanceBillLogic *own = AdvanceBillLogic::find();
            if (!cart || !own)
                return;
            // Same order as in the handZero revoke: the wipe is stored first and orderView then
            // works with it.
            cart->setManualWipe(kind, fen);
            own->orderView();
        },
        amount);
}

QCoro::Task<> AdvanceCounterState::revokePaymentTask(int index)
{
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill || index < 0 || index >= bill->payListStore.size())
        co_return;
    // Both run while the bill is there: the pending and taken cancels at once, the scan cancel
    // only after its confirmation.
    std::function<QCoro::Task<>(PayRowsInfo, bool)> cancel = [bill](PayRowsInfo row, bool taken) {
        return bill->cancelPayment(std::move(row), taken);
    };
    std::function<void(PayRowsInfo, QString)> cancelScan = [bill](PayRowsInfo row, QString reason) {
        // The scan cancel waits for a confirmation, and the bill may disappear during that time.
        if (bill)
            bill->cancelScanPayment(std::move(row), std::move(reason));
    };
    co_await revokeTakenOrPending(bill->payListStore.at(index), std::move(cancel), std::move(cancelScan));
}

QCoro::Task<> AdvanceCounterState::revokeDepositTask(int index)
{
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill || index < 0 || index >= bill->depositList.size())
        co_return;
    // Both ids are taken before the wait, while the index still points at the row that was tapped.
    const QString orderId = bill->busiOrderIdValue.value_or(QString());
    const QString depositId = bill->depositList.at(index).depositId.value_or(QString());
    const bool released = co_await AdvanceDepositServices::current().earnestMoneyConsumptionCancel(orderId, depositId);
    // A refused release leaves the deposit on the bill; the deposits tell why.
    if (!released || !bill)
        co_return;
    AppToast::showToastCenter(Messages::text("earnest_money_consumption_cancel_deposit_order_success"));
    // Removed by id and not by index: if the list changed during the wait, index 1 could by now be
    // a different deposit.
    bill->removeDepositPay(depositId);
}

void AdvanceCounterState::queryPayment(int index)
{
    AdvanceBillLogic *bill = _bill();
    if (!bill || index < 0 || index >= bill->payListStore.size())
        return;
    const PayRowsInfo &row = bill->payListStore.at(index);
    WaitPaymentInputs in = waitPaymentInputs(row, bill->busiOrderIdValue.value_or(QString()));
    // Amount and index are filled in after the common inputs, so the wait dialog receives this
    // row's amount, with 0 for a missing one, and its position in the payment list.
    in.amount = row.amount.value_or(0);
    in.index = index;
    DialogUtils::present(PayDialogs::advanceWait, PayDialogs::AdvanceWaitInputs::from(in));
}

void AdvanceCounterState::invoiceTapped()
{
    // invoiceChecked is true only when a bill exists, which is why the next line uses _bill()
    // without a test of its own.
    if (invoiceChecked())
        _bill()->changeOpenInvoice(false);
    else
        openInvoiceTask();
}

void AdvanceCounterState::invoiceToggled(bool checked)
{
    // Follows the state the check box asks for, where invoiceTapped reverses the state of the
    // bill. Switching on goes through the question; switching off applies at once.
    if (checked)
        openInvoiceTask();
    else if (AdvanceBillLogic *bill = _bill())
        bill->changeOpenInvoice(false);
}

QCoro::Task<> AdvanceCounterState::openInvoiceTask()
{
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill)
        co_return;
    QPointer<AdvanceCounterState> self(this);
    // The bill changes only inside this callback, so leaving the dialog without confirming keeps
    // the invoice setting as it was.
    std::function<void()> confirmed = [bill] {
        if (bill)
            bill->changeOpenInvoice(true);
    };
    co_await askOpenInvoice(bill->payListStore, bill->getRemainMoney(), std::move(confirmed));
    // The check box follows the bill again when the dialog was left without confirming.
    if (self)
        Q_EMIT changed();
}

QString AdvanceCounterState::totalRefusal() const
{
    const AdvanceShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->calculation.payRefusal() : QString();
}

// Settles the order in a fixed sequence: total usable, kind of step, open shift, submission,
// deposit refund, finish. A step that fails or is refused ends the task, so the order is not
// finished on top of an incomplete one.
QCoro::Task<> AdvanceCounterState::settleTask()
{
    // The press is recorded even if a later check ends the task, so a quick second tap after such
    // an end is ignored as well.
    if (_isInDebounceWindow())
        co_return;
    QPointer<AdvanceBillLogic> bill = _bill();
    if (!bill)
        co_return;
    if (const AdvanceShoppingTrolleyLogic *cart = _cart(); cart && cart->calculation.failed()) {
        // The button says the total could not be calculated; a tap asks for it again, and only a
        // later tap on the total read settles.
        bill->orderView();
        co_return;
    }
    // Stands after the failed test so that a failed total gets its new calculation; other refusals
    // simply end the tap here.
    if (const AdvanceShoppingTrolleyLogic *cart = _cart(); cart && cart->calculation.refusesPayment())
        co_return;
    const qint64 remain = bill->getRemainMoney();
    // The step follows from what remains, whether payments or deposits exist, and whether one of
    // the payments is on account. Steps that end the task come before the shift question, so
    // nobody is asked in vain.
    const SettleRule::Step step = SettleRule::stepFor(remain, _locked(), hasOnAccountPayment(bill->payListStore));
    if (step == SettleRule::Step::nothing)
        co_return;
    if (step == SettleRule::Step::noChangeOnCredit) {
        co_await tellNoChangeOnAccount();
        co_return;
    }
    // From this wait on, only the guarded bill and the shared services are used, because the
    // counter screen may be closed in the meantime.
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!bill || !shiftOpen)
        co_return;
    if (step == SettleRule::Step::zeroPayment) {
        co_await bill->zeroYuanPayment();
        co_return;
    }
    if (bill->shouldDirectSubmitOrder()) {
        // Some orders have to be submitted before they can be finished; the commission staff go
        // along with the submission. Without success neither deposits nor finish are touched.
        const bool submitted = co_await bill->submitOrder(CommissionStaff::id(), CommissionStaff::name());
        if (!bill || !submitted)
            co_return;
    }
    if (!bill->depositList.isEmpty()) {
        // One copy serves both the refund and the finish arguments, so both speak of the same
        // deposits even if the bill's list changes during the refund.
        const QList<TessaryDepositList> deposits = bill->depositList;
        AdvanceDepositServices &services = AdvanceDepositServices::current();
        const bool refunded = co_await services.earnestMoneyConsumptionRefund(deposits);
        if (!bill || !refunded)
            co_return;
        // The refund method and ticket choice are read after the refund has succeeded and travel
        // with the deposits into finishOrder.
        AdvanceBillLogic::FinishArgs args;
        args.tessaryDepositList = deposits;
        args.refundMethod = services.depositRefundMethod();
        args.printEarnestRefundTicket = services.printEarnestRefundTicket();
        QCoro::Task<> finishing = bill->finishOrder(std::move(args));
        co_await std::move(finishing);
        co_return;
    }
    // Without deposits there is nothing to refund, and finishOrder runs with its default
    // arguments.
    co_await bill->finishOrder();
}

#include "moc_advance_counter_state.cpp"
