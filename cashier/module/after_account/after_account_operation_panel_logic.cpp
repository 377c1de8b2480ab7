/*
 * Runs the operation buttons of the open dine-in bill: it decides what the current selection
 * allows and carries out what is tapped. The order's lines and payments stay in the cart and
 * checkout controllers, which the rules read afresh in single-line or batch mode. A tap normally
 * goes through _run, which admits one operation at a time, and then through permission and payment
 * checks, a dialog and a server call, after which the bill is usually reloaded. Tasks that go on
 * using the panel after a wait hold a QPointer to it and test it first, because the panel can be
 * gone by then.
 */
#include "module/after_account/after_account_operation_panel_logic.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/aa_pay/dialog/aa_pay_dialog_utils.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_payment_home/dialog/give_refund_goods_reason_state.h"
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/change_combine_table_logic.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/config/optional_text.h"
#include "module/member/member_information_logic.h"
#include "module/operation_panel_widget/attached_option_panel.h"
#include "module/options/options_line_session.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/table_order_api.h"
#include "net/repository/order_record_api.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/pay_row_coupon_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/codes/wait_status.h"
#include "pub/entity/device/account_modify_weigh_confirm_result.h"
#include "pub/entity/request/reprint_make_ticket_request_entity.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/print/ticket_content.h"

#include <QJSValue>
#include <QTimer>

namespace {

bool isSetMeal(const GoodsInfo &line) { return OptionalText::is(line.spuType, SpuType::setMeal); }
// A line counts as gifted by the type of its own discount, not by its price. Without a discount
// record it is not gifted, and the && keeps the empty optional from being dereferenced.
bool isGifted(const GoodsInfo &line)
{
    return line.cashierGoodsDiscount && OptionalText::is(line.cashierGoodsDiscount->discountType, DiscountType::gift);
}
QString discountTypeOf(const GoodsInfo &line)
{
    // A line without a discount and a discount without a type both read as empty text, so callers
    // can compare the result with the DiscountType codes without testing for presence first.
    return line.cashierGoodsDiscount ? line.cashierGoodsDiscount->discountType.value_or(QString()) : QString();
}
bool held(const std::optional<QString> &waitStatus) { return OptionalText::is(waitStatus, WaitStatus::heldUntilCalled); }

QCoro::Task<> iKnow(const char *key)
{
    PayDialogs::MessageInputs inputs;
    inputs.message = Messages::text(key);
    co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
}

// A copy of a line that shares nothing with it (through its JSON form).
std::optional<GoodsInfo> cloneLine(const GoodsInfo &line, QString *error)
{
    try {
        // Failure can arrive in two ways: fromJson returns an error value, and the conversion may
        // throw. Both end as none, with the text put in *error. A caller that does not want the
        // text passes nullptr, so the pointer is tested before each write.
        auto copy = GoodsInfo::fromJson(line.toJson());
        if (!copy) {
            if (error)
                *error = copy.error().toString();
            return std::nullopt;
        }
        return std::move(*copy);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// The return or reprint entries of lines: their item ids and portions.
QList<RefundGoods> refundGoodsOf(const QList<GoodsInfo> &lines)
{
    QList<RefundGoods> goods;
    goods.reserve(lines.size());
    // No line is filtered out: the result has one entry per line in the same order, even where the
    // id or count is missing. Callers that need usable ids have to choose their lines beforehand.
    for (const GoodsInfo &line : lines) {
        RefundGoods entry;
        entry.itemId = line.itemId;
        entry.num = line.num;
        goods << entry;
    }
    return goods;
}

// The item ids of lines that have one.
QStringList itemIdsOf(const QList<GoodsInfo> &lines)
{
    QStringList ids;
    // value_or folds a missing id and an empty id into one case, so the dereference below is
    // reached only when the optional holds a value.
    for (const GoodsInfo &line : lines)
        if (!line.itemId.value_or(QString()).isEmpty())
            ids << *line.itemId;
    return ids;
}

// The portions of lines; a line without a count of at least one adds none.
qint64 portionsOf(const QList<GoodsInfo> &lines)
{
    // Portions are summed, not lines: counts of 2, none and 3 give 5. The batch return compares
    // this sum for the marked lines with the sum for the whole cart, so both sides have to be
    // counted by this one rule.
    qint64 count = 0;
    for (const GoodsInfo &line : lines)
        if (line.num && *line.num >= 1)
            count += *line.num;
    return count;
}

// The weight of the shop's catalogue as a decimal, none when missing.
std::optional<double> catalogueMinWeight(const std::optional<QString> &spuId)
{
    const CacheService::SpuPtr spu = CacheService::instance().getSpuInfo(spuId);
    // An article the cache does not know and an article without a minimum weight give the same
    // answer, none; modifyWeight then leaves the line's minimum unset.
    if (!spu || !spu->saleMinWeight)
        return std::nullopt;
    return entity::numberToDouble(*spu->saleMinWeight);
}

} // namespace

// --- the controller ---------------------------------------------------------------------------------

AccountOperationPanelLogic::AccountOperationPanelLogic(QObject *parent) : QObject(parent)
{
    // These three sources change titles or rules without the cart taking part, so their signals
    // are passed on as updated(). Having this object as the receiver lets Qt drop the connections
    // when the panel is destroyed.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &AccountOperationPanelLogic::updated);
    connect(&AfterPaymentReverseOrderFlagNotifier::instance(), &AfterPaymentReverseOrderFlagNotifier::changed, this,
            &AccountOperationPanelLogic::updated);
    connect(&AaPayProviders::instance(), &AaPayProviders::aaPayBillFlagChanged, this,
            &AccountOperationPanelLogic::updated);
}

AccountOperationPanelLogic::~AccountOperationPanelLogic() = default;

void AccountOperationPanelLogic::registerType()
{
    ControllerRegistry::registerOnce<AccountOperationPanelLogic>();
}

AccountOperationPanelLogic *AccountOperationPanelLogic::to() { return findPageController<AccountOperationPanelLogic>(); }

bool AccountOperationPanelLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

void AccountOperationPanelLogic::setPanelContext(QQuickItem *item)
{
    // Setting the same item again emits nothing, which keeps a repeated assignment from causing
    // another round of updates.
    if (_panelContext == item)
        return;
    _panelContext = item;
    Q_EMIT updated();
}

// A cart put directly in trolleyLogic takes precedence over the registered one. The registry is
// asked for the controller only when it is registered, so nullptr means there is no cart at
// present, and callers have to handle that.
AfterAccountShoppingTrolleyLogic *AccountOperationPanelLogic::_cart() const
{
    if (trolleyLogic)
        return trolleyLogic;
    return AfterAccountShoppingTrolleyLogic::isRegistered() ? AfterAccountShoppingTrolleyLogic::to() : nullptr;
}

AfterAccountCashierLogic *AccountOperationPanelLogic::_checkout() const
{
    if (cashierLogic)
        return cashierLogic;
    return AfterAccountCashierLogic::isRegistered() ? AfterAccountCashierLogic::to() : nullptr;
}

// --- readers ----------------------------------------------------------------------------------------

std::optional<GoodsInfo> AccountOperationPanelLogic::getSelectGoods() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->getSelectGoods() : std::nullopt;
}

std::optional<QString> AccountOperationPanelLogic::getSpuType() const
{
    const std::optional<GoodsInfo> line = getSelectGoods();
    return line ? line->spuType : std::nullopt;
}

bool AccountOperationPanelLogic::getIsInBatchOperation() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    return cart && cart->inBatchOperationValue;
}

QList<GoodsInfo> AccountOperationPanelLogic::goodsList() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->goodsList : QList<GoodsInfo>();
}

QList<GoodsInfo> AccountOperationPanelLogic::getInBatchOperationSelectGoods() const
{
    // The result holds copies in cart order, so changing them does not change the cart. It does
    // not look at the batch mode; the callers here decide by mode before they use the marks.
    QList<GoodsInfo> marked;
    for (const GoodsInfo &line : goodsList())
        if (line.selected == true)
            marked << line;
    return marked;
}

bool AccountOperationPanelLogic::subItemSelected() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    return cart && cart->subSelectPos.has_value();
}

// --- rules ------------------------------------------------------------------------------------------

bool AccountOperationPanelLogic::canBatchOperation() const { return !goodsList().isEmpty(); }

QString AccountOperationPanelLogic::getBatchOperationTitle() const
{
    return Messages::text(getIsInBatchOperation() ? "dinner_cancel_batch_operation_title" : "dinner_batch_operation_title");
}

// In batch mode one marked line is enough. Otherwise a line must be selected and no item inside a
// set meal may be, because giveGoods refuses to gift part of a set meal.
bool AccountOperationPanelLogic::canGiveGoods() const
{
    if (getIsInBatchOperation())
        return !getInBatchOperationSelectGoods().isEmpty();
    return getSelectGoods().has_value() && !subItemSelected();
}

QString AccountOperationPanelLogic::getGiftDishesTitle() const
{
    if (!getIsInBatchOperation()) {
        const std::optional<GoodsInfo> line = getSelectGoods();
        return Messages::text(line && isGifted(*line) ? "cancelGift" : "giftDishes");
    }
    const QList<GoodsInfo> marked = getInBatchOperationSelectGoods();
    // The title has to agree with what giftDishes will do: it gives the marked lines that are not
    // gifted yet, and revokes only when there are none. With three marked lines of which two are
    // gifted, the title offers the gift and the tap gives the third. The test for an empty
    // selection is needed because std::all_of answers true for an empty range.
    const bool allGifted = !goodsList().isEmpty() && !marked.isEmpty()
                           && std::all_of(marked.begin(), marked.end(), isGifted);
    return Messages::text(allGifted ? "cancelGift" : "giftDishes");
}

bool AccountOperationPanelLogic::isFixedPrice() const
{
    const std::optional<GoodsInfo> line = getSelectGoods();
    return line && OptionalText::is(line->isFixedPrice, Flag::yes);
}

// The title announces the effect of the tap: a line that already has a rate or a reduction gets it
// revoked by discountReduction, and other lines are offered the discount panel. A gifted line
// shows the general title, but discountReduction ends without a change for it.
QString AccountOperationPanelLogic::getDiscountName() const
{
    const std::optional<GoodsInfo> line = getSelectGoods();
    const QString type = line ? discountTypeOf(*line) : QString();
    if (type == DiscountType::lineRate)
        return Messages::text("cancelDiscount");
    if (type == DiscountType::lineReduction)
        return Messages::text("cancelReduction");
    return Messages::text("discountReduction");
}

// The id is empty when the cart, its table or the table's order is missing, so this one test
// covers all three cases.
bool AccountOperationPanelLogic::canReprintTicket() const { return !_tableOrderId().isEmpty(); }

bool AccountOperationPanelLogic::canReprintMakeTicket() const
{
    if (!canReprintTicket())
        return false;
    if (getIsInBatchOperation())
        return !getInBatchOperationSelectGoods().isEmpty();
    return getSelectGoods().has_value() && !subItemSelected();
}

// One held line among the marked ones is enough in batch mode, because _servingItemIds later
// leaves out the lines that are not held.
bool AccountOperationPanelLogic::canDinnerReady() const
{
    if (getIsInBatchOperation()) {
        const QList<GoodsInfo> marked = getInBatchOperationSelectGoods();
        return std::any_of(marked.begin(), marked.end(), [](const GoodsInfo &line) { return held(line.waitStatus); });
    }
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (!line)
        return false;
    if (!isSetMeal(*line))
        return held(line->waitStatus);
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    if (cart && cart->subSelectPos) {
        const qsizetype fixed = line->fixedSkuList ? line->fixedSkuList->size() : 0;
        const qsizetype optional = line->optionalSkuList ? line->optionalSkuList->size() : 0;
        const int n = *cart->subSelectPos;
        // The index comes from the cart and is checked against both lists before either is read.
        // With 2 fixed and 3 optional items, index 1 reads the second fixed item, index 3 reads
        // the optional item at 3 - 2 = 1, and index 5 is out of range and answers false.
        if (n < 0 || n >= fixed + optional)
            return false;
        // Fixed items first; without fixed items the index counts the optional ones.
        const SubGoodsInfo &item = n < fixed ? line->fixedSkuList->at(n) : line->optionalSkuList->at(n - fixed);
        return held(item.waitStatus);
    }
    if (held(line->waitStatus))
        return true;
    // With the whole set meal selected, one held item inside it is enough even if the meal's own
    // status is not held. A missing item list counts as having none.
    const auto anyHeld = [](const std::optional<QList<SubGoodsInfo>> &items) {
        return items && std::any_of(items->begin(), items->end(), [](const SubGoodsInfo &i) { return held(i.waitStatus); });
    };
    return anyHeld(line->fixedSkuList) || anyHeld(line->optionalSkuList);
}

// This is the counterpart of canDinnerReady: it looks for lines that are not held. A batch with
// both kinds enables both buttons, and each one sends only its own kind. An item inside a set meal
// cannot be expedited by itself.
bool AccountOperationPanelLogic::canDinnerExpedite() const
{
    if (getIsInBatchOperation()) {
        const QList<GoodsInfo> marked = getInBatchOperationSelectGoods();
        return std::any_of(marked.begin(), marked.end(), [](const GoodsInfo &line) { return !held(line.waitStatus); });
    }
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (!line)
        return false;
    if (isSetMeal(*line) && subItemSelected())
        return false;
    return !held(line->waitStatus);
}

// A weight is changed for one line at a time and not while the bill is split. The line must be
// sold by weight and already have an item id, since the server call names the line by that id.
// modifyWeight asks this again when it starts, so the rule holds even if the button's state is out
// of date.
bool AccountOperationPanelLogic::canModifyWeight() const
{
    if (getIsInBatchOperation())
        return false;
    if (_checkout() && _checkout()->aaPayBillFlag())
        return false;
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (!line || subItemSelected())
        return false;
    return OptionalText::is(line->spuType, SpuType::weighed) && !line->itemId.value_or(QString()).isEmpty();
}

bool AccountOperationPanelLogic::showServing() { return !AppEdition::isPelkan; }

bool AccountOperationPanelLogic::reverseOrder() const
{
    // The flag is cleared by writing std::nullopt, and the comparison with true makes a cleared
    // flag read as no.
    return AfterPaymentReverseOrderFlagNotifier::instance().state() == true;
}

bool AccountOperationPanelLogic::showSplit() const { return ShopManager::instance().isOpenAABill(); }

// --- the order's state ------------------------------------------------------------------------------

bool AccountOperationPanelLogic::_hasVoucherPayment() const
{
    // The four payment questions differ in what they block. A voucher stops a return; a group-buy
    // voucher stops a change of guests or table; a payment of whatever kind stops combining and
    // splitting; payments or deposits stop a cancellation. Without a checkout each of them answers
    // false, so nothing is blocked on their account.
    AfterAccountCashierLogic *checkout = _checkout();
    if (!checkout)
        return false;
    return std::any_of(checkout->payList.begin(), checkout->payList.end(),
                       [](const PayRowsInfo &row) { return row.isVoucher(); });
}

bool AccountOperationPanelLogic::_hasCouponType1Payment() const
{
    AfterAccountCashierLogic *checkout = _checkout();
    if (!checkout)
        return false;
    return std::any_of(checkout->payList.begin(), checkout->payList.end(),
                       [](const PayRowsInfo &row) { return OptionalText::is(row.couponType, PayRowCouponType::groupBuyVoucher); });
}

bool AccountOperationPanelLogic::_hasAnyPayment() const
{
    AfterAccountCashierLogic *checkout = _checkout();
    return checkout && !checkout->payList.isEmpty();
}

bool AccountOperationPanelLogic::_hasPaymentsOrDeposits() const
{
    AfterAccountCashierLogic *checkout = _checkout();
    // Deposits count here besides payments, because this question guards the cancelling of the
    // order. Combining and splitting ask _hasAnyPayment, which looks at payList alone.
    return checkout && (!checkout->payList.isEmpty() || !checkout->depositList.isEmpty());
}

// There are two sources for the order id. This one reads the table's record and serves returns,
// cancelling, reprints, guests and weight; _billOrderId reads the cart's own field and serves
// splitting and the serving calls. Both answer empty text when there is no id.
QString AccountOperationPanelLogic::_tableOrderId() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    const std::shared_ptr<TableInfo> table = cart ? cart->table() : nullptr;
    return table ? table->busiOrderId.value_or(QString()) : QString();
}

QString AccountOperationPanelLogic::_billOrderId() const
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    return cart ? cart->busiOrderId.value_or(QString()) : QString();
}

void AccountOperationPanelLogic::_reload()
{
    // The reload is started but not awaited, so the caller goes on before the new bill has arrived
    // and must not expect fresh lines right after this call.
    if (AfterAccountCashierLogic *checkout = _checkout())
        checkout->preOrderInfo();
}

void AccountOperationPanelLogic::_leaveBatch()
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    // batchOperation() is also the call that enters the mode, so without the test of the flag,
    // leaving the mode twice could switch it on again.
    if (cart && cart->inBatchOperationValue)
        cart->batchOperation();
}

void AccountOperationPanelLogic::_selectLine(int index)
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    if (!cart)
        return;
    // The sub-item index refers to the line selected before, so it is cleared with the move;
    // otherwise it could point into a set meal that is no longer selected. The cart and the panel
    // each emit, because views observe them separately.
    cart->selectPosValue = std::max(index, 0);
    cart->subSelectPos.reset();
    Q_EMIT cart->updated();
    Q_EMIT updated();
}

// Cleans up after the last dish was returned and the server cancelled the order. The table is
// taken from the cart first, then its entry is cleared and the batch mode ended, and the page is
// popped last, when nothing more is needed from the cart. The batch return passes false and so
// leaves the reverse-order flag as it is.
void AccountOperationPanelLogic::_afterOrderCancelled(bool resetReverse)
{
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    const std::shared_ptr<TableInfo> table = cart ? cart->table() : nullptr;
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->cleaTable(table);
    if (resetReverse && reverseOrder())
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
    order_meal_out::showSubBannerPage();
    _leaveBatch();
    AppNavigator::instance().pop();
}

void AccountOperationPanelLogic::_run(std::function<QCoro::Task<>()> operation)
{
    // A tap during a running operation is dropped, not queued. _busy stays set through the dialogs
    // and the server call, so a second tap cannot send the same return or gift again.
    if (_busy)
        return;
    _busy = true;
    Q_EMIT updated();
    QPointer<AccountOperationPanelLogic> self(this);
    // The owner and the operation are passed as parameters, not captured, because parameters are
    // kept in the coroutine's frame while this closure is gone after the first suspension. The
    // frame thus also keeps alive the captures of operations that are coroutine lambdas
    // themselves.
    [](QPointer<AccountOperationPanelLogic> owner, std::function<QCoro::Task<>()> run) -> QCoro::Task<> {
        co_await run();
        // The panel may have been destroyed during the operation; then there is no flag left to
        // clear and nobody to notify.
        if (owner) {
            owner->_busy = false;
            Q_EMIT owner->updated();
        }
    }(self, std::move(operation));
}

QCoro::Task<bool> AccountOperationPanelLogic::_permitted(StaffPermissionType type, const char *titleKey)
{
    const QString title = Messages::text(titleKey);
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}

QCoro::Task<bool> AccountOperationPanelLogic::_cancelInsteadOfReturningAll(QString orderId)
{
    // Every dish goes: the order is cancelled instead. A paid order is never cancelled here.
    if (_hasPaymentsOrDeposits()) {
        AppToast::showToastCenter(Messages::text("cannotCancelPaidOrderToast"));
        co_return false;
    }
    const QString remark = Messages::text("refundLastDishesOrderWillCanceledToast");
    // On success only the server's order has changed. The caller follows up with
    // _afterOrderCancelled when this answers true and leaves table and page alone when it answers
    // false.
    co_return co_await TableOrderApi::instance().cancelPostOrder(orderId, remark);
}

// --- the buttons ------------------------------------------------------------------------------------

void AccountOperationPanelLogic::giftTapped()
{
    // The context is handed on as a QPointer, so an item destroyed while a permission question or
    // dialog is open reads as null instead of dangling.
    _run([this] { return giftDishes(_panelContext); });
}
void AccountOperationPanelLogic::returnTapped()
{
    _run([this] { return returnGoods(_panelContext); });
}
void AccountOperationPanelLogic::dinnerReadyTapped()
{
    // dinnerReady answers with a bool while _run takes operations without a result, so a small
    // coroutine awaits it and drops the answer.
    _run([this]() -> QCoro::Task<> { co_await dinnerReady(); });
}
void AccountOperationPanelLogic::dinnerExpediteTapped()
{
    _run([this]() -> QCoro::Task<> { co_await dinnerExpedite(); });
}
void AccountOperationPanelLogic::discountTapped()
{
    _run([this] { return discountReduction(_panelContext); });
}
void AccountOperationPanelLogic::batchOperation()
{
    // Switching the mode needs no waiting and so bypasses _run, but it is still refused during an
    // operation: a running return, gift or serving call depends on the mode and marks it started
    // with.
    if (_busy)
        return;
    if (AfterAccountShoppingTrolleyLogic *cart = _cart())
        cart->batchOperation();
    Q_EMIT updated();
}
void AccountOperationPanelLogic::tableChangeTapped()
{
    _run([this] { return tableChange(); });
}
void AccountOperationPanelLogic::tableCombineTapped()
{
    _run([this] { return tableCombine(); });
}
void AccountOperationPanelLogic::cancelOrderTapped()
{
    _run([this] { return cancelOrder(); });
}
void AccountOperationPanelLogic::aaPayTapped()
{
    _run([this] { return aaPay(); });
}
void AccountOperationPanelLogic::modifyWeightTapped(QQuickItem *button)
{
    // The option panel is attached to the button that was tapped, or to the whole panel when none
    // is given. The target is tracked by a QPointer because modifyWeight waits several times
    // before it uses it.
    QPointer<QQuickItem> target(button ? button : _panelContext.data());
    _run([this, target] { return modifyWeight(target); });
}
void AccountOperationPanelLogic::reprintMakeTicketTapped()
{
    _run([this]() -> QCoro::Task<> { co_await reprintMakeTicket(); });
}
void AccountOperationPanelLogic::reprintGuestTicketTapped()
{
    _run([this]() -> QCoro::Task<> { co_await reprintGuestTicket(); });
}
void AccountOperationPanelLogic::changePeopleNum()
{
    _run([this] { return changePeopleNumTask(); });
}

// --- reasons ----------------------------------------------------------------------------------------

std::shared_ptr<QList<ShopRemarks>> AccountOperationPanelLogic::reasonList(const char *remarkType)
{
    // The QLatin1String comparison compares the text, not the addresses of the two literals. Every
    // type other than the gift type is handled as a return.
    const bool gift = QLatin1String(remarkType) == QLatin1String(giftRemarkType);
    std::shared_ptr<QList<ShopRemarks>> &kept = gift ? _giftReasons : _returnReasons;
    LocalRemarkLogic *remarks = LocalRemarkLogic::to();
    QList<ShopRemarks> fresh = gift ? remarks->giftReasonList() : remarks->returnReasonList();
    // A shop without presets of its own gets the built-in reasons, so that the dialog has
    // something to offer.
    if (fresh.isEmpty())
        fresh = remarks->builtInCancelReasons();
    // The same presets as last time keep their marks; a changed list starts unmarked.
    const auto texts = [](const QList<ShopRemarks> &list) {
        QStringList out;
        for (const ShopRemarks &r : list)
            out << r.remark.value_or(QString());
        return out;
    };
    // The comparison covers texts and their order, so swapping two presets also starts a new list.
    // A new list is put in place of the old pointer rather than written into it, so a dialog that
    // still holds the old one is not disturbed.
    if (!kept || texts(*kept) != texts(fresh))
        kept = std::make_shared<QList<ShopRemarks>>(std::move(fresh));
    return kept;
}

// --- return -----------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::returnGoods(QPointer<QQuickItem> context)
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::orderRefund, "account_authorization_orderRefund");
    if (!allowed || !self)
        co_return;
    // The checks run from the general to the particular: permission, vouchers on the order, an
    // empty cart, and only then the chosen lines. A voucher stops the return whatever line is
    // selected.
    if (_hasVoucherPayment()) {
        co_await iKnow("coupon_verify_voucher_fail_tips");
        co_return;
    }
    const QList<GoodsInfo> lines = goodsList();
    if (lines.isEmpty())
        co_return;
    // Returning this single portion would empty the order, and a paid order may not be cancelled,
    // so the cashier is stopped before a dialog opens. One line with 3 portions passes here; if
    // all 3 are then returned, _cancelInsteadOfReturningAll refuses.
    if (_hasPaymentsOrDeposits() && lines.size() == 1 && lines.first().num.value_or(1) <= 1) {
        AppToast::showToastCenter(Messages::text("cannotRefundDishesForPaidOrderToast"));
        co_return;
    }
    // The id is read before the dialogs open, so the later request concerns the order the return
    // was started for even if the cart changes in the meantime.
    const QString orderId = _tableOrderId();

    if (getIsInBatchOperation()) {
        const QList<GoodsInfo> marked = getInBatchOperationSelectGoods();
        if (marked.isEmpty())
            co_return;
        // Whether everything goes is decided by portions. With lines of 2 and 1 portions, marking
        // both gives 3 of 3 and cancels the order, while marking the first gives 2 of 3 and sends
        // a normal return.
        const qint64 all = portionsOf(lines);
        const qint64 chosen = portionsOf(marked);
        const std::shared_ptr<QList<ShopRemarks>> reasons = reasonList(returnRemarkType);
        const QString label = Messages::text("batch_refund_dish_reason");
        const QString heading = Messages::text(QStringLiteral("batch_refund_dishes_title"), {QString::number(chosen)});
        const std::optional<QString> reason =
            co_await AfterPaymentDialogUtils::showGiftRefundGoodsReasonDialog(reasons, label, heading);
        // A closed dialog gives none and a confirmation without text gives an empty reason; both
        // end the return before anything is sent.
        if (!self || !reason || reason->isEmpty())
            co_return;
        if (chosen == all) {
            const bool cancelled = co_await _cancelInsteadOfReturningAll(orderId);
            if (self && cancelled)
                _afterOrderCancelled(false);
            co_return;
        }
        GoodRefundRequestEntity request;
        request.busiOrderId = orderId;
        request.goodsList = refundGoodsOf(marked);
        const QString body = goodRefundRequestEntityToJson(request);
        const bool ok = co_await TableOrderApi::instance().goodsRefund(body);
        if (!self || !ok)
            co_return;
        // The selection moves to the last line that will remain: with 5 lines and 2 marked, 5 - 2
        // - 1 = 2 is the last index of the remaining three. The lower bound of 0 covers a result
        // of -1.
        if (_cart())
            _selectLine(std::max<int>(int(lines.size() - marked.size() - 1), 0));
        _reload();
        _leaveBatch();
        co_return;
    }

    const std::optional<GoodsInfo> line = getSelectGoods();
    if (line && OptionalText::is(line->isPackageCouponDeduction, Flag::yes)) {
        co_await iKnow("coupon_verify_group_fail_tips");
        co_return;
    }
    if (!line) {
        AppToast::showToastCenter(Messages::text("selectDishesReturnedToast"));
        co_return;
    }
    CartDialogsDialogs::ReturnDishesInputs inputs;
    inputs.goodsInfo = *line;
    DialogPlacement placement;
    placement.context = context;
    const std::optional<QVariantMap> answer =
        co_await DialogUtils::open(CartDialogsDialogs::returnDishes, std::move(inputs), std::move(placement));
    if (!self || !answer)
        co_return;
    const QVariantMap &map = *answer;
    // The answer is an untyped map. Without testing both the key and the type,
    // value<RefundGoods>() would quietly yield a default-constructed entry, and a return without a
    // dish would be sent.
    if (!map.contains(QStringLiteral("refundGoods")) || !map.value(QStringLiteral("refundGoods")).canConvert<RefundGoods>())
        co_return;
    const RefundGoods refund = map.value(QStringLiteral("refundGoods")).value<RefundGoods>();
    const QString remark = map.value(QStringLiteral("remark")).toString();
    // The lines are read again because the cart may have changed while the dialog was open. If one
    // line with 2 portions is left and 2 are returned, the order is cancelled; returning 1 of them
    // goes on as a normal return.
    const QList<GoodsInfo> now = goodsList();
    if (now.size() == 1 && refund.num.value_or(0) == now.first().num.value_or(1)) {
        const bool cancelled = co_await _cancelInsteadOfReturningAll(orderId);
        if (self && cancelled && _cart() && ListCashierTableLogic::isRegistered())
            _afterOrderCancelled(true);
        co_return;
    }
    GoodRefundRequestEntity request;
    request.busiOrderId = orderId;
    request.goodsList = QList<RefundGoods>{refund};
    request.remark = remark;
    const QString body = goodRefundRequestEntityToJson(request);
    const bool ok = co_await TableOrderApi::instance().goodsRefund(body);
    if (!self)
        co_return;
    if (!ok) {
        AppToast::showToastCenter(Messages::text("tuiCaiShiBaiToast"));
        co_return;
    }
    if (AfterAccountShoppingTrolleyLogic *cart = _cart()) {
        // Only a selection on the last line or beyond has to move, since that line may disappear.
        // With 4 lines, a selection at 3 goes to 2 and one at 1 stays; with a single line, the
        // result is held at 0.
        const int last = int(now.size()) - 1;
        if (cart->selectPosValue >= last)
            _selectLine(std::max(last - 1, 0));
    }
    _reload();
}

// --- gift -------------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::giftDishes(QPointer<QQuickItem> context)
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::orderGoodsFree, "account_authorization_orderGoodsFree");
    if (!allowed || !self)
        co_return;
    // The staff permission is asked first and the order's discount rules second, so a cashier
    // without the right does not get to see a message about the order's payments.
    const bool may = co_await canOperateDiscounts();
    if (!may || !self)
        co_return;
    if (getIsInBatchOperation()) {
        const QList<GoodsInfo> marked = getInBatchOperationSelectGoods();
        if (marked.isEmpty())
            co_return;
        QList<GoodsInfo> notGifted;
        for (const GoodsInfo &line : marked)
            if (!isGifted(line))
                notGifted << line;
        // If the marks are mixed, only the lines not gifted yet are given and the gifted ones are
        // left as they are. The count in the heading and the ids sent both come from this reduced
        // list. Revoking is reached only when every marked line is a gift.
        if (!notGifted.isEmpty()) {
            const qint64 count = portionsOf(notGifted);
            const QStringList ids = itemIdsOf(notGifted);
            const std::shared_ptr<QList<ShopRemarks>> reasons = reasonList(giftRemarkType);
            const QString label = Messages::text("batch_gift_dish_reason");
            const QString heading = Messages::text(QStringLiteral("batch_gift_dishes_title"), {QString::number(count)});
            const std::optional<QString> reason =
                co_await AfterPaymentDialogUtils::showGiftRefundGoodsReasonDialog(reasons, label, heading);
            if (!self || !reason || reason->isEmpty())
                co_return;
            co_await giveGoods(context, std::nullopt, true, ids);
            co_return;
        }
        const QStringList ids = itemIdsOf(marked);
        // For a batch the ids travel in the list and the single item id stays empty; revoking the
        // selected line further below does it the other way round.
        co_await operateLineDiscount(LineDiscountOp::revoke, std::nullopt, std::nullopt, ids, std::nullopt);
        if (self)
            _leaveBatch();
        co_return;
    }
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (line && OptionalText::is(line->isPackageCouponDeduction, Flag::yes)) {
        co_await iKnow("coupon_discus_conflict_tips");
        co_return;
    }
    // A second tap on a gifted line takes the gift back, without a panel to ask for a number.
    if (line && isGifted(*line)) {
        co_await operateLineDiscount(LineDiscountOp::revoke, line->itemId, std::nullopt, std::nullopt, std::nullopt);
        co_return;
    }
    // The item may have been destroyed during the waits above. It is tested only here because
    // revoking needs no panel to attach to and should work without it.
    if (!context)
        co_return;
    co_await giveGoods(context, line);
}

QCoro::Task<> AccountOperationPanelLogic::giveGoods(QPointer<QQuickItem> context, std::optional<GoodsInfo> goodsInfo,
                                                    bool isInBatchOperation, QStringList itemIdList)
{
    QPointer<AccountOperationPanelLogic> self(this);
    if (isInBatchOperation) {
        co_await operateLineDiscount(LineDiscountOp::giveInBatch, std::nullopt, std::nullopt, itemIdList, std::nullopt);
        if (self)
            _leaveBatch();
        co_return;
    }
    if (subItemSelected()) {
        AppToast::showToastCenter(Messages::text("cannotIndividuallyGiftDishesFromSetMealToast"));
        co_return;
    }
    if (!goodsInfo) {
        AppToast::showToastCenter(Messages::text("selectDishesGiftToast"));
        co_return;
    }
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(*goodsInfo)}};
    const QString view = QStringLiteral("OptionsDiscountsGive");
    std::function<void()> onClosed;
    const std::optional<QVariant> answer =
        co_await showAttachedOptionPanel(context, view, properties, view, true, std::move(onClosed));
    // The panel answers with the number of portions to give. Closing it gives none, and a value
    // that cannot be read as a number converts to 0, so each of these cases ends here and no gift
    // of zero portions is sent.
    if (!self || !answer || !answer->isValid() || answer->toLongLong() <= 0)
        co_return;
    const QString num = QString::number(answer->toLongLong());
    co_await operateLineDiscount(LineDiscountOp::give, goodsInfo->itemId, num, std::nullopt, std::nullopt);
}

// --- line discount ----------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::discountReduction(QPointer<QQuickItem> context)
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed =
        co_await _permitted(StaffPermissionType::orderGoodsManualDiscount, "account_authorization_orderGoodsManualDiscount");
    if (!allowed || !self)
        co_return;
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (line && OptionalText::is(line->isPackageCouponDeduction, Flag::yes)) {
        co_await iKnow("coupon_discus_conflict_tips");
        co_return;
    }
    const bool may = co_await canOperateDiscounts();
    if (!may || !self)
        co_return;
    const QString type = line ? discountTypeOf(*line) : QString();
    // A gift is not replaced by a discount from here; it has to be taken back through giftDishes
    // first.
    if (type == DiscountType::gift)
        co_return;
    // The type can only come from an existing line, so the optional is dereferenced below without
    // another test.
    if (type == DiscountType::lineRate || type == DiscountType::lineReduction) {
        co_await operateLineDiscount(LineDiscountOp::revoke, line->itemId, std::nullopt, std::nullopt, std::nullopt);
        co_return;
    }
    if (!context)
        co_return;
    co_await openOptionsDiscounts(context);
}

QCoro::Task<> AccountOperationPanelLogic::openOptionsDiscounts(QPointer<QQuickItem> context)
{
    QPointer<AccountOperationPanelLogic> self(this);
    // The discount rules are asked here as well as in discountReduction, so calling this method
    // directly passes the same gate.
    const bool may = co_await canOperateDiscounts();
    if (!may || !self)
        co_return;
    const std::optional<GoodsInfo> line = getSelectGoods();
    if (!line)
        co_return;
    // The panel works on a separate copy, so abandoned edits never reach the cart. Of the edited
    // copy that comes back, only the item id and the discount are used.
    const std::optional<GoodsInfo> copy = cloneLine(*line, nullptr);
    if (!copy)
        co_return;
    // Panels that are still attached are closed before the new one opens. The pause between the
    // two hands control back to the event loop, which is why the panel's own existence is tested
    // again after it.
    OverlayManager::instance().closeAllAttached();
    co_await AppClock::sleep(50);
    if (!self)
        co_return;
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(*copy)}};
    const QString view = QStringLiteral("OptionsDiscounts");
    std::function<void()> onClosed;
    const std::optional<QVariant> answer =
        co_await showAttachedOptionPanel(context, view, properties, view, true, std::move(onClosed));
    // Closing the panel without confirming gives no answer, and an answer of another type is
    // treated the same way; in both cases the line keeps its price.
    if (!self || !answer || !answer->canConvert<GoodsInfo>())
        co_return;
    const GoodsInfo edited = answer->value<GoodsInfo>();
    co_await operateLineDiscount(LineDiscountOp::update, edited.itemId, std::nullopt, std::nullopt,
                                 edited.cashierGoodsDiscount);
}

QCoro::Task<bool> AccountOperationPanelLogic::canOperateDiscounts()
{
    if (AfterAccountCashierLogic *checkout = _checkout())
        co_return co_await checkout->canOperateDiscounts();
    if (!_hasVoucherPayment())
        co_return true;
    co_await iKnow("coupon_conflict_tips");
    co_return false;
}

// Which arguments count depends on opType: an update uses itemId and goodsDiscount, a revoke uses
// itemId or itemIdList, and the two gift operations also pass num. The answer is the checkout's
// own, or false when there is no checkout or the operation is unknown.
QCoro::Task<bool> AccountOperationPanelLogic::operateLineDiscount(QString opType, std::optional<QString> itemId,
                                                                  std::optional<QString> num,
                                                                  std::optional<QStringList> itemIdList,
                                                                  std::optional<CashierGoodsDiscount> goodsDiscount)
{
    // The checkout owns the order's discount state and reloads the bill after each change.
    AfterAccountCashierLogic *checkout = _checkout();
    if (!checkout)
        co_return false;
    if (opType == LineDiscountOp::update) {
        CashierGoodsDiscount discount = goodsDiscount.value_or(CashierGoodsDiscount());
        co_return co_await checkout->updateGoodsDiscount(itemId.value_or(QString()), std::move(discount));
    }
    if (opType == LineDiscountOp::revoke)
        co_return co_await checkout->revokeGoodsDiscount(std::move(itemId), std::move(itemIdList));
    if (opType == LineDiscountOp::give || opType == LineDiscountOp::giveInBatch)
        co_return co_await checkout->giveGoodsDiscount(std::move(itemId), std::move(num), opType == LineDiscountOp::giveInBatch,
                                                       std::move(itemIdList));
    LogWork::writeLog(QStringLiteral("AccountOperationPanelLogic.operateLineDiscount: 未知操作 ") + opType,
                      LogErrorType::logic);
    co_return false;
}

// --- guests and commission staff --------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::changePeopleNumTask()
{
    QPointer<AccountOperationPanelLogic> self(this);
    if (_hasCouponType1Payment()) {
        AppToast::showToastCenter(Messages::text("cannotChangeTheNumberOfGuestsForPaidOrderToast"));
        co_return;
    }
    AfterAccountCashierLogic *checkout = _checkout();
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    if (!cart)
        co_return;
    std::optional<StaffInfo> previous;
    // The staff member is offered as the previous choice only when an id is stored; a name alone
    // is not enough.
    if (checkout && !checkout->commissionStaffId.value_or(QString()).isEmpty())
        previous = StaffInfo(checkout->commissionStaffName.value_or(QString()), checkout->commissionStaffId);
    const qint64 guests = checkout && checkout->guestNum ? *checkout->guestNum : 1;
    struct Answer {
        bool confirmed = false;
        QString guests;
        std::optional<StaffInfo> staff;
    };
    // The callback and this coroutine share the answer through the pointer, so it stays valid
    // whichever of them ends first. If the dialog is closed without confirming, confirmed keeps
    // its false and nothing is sent.
    auto answer = std::make_shared<Answer>();
    TableOpenUtils::OpenOperation open = [answer](QString count, std::optional<StaffInfo> staff, bool) {
        answer->confirmed = true;
        answer->guests = count;
        answer->staff = std::move(staff);
    };
    const std::shared_ptr<TableInfo> table = cart->table();
    co_await TableOpenUtils::isShowSelectPersonCommission(std::move(open), table, true, guests, previous);
    if (!self || !answer->confirmed || answer->guests.isEmpty())
        co_return;
    const QString orderId = _tableOrderId();
    const std::optional<QString> staffId = answer->staff ? answer->staff->staffId : std::nullopt;
    const std::optional<QString> staffName = answer->staff ? answer->staff->staffName : std::nullopt;
    co_await _modifyCommissionEmployee(orderId, staffId, staffName);
    if (!self)
        co_return;
    const bool ok = co_await _modifyGuestNum(orderId, answer->guests);
    if (!self || !ok)
        co_return;
    bool number = false;
    const qint64 value = answer->guests.toLongLong(&number);
    if (AfterAccountShoppingTrolleyLogic *now = _cart()) {
        // The cart shows the new number at once, before the reload started below has finished. For
        // example \"4\" is set as 4, while text that is not a whole number sets 1.
        now->updatePeopleNum(number ? value : 1);
        Q_EMIT now->updated();
    }
    _reload();
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->refreshApi();
}

QCoro::Task<bool> AccountOperationPanelLogic::_modifyGuestNum(QString busiOrderId, QString guestNum)
{
    const NetResult<entity::Json> reply = co_await TableOrderApi::instance().modifyGuestNum(busiOrderId, guestNum);
    co_return reply.has_value();
}

QCoro::Task<bool> AccountOperationPanelLogic::_modifyCommissionEmployee(QString busiOrderId,
                                                                        std::optional<QString> staffId,
                                                                        std::optional<QString> staffName)
{
    const NetResult<entity::Json> reply =
        co_await TableOrderApi::instance().modifyCommissionEmployee(busiOrderId, staffId, staffName);
    co_return reply.has_value();
}

// --- tables -----------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::tableChange()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::tableExchange, "account_authorization_tableExchange");
    if (!allowed || !self)
        co_return;
    // Without an empty table there is nothing to move to, so the dialog is not opened. The checks
    // that concern this order's payments and table follow in changeTable.
    if (ChangeCombineTableLogic::to()->getEmptyTableStateDate().isEmpty()) {
        AppToast::showToastCenter(Messages::text("tableChangeNoneEmptyTableToChangeTips"));
        co_return;
    }
    co_await changeTable();
}

QCoro::Task<> AccountOperationPanelLogic::changeTable()
{
    if (_hasCouponType1Payment()) {
        AppToast::showToastCenter(Messages::text("cannotChangeAnotherTableForPaidOrderToast"));
        co_return;
    }
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    if (!cart || !cart->table())
        co_return;
    co_await AfterPaymentDialogUtils::showChangeToSelectTable(ChangeTableFromType::tableDetail);
}

QCoro::Task<> AccountOperationPanelLogic::tableCombine()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::tableMerge, "account_authorization_tableMerge");
    if (!allowed || !self)
        co_return;
    if (_hasAnyPayment()) {
        AppToast::showToastCenter(Messages::text("tableCombineCurrentTablePartPayTips"));
        co_return;
    }
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    const std::shared_ptr<TableInfo> table = cart ? cart->table() : nullptr;
    // The id is tested before the lookup, so the member registry is not asked with a missing or
    // empty table id. A member attached to the table has to be logged out before combining.
    if (table && !table->tableId.value_or(QString()).isEmpty()
        && MemberInformationLogic::to()->getMemberEntityByTableId(table->tableId).has_value()) {
        AppToast::showToastCenter(Messages::text("tableCombineLoginMemberVipTips"));
        co_return;
    }
    ChangeCombineTableLogic *tables = ChangeCombineTableLogic::to();
    // ChangeCombineTableLogic is a shared controller, so choices from an earlier opening would
    // still be in it. They are cleared and the first index is set before the dialog reads them.
    tables->resetAllSettleTableList();
    tables->setIndex(0);
    co_await AfterPaymentDialogUtils::showSelectNeedChangeTable(ChangeCombineTableType::combine, table);
}

// --- cancel -----------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::cancelOrder()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::orderCancel, "account_authorization_orderCancel");
    if (!allowed || !self)
        co_return;
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen || !self)
        co_return;
    if (_hasPaymentsOrDeposits()) {
        AppToast::showToastCenter(Messages::text("cannotCancelPaidOrderToast"));
        co_return;
    }
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    // The shared pointer is taken before the dialog and keeps the table record alive until it is
    // cleared from the table list after the cancellation.
    const std::shared_ptr<TableInfo> table = cart ? cart->table() : nullptr;
    CheckoutDialogs::CancelTheOrderInputs inputs;
    if (table)
        inputs.tableInfo = QVariant::fromValue(table);
    const std::optional<bool> cancelled = co_await DialogUtils::open(CheckoutDialogs::cancelTheOrder, std::move(inputs));
    // Closing the dialog gives none and declining gives false; the comparison with true treats
    // both as not cancelled, so the table and the page stay as they are.
    if (!self || cancelled != true)
        co_return;
    if (ListCashierTableLogic::isRegistered())
        ListCashierTableLogic::to()->cleaTable(table);
    if (reverseOrder())
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
    // The member is logged out before the page is popped, while the checkout is still there to do
    // it.
    if (_checkout())
        dine_in_checkout_out::logoutCheckoutMember();
    order_meal_out::showSubBannerPage();
    AppNavigator::instance().pop();
}

// --- split ------------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::aaPay()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool allowed = co_await _permitted(StaffPermissionType::updateBill, "account_authorization_updateBill");
    if (!allowed || !self)
        co_return;
    AfterAccountCashierLogic *checkout = _checkout();
    // The three refusals are tested in a fixed order: activity, payment, member. If several apply,
    // the cashier sees only the first message and meets the next one on another try.
    if (checkout && checkout->actId && !checkout->actId->isEmpty()) {
        // The activity's name as the activity list of the checkout knows it.
        QString name;
        if (checkout->actList)
            for (const CashierActListEntityData &act : *checkout->actList)
                if (act.activityId == checkout->actId)
                    name = act.activityName.value_or(QString());
        AppToast::showToast(Messages::text(QStringLiteral("aa_cancel_actity_tips"), {name}));
        co_return;
    }
    if (_hasAnyPayment()) {
        AppToast::showToast(Messages::text("aa_paid_not_split"));
        co_return;
    }
    if (checkout && checkout->memberInfo) {
        AppToast::showToast(Messages::text("aa_logout_vip_split"));
        co_return;
    }
    co_await splitOrder();
}

QCoro::Task<std::optional<int>> AccountOperationPanelLogic::askSplitCount()
{
    const std::optional<QString> count = co_await AAPayDialogUtils::showSplitNumDialog();
    if (!count)
        co_return std::nullopt;
    co_return count->toInt();
}

QCoro::Task<> AccountOperationPanelLogic::splitOrder()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const std::optional<int> count = co_await askSplitCount();
    if (!self || !count)
        co_return;
    // The id is kept in a local so that the server call and the split providers below are certain
    // to use the same order.
    const QString orderId = _billOrderId();
    DineInCheckoutApi::HandlePostOrderBillOptions options;
    options.initBillNum = QString::number(*count);
    const std::optional<entity::Json> reply =
        co_await DineInCheckoutApi::instance().handlePostOrderBill(orderId, QStringLiteral("1"), std::move(options));
    if (!self || !reply)
        co_return;
    AaPayProviders &split = AaPayProviders::instance();
    // The providers are app-wide and may still hold the split of an earlier order. The order id is
    // switched first and the old lines and bills are cleared before the page is pushed, so the
    // editor cannot open on another order's split.
    split.changeBusiOrderId(orderId, true);
    // The editor loads the new split itself: nothing is shown until it arrives.
    split.setAaPayGoodsLines(nullptr);
    split.setOrderBillList(AaPayProviders::makeBills({}));
    AppNavigator::instance().push(QStringLiteral("/splitGoodsView"));
}

// --- reprints ---------------------------------------------------------------------------------------

QCoro::Task<bool> AccountOperationPanelLogic::reprintMakeTicket()
{
    const QString orderId = _tableOrderId();
    if (orderId.isEmpty())
        co_return false;
    QList<GoodsInfo> lines;
    if (getIsInBatchOperation()) {
        lines = getInBatchOperationSelectGoods();
    } else if (const std::optional<GoodsInfo> line = getSelectGoods()) {
        lines << *line;
    }
    // In batch mode nothing may be marked, and otherwise nothing may be selected; both leave the
    // list empty, and no request is sent.
    if (lines.isEmpty())
        co_return false;
    ReprintMakeTicketRequestEntity request;
    request.busiOrderId = orderId;
    request.deviceId = LocalRepository::instance().getCashierId();
    request.goodsList = refundGoodsOf(lines);
    const QString body = reprintMakeTicketRequestEntityToJson(request);
    const bool ok = co_await TableOrderApi::instance().reprintMakeTicket(body);
    if (ok)
        AppToast::showToast(Messages::text("dinner_account_reprint_make_success"));
    co_return ok;
}

QCoro::Task<bool> AccountOperationPanelLogic::reprintGuestTicket()
{
    const QString orderId = _tableOrderId();
    if (orderId.isEmpty())
        co_return false;
    const QStringList guestTicket{QStringLiteral("1")};
    const NetResult<PrintH5Entity> reply = co_await OrderRecordApi::instance().printH5(orderId, guestTicket);
    if (!reply)
        co_return false;
    AppToast::showToast(Messages::text("dinner_account_reprint_customer_success"));
    co_return true;
}

// --- serving ----------------------------------------------------------------------------------------

QStringList AccountOperationPanelLogic::_servingItemIds(bool batch, bool heldLines) const
{
    // The chosen lines (the batch marks, or the selected line) that have an item id and are held
    // (dinner ready) or already called (expedite).
    const auto wanted = [heldLines](const GoodsInfo &line) {
        // Take three marked lines: A held, B already called, C held but without an id. The ready
        // call then sends A and the expedite call sends B; C is sent by neither, as the server
        // call names lines by their ids.
        return !line.itemId.value_or(QString()).isEmpty() && held(line.waitStatus) == heldLines;
    };
    QStringList ids;
    if (batch) {
        for (const GoodsInfo &line : getInBatchOperationSelectGoods())
            if (wanted(line))
                ids << *line.itemId;
    } else if (const std::optional<GoodsInfo> line = getSelectGoods(); line && wanted(*line)) {
        ids << *line->itemId;
    }
    return ids;
}

QCoro::Task<std::optional<QStringList>> AccountOperationPanelLogic::_sendServing(bool heldLines, QString type)
{
    QPointer<AccountOperationPanelLogic> self(this);
    const QStringList ids = _servingItemIds(getIsInBatchOperation(), heldLines);
    const QString orderId = _billOrderId();
    // None covers both \"nothing to send\" and \"the call failed\". On success the ids that were
    // sent are returned, because dinnerReady has to know which lines to update.
    if (ids.isEmpty() || orderId.isEmpty())
        co_return std::nullopt;
    const QString cashier = LocalRepository::instance().getCashierId();
    const NetResult<PlainBaseResult> reply =
        co_await TableOrderApi::instance().startAndUrgeGoods(orderId, cashier, ids, type);
    if (!self)
        co_return std::nullopt;
    // The reply has two levels: the call can fail, or succeed without a result. Only a failed call
    // carries an error text, so error() is read behind the !reply test; an empty result ends
    // without a message.
    if (!reply || !reply->has_value()) {
        if (!reply && !reply.error().retMsg.isEmpty())
            AppToast::showToastCenter(reply.error().retMsg);
        co_return std::nullopt;
    }
    co_return ids;
}

QCoro::Task<bool> AccountOperationPanelLogic::dinnerReady()
{
    QPointer<AccountOperationPanelLogic> self(this);
    // The mode is noted before the wait, so what happens afterwards follows the mode in which the
    // button was tapped.
    const bool batch = getIsInBatchOperation();
    const std::optional<QStringList> sent = co_await _sendServing(true, QStringLiteral("1"));
    if (!self || !sent)
        co_return false;
    // The lines change only when the cashier has seen the message.
    AppToast::showToastCenter(Messages::text("dinner_ready_finish_tips"), std::nullopt, [self, sentIds = *sent, batch] {
        // This callback runs after the coroutine has ended, so the panel is tested and the cart
        // looked up anew instead of being captured.
        if (!self)
            return;
        AfterAccountShoppingTrolleyLogic *cart = self->_cart();
        if (!cart)
            return;
        // The sent lines are updated in the cart itself, matched by item id, without reading the
        // bill again. The sent ids are never empty, so a line without an id cannot match by
        // accident.
        for (GoodsInfo &line : cart->goodsList)
            if (sentIds.contains(line.itemId.value_or(QString())))
                line.waitStatus = QStringLiteral("2");
        if (batch)
            self->_leaveBatch();
        Q_EMIT cart->updated();
        Q_EMIT self->updated();
    });
    co_return true;
}

QCoro::Task<bool> AccountOperationPanelLogic::dinnerExpedite()
{
    QPointer<AccountOperationPanelLogic> self(this);
    const bool batch = getIsInBatchOperation();
    const std::optional<QStringList> sent = co_await _sendServing(false, QStringLiteral("2"));
    if (!self || !sent)
        co_return false;
    AppToast::showToastCenter(Messages::text("dinner_expedite_finish_tips"));
    // Expediting changes no line's status, so there is nothing to defer until the message has been
    // seen, and the batch mode ends at once.
    if (batch)
        _leaveBatch();
    Q_EMIT updated();
    co_return true;
}

// --- weight -----------------------------------------------------------------------------------------

QCoro::Task<> AccountOperationPanelLogic::modifyWeight(QPointer<QQuickItem> button)
{
    QPointer<AccountOperationPanelLogic> self(this);
    if (!canModifyWeight())
        co_return;
    const bool shiftOpen = co_await CommonUtils::isOpenShift();
    if (!shiftOpen || !self)
        co_return;
    const bool may = co_await canOperateDiscounts();
    if (!may || !self)
        co_return;
    AfterAccountShoppingTrolleyLogic *cart = _cart();
    if (!cart || cart->goodsList.isEmpty())
        co_return;
    // The stored index may lie outside the list: with 3 lines, 5 becomes 2 and -1 becomes 0. The
    // test for an empty list above is required, because std::clamp is undefined when the upper
    // bound is below the lower one.
    const int index = std::clamp(cart->selectPosValue, 0, int(cart->goodsList.size()) - 1);
    // This is a reference into the cart, so a minimum weight filled in here stays with the line.
    // It must not be used after the next co_await, since the list may be changed or replaced
    // during the wait.
    GoodsInfo &cartLine = cart->goodsList[index];
    if (!cartLine.saleMinWeight)
        cartLine.saleMinWeight = catalogueMinWeight(cartLine.spuId);
    QString error;
    const std::optional<GoodsInfo> copy = cloneLine(cartLine, &error);
    if (!copy) {
        LogWork::writeLog(QStringLiteral("modifyWeightTapped clone goods failed: ") + error + QStringLiteral("\n")
                              + QStringLiteral("AccountOperationPanelLogic::modifyWeight"),
                          LogErrorType::logic);
        co_return;
    }
    // The panel can only be attached to an item that still exists and is shown in a window; either
    // may have changed during the questions above.
    if (!button || !button->window())
        co_return;
    auto *session = new OptionsLineSession(*copy);
    const QString tag = QStringLiteral("AccountCheckoutModifyWeighDialog");
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session)},
                                 {QStringLiteral("goodsName"), optionsNameOf(*copy)}};
    std::function<void()> onClosed;
    const std::optional<QVariant> answer =
        co_await showAttachedOptionPanel(button, tag, properties, tag, true, std::move(onClosed));
    // The session has no parent, so it is released here, once the panel has answered. This comes
    // before the tests below so that it is also released after a cancelled dialog or when this
    // object is gone. deleteLater postpones the deletion to the event loop, because the closing
    // view may still refer to the session.
    session->deleteLater();
    if (!self || !answer || !answer->canConvert<AccountModifyWeighConfirmResult>())
        co_return;
    const AccountModifyWeighConfirmResult result = answer->value<AccountModifyWeighConfirmResult>();
    const QString orderId = _tableOrderId();
    const QString itemId = result.weighedGoods.itemId.value_or(QString());
    // The weight goes as the body wrote it from the typed text, without arithmetic on it.
    const double weight = result.weighedGoods.goodsWeight.value_or(0.0);
    const bool ok = co_await TableOrderApi::instance().goodsChangeWeight(orderId, result.isPrintProductionTicket,
                                                                        itemId, weight);
    if (!self || !ok)
        co_return;
    // Unlike _reload, this waits for the bill, so _run keeps the buttons busy until the new
    // amounts are in and a second weighing cannot start on the old ones.
    if (AfterAccountCashierLogic *checkout = _checkout())
        co_await checkout->preOrderInfo();
}

#include "moc_after_account_operation_panel_logic.cpp"
