/*
 * Works out what the fast-food operation column shows and allows, and turns its taps into cart
 * changes. Three shared notifiers recompute from the selected line whenever the cart changes. The
 * column joins their signals with those of the cart, checkout, held orders, mode and language into
 * one updated signal, on which its getters can be read again. Tap handlers run their own checks,
 * such as key state, staff permission and payments, and leave the cart work mainly to the
 * operation panel utilities. Since permissions and dialogs suspend a handler, state read before a
 * wait has to be copied or read again after it.
 */
#include "module/quick_meal/quick_meal_operation_panel.h"
#include "module/quick_meal/checkout/quick_meal_checkout_pay_utils.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/checkout_rules.h"
#include "module/config/goods_util.h"
#include "module/config/optional_text.h"
#include "module/operation_panel_widget/cart_line_dialogs.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

namespace {

// Empty unless setDialogsForTest fills it; each empty entry falls through to the real dialog.
QuickMealPanelDialogs qmPanelDialogs;

QuickMealCartState &qmPanelCart() { return QuickMealCartState::instance(); }
void qmPanelToast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

// The result points into the cart's own list and is valid only until that list changes, so nothing
// may keep it across a co_await. It is null when the index is out of range: with 3 lines, for
// index -1 and for index 3.
const GoodsInfo *qmSelectedLine()
{
    const QuickMealCartState &cart = qmPanelCart();
    const int at = cart.selectIndex();
    return at >= 0 && at < cart.goodsCount() ? &cart.goodsList().at(at) : nullptr;
}

// No line gives a null detail, which both compute functions answer with false.
CacheService::DetailPtr qmDetailOf(const GoodsInfo *line)
{
    return line ? CacheService::instance().queryGoodsDetailByMap(line->spuId) : CacheService::DetailPtr();
}

// The set-meal item at position `p` (fixed items first): whether it is fixed, and the item.
struct QmItemAt {
    bool fixed = false;
    // Borrowed from the line given to qmItemAt, so it must not outlive that line.
    const SubGoodsInfo *item = nullptr;
};
std::optional<QmItemAt> qmItemAt(const GoodsInfo &line, int p)
{
    // Positions run through the fixed items and on into the optional ones. With 2 fixed and 3
    // optional items, p = 1 is the second fixed item, p = 3 is optional item 3 - 2 = 1, and p = 5
    // is out of range. A missing list counts as empty.
    const qsizetype fixed = line.fixedSkuList ? line.fixedSkuList->size() : 0;
    const qsizetype optional = line.optionalSkuList ? line.optionalSkuList->size() : 0;
    if (p < 0)
        return std::nullopt;
    if (p < fixed)
        return QmItemAt{true, &line.fixedSkuList->at(p)};
    if (p - fixed < optional)
        return QmItemAt{false, &line.optionalSkuList->at(p - fixed)};
    return std::nullopt;
}

// The texts are taken by value so that they live in the coroutine's frame for as long as the
// dialog is open.
QCoro::Task<std::optional<QString>> qmEditPrice(QString name, QString price, QString skuId, QString spuId)
{
    if (qmPanelDialogs.editPrice)
        co_return co_await qmPanelDialogs.editPrice(name, price, skuId, spuId);
    co_return co_await showLinePriceDialog(std::move(name), std::move(price), std::move(skuId), std::move(spuId));
}

QCoro::Task<std::optional<qint64>> qmUpdateDishes(GoodsInfo line)
{
    if (qmPanelDialogs.updateDishes)
        co_return co_await qmPanelDialogs.updateDishes(line);
    co_return co_await showLineCountDialog(std::move(line));
}

} // namespace

// ---- enablement notifiers ---------------------------------------------------------------------------

QuickMealOperationPanelCanOpenSpecPracticeNotifier::QuickMealOperationPanelCanOpenSpecPracticeNotifier()
{
    // Connected first, then computed once by hand, so the state is right for a cart that had lines
    // before this object existed.
    connect(&qmPanelCart(), &QuickMealNotifier::changed, this, &QuickMealOperationPanelCanOpenSpecPracticeNotifier::recompute);
    recompute();
}

QuickMealOperationPanelCanOpenSpecPracticeNotifier &QuickMealOperationPanelCanOpenSpecPracticeNotifier::instance()
{
    // Created on first use and never deleted, so no destructor runs while other static objects are
    // being torn down at exit.
    static auto *notifier = new QuickMealOperationPanelCanOpenSpecPracticeNotifier();
    return *notifier;
}

// Decides whether the specification key is on. Plain goods need a property or a method, while a
// set meal depends on the item selected in it, or is allowed as a whole when none is selected.
bool QuickMealOperationPanelCanOpenSpecPracticeNotifier::compute(const GoodsInfo *line, const GoodsSpuEntityDetail *detail,
                                                                 std::optional<int> item)
{
    if (!detail)
        return false;
    // Weighed goods qualify whether or not they have properties or methods.
    if (GoodsUtil::isWeightGood(detail->spuType))
        return true;
    if (!GoodsUtil::isPackageGood(detail->spuType))
        return GoodsUtil::hasSpuProperty(detail->spuPropertyList) || GoodsUtil::hasSpuMethod(detail->spuMethodList);
    if (!item || !line)
        return true;
    const qsizetype fixed = line->fixedSkuList ? line->fixedSkuList->size() : 0;
    const qsizetype optional = line->optionalSkuList ? line->optionalSkuList->size() : 0;
    // A set meal line without any items has nothing to look up, so the item index is disregarded
    // and the key stays on.
    if (fixed == 0 && optional == 0)
        return true;
    const std::optional<QmItemAt> at = qmItemAt(*line, *item);
    // The index fits neither list, for example an old selection on a line with fewer items.
    if (!at)
        return false;
    if (at->fixed)
        return GoodsUtil::packageFixSkuHasMethod(*detail, at->item->skuId);
    // A fixed item is found by its sku alone; an optional one needs its packageSetId too, so
    // either id missing turns the key off.
    return OptionalText::filled(at->item->skuId) && OptionalText::filled(at->item->packageSetId)
           && GoodsUtil::packageOptionalSkuHasMethod(*detail, at->item->packageSetId, at->item->skuId);
}

void QuickMealOperationPanelCanOpenSpecPracticeNotifier::recompute()
{
    const GoodsInfo *line = qmSelectedLine();
    // The detail pointer returned by qmDetailOf lives until the end of this statement, which
    // covers the call to compute; the raw pointer must not be stored.
    setIfDifferent(_state, compute(line, qmDetailOf(line).get(), qmPanelCart().subSelectIndex()),
                   "canOpenSpecAndPracticeProvider");
}

QuickMealOperationPanelIsAttachNotifier::QuickMealOperationPanelIsAttachNotifier()
{
    connect(&qmPanelCart(), &QuickMealNotifier::changed, this, &QuickMealOperationPanelIsAttachNotifier::recompute);
    recompute();
}

QuickMealOperationPanelIsAttachNotifier &QuickMealOperationPanelIsAttachNotifier::instance()
{
    static auto *notifier = new QuickMealOperationPanelIsAttachNotifier();
    return *notifier;
}

// Decides whether the extras key is on. Unlike the specification rule, a set meal with no item
// selected gives false here, because extras are looked up per item.
bool QuickMealOperationPanelIsAttachNotifier::compute(const GoodsInfo *line, const GoodsSpuEntityDetail *detail,
                                                      std::optional<int> item)
{
    if (!detail)
        return false;
    if (!GoodsUtil::isPackageGood(detail->spuType))
        return detail->spuAttachList && !detail->spuAttachList->isEmpty();
    if (!item || !line)
        return false;
    const std::optional<QmItemAt> at = qmItemAt(*line, *item);
    if (!at)
        return false;
    if (at->fixed)
        return OptionalText::filled(at->item->skuId) && GoodsUtil::packageFixSkuHasAttach(*detail, at->item->skuId);
    return OptionalText::filled(at->item->skuId) && OptionalText::filled(at->item->packageSetId)
           && GoodsUtil::packageOptionalSkuHasAttach(*detail, at->item->packageSetId, at->item->skuId);
}

void QuickMealOperationPanelIsAttachNotifier::recompute()
{
    const GoodsInfo *line = qmSelectedLine();
    setIfDifferent(_state, compute(line, qmDetailOf(line).get(), qmPanelCart().subSelectIndex()), "canOpenAttachProvider");
}

QuickMealOperationPanelDiscountNameNotifier::QuickMealOperationPanelDiscountNameNotifier()
{
    connect(&qmPanelCart(), &QuickMealNotifier::changed, this, &QuickMealOperationPanelDiscountNameNotifier::recompute);
    recompute();
}

QuickMealOperationPanelDiscountNameNotifier &QuickMealOperationPanelDiscountNameNotifier::instance()
{
    static auto *notifier = new QuickMealOperationPanelDiscountNameNotifier();
    return *notifier;
}

// Returns a message key rather than text, so a language change needs no recompute; discountCaption
// translates it when read. A rate discount gives cancelDiscount and a reduction cancelReduction,
// while a gift or no discount gives the general caption.
QString QuickMealOperationPanelDiscountNameNotifier::compute(const GoodsInfo *line)
{
    const QString type = line && line->cashierGoodsDiscount ? line->cashierGoodsDiscount->discountType.value_or(QString()) : QString();
    if (type == DiscountType::lineRate)
        return QStringLiteral("cancelDiscount");
    if (type == DiscountType::lineReduction)
        return QStringLiteral("cancelReduction");
    return QStringLiteral("discountReduction");
}

void QuickMealOperationPanelDiscountNameNotifier::recompute()
{
    setIfDifferent(_key, compute(qmSelectedLine()), "discountNameNotifierProvider");
}

// ---- the column -------------------------------------------------------------------------------------

QuickMealOperationPanelMainLogic::QuickMealOperationPanelMainLogic(QObject *parent) : QObject(parent)
{
    // The notifiers follow the cart first, so the column reads their new values.
    QuickMealOperationPanelCanOpenSpecPracticeNotifier::instance();
    QuickMealOperationPanelIsAttachNotifier::instance();
    QuickMealOperationPanelDiscountNameNotifier::instance();
    // One cart change can emit updated more than once: for the cart itself and again for a
    // notifier whose value moved with it. Listeners should therefore only read state again, not
    // count the signals.
    for (QuickMealNotifier *source : std::initializer_list<QuickMealNotifier *>{
             &qmPanelCart(), &QuickMealCheckoutState::instance(), &QuickMealReceiptTakeOrderListNotifier::instance(),
             &InDishes::instance(), &QuickMealOperationPanelCanOpenSpecPracticeNotifier::instance(),
             &QuickMealOperationPanelIsAttachNotifier::instance(), &QuickMealOperationPanelDiscountNameNotifier::instance()})
        connect(source, &QuickMealNotifier::changed, this, &QuickMealOperationPanelMainLogic::updated);
    // Captions are translated when they are read, so a new language has to prompt a fresh read
    // although no cart data changed.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &QuickMealOperationPanelMainLogic::updated);
}

// Replaces the dialogs for the whole process, not for one column; passing an empty struct brings
// the real ones back.
void QuickMealOperationPanelMainLogic::setDialogsForTest(QuickMealPanelDialogs dialogs) { qmPanelDialogs = std::move(dialogs); }

void QuickMealOperationPanelMainLogic::setPanelContext(QQuickItem *item)
{
    if (_panelContext == item)
        return;
    _panelContext = item;
    QuickMealOperationPanelUtils::setPanelContext(item);
    Q_EMIT panelContextChanged();
}

bool QuickMealOperationPanelMainLogic::onlyCouponPayInPayList() { return QuickMealCheckoutPayUtils::onlyCouponPayInPayList(); }

// Vouchers do not block editing, but a bound deposit does: one voucher row alone gives true, the
// same row together with a deposit gives false. Handlers ask this after a permission wait, since
// payments can change meanwhile.
bool QuickMealOperationPanelMainLogic::editingAllowed()
{
    const QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
    return (checkout.payList().isEmpty() || onlyCouponPayInPayList()) && checkout.depositPayList().isEmpty();
}

// Like _selected, but an index past the end falls back to the last line: with 3 lines, index 3
// gives the third line, where _selected gives null. A negative index gives null in both, and so
// does an empty cart.
const GoodsInfo *QuickMealOperationPanelMainLogic::_lineL()
{
    const QuickMealCartState &cart = qmPanelCart();
    if (cart.goodsList().isEmpty())
        return nullptr;
    if (const GoodsInfo *selected = qmSelectedLine())
        return selected;
    return cart.selectIndex() >= cart.goodsCount() ? &cart.goodsList().last() : nullptr;
}

const GoodsInfo *QuickMealOperationPanelMainLogic::_selected() { return qmSelectedLine(); }
// While the cart holds a selectGoodsInfo value, the specification, extras, discount, gift, pack,
// delete and save keys are off; the count keys do not look at it.
bool QuickMealOperationPanelMainLogic::_pending() { return qmPanelCart().selectGoodsInfo().has_value(); }
bool QuickMealOperationPanelMainLogic::_itemSelected() { return qmPanelCart().subSelectIndex().has_value(); }
bool QuickMealOperationPanelMainLogic::_empty() { return qmPanelCart().goodsList().isEmpty(); }

// Empty when there is no line, no discount or no type, so callers can compare it without null
// tests of their own.
QString QuickMealOperationPanelMainLogic::_typeOf(const GoodsInfo *line)
{
    return line && line->cashierGoodsDiscount ? line->cashierGoodsDiscount->discountType.value_or(QString()) : QString();
}

bool QuickMealOperationPanelMainLogic::_isVoucherSetMeal(const GoodsInfo *line)
{
    return line && OptionalText::is(line->isPackageCouponDeduction, Flag::yes);
}

// Lines whose count may not be changed by the count keys or the count box. No line counts as not
// locked.
bool QuickMealOperationPanelMainLogic::_locked(const GoodsInfo *line)
{
    return line && (GoodsUtil::isWeightGood(line->spuType) || OptionalText::is(line->isNDiscount, Flag::yes) || _isVoucherSetMeal(line));
}

// ---- what the column shows -----------------------------------------------------------------------------

QString QuickMealOperationPanelMainLogic::goodsNumText() const
{
    const GoodsInfo *line = _selected();
    return QString::number(line ? line->num.value_or(0) : 0);
}

bool QuickMealOperationPanelMainLogic::countKeysEnabled() const
{
    // Narrower than the count box: a selected set-meal item turns these keys off as well.
    return !_empty() && !_locked(_selected()) && !_itemSelected();
}

// Stays on when the cart has lines but none is selected, so that the tap can answer with a
// message.
bool QuickMealOperationPanelMainLogic::countBoxEnabled() const { return !_empty() && !_locked(_selected()); }

bool QuickMealOperationPanelMainLogic::specEnabled() const
{
    return !_pending() && !_empty() && QuickMealOperationPanelCanOpenSpecPracticeNotifier::instance().state();
}

bool QuickMealOperationPanelMainLogic::attachEnabled() const
{
    return !_pending() && !_empty() && QuickMealOperationPanelIsAttachNotifier::instance().state();
}

bool QuickMealOperationPanelMainLogic::discountEnabled() const
{
    const GoodsInfo *selected = _selected();
    // Two lookups are in play: the gift test uses the line with the fallback to the last one, the
    // voucher and fixed-price tests only a line that is really selected.
    return !_pending() && !_empty() && !_itemSelected() && _typeOf(_lineL()) != DiscountType::gift
           && !(selected && (_isVoucherSetMeal(selected) || OptionalText::is(selected->isFixedPrice, Flag::yes)));
}

QString QuickMealOperationPanelMainLogic::discountCaption() const
{
    return Messages::text(QuickMealOperationPanelDiscountNameNotifier::instance().state());
}

bool QuickMealOperationPanelMainLogic::giftEnabled() const
{
    // A line that is already a gift keeps the key on, because the tap then cancels the gift. A
    // fixed price does not matter here, though it turns the discount key off.
    return !_pending() && !_empty() && !_itemSelected() && !_isVoucherSetMeal(_selected());
}

QString QuickMealOperationPanelMainLogic::giftCaption() const
{
    return Messages::text(!_empty() && _typeOf(_lineL()) == DiscountType::gift ? "cancelGift" : "giftDishes");
}

bool QuickMealOperationPanelMainLogic::packEnabled() const { return !_pending() && !_empty() && !_itemSelected(); }

QString QuickMealOperationPanelMainLogic::packCaption() const
{
    const GoodsInfo *line = _lineL();
    return Messages::text(line && OptionalText::is(line->isPackage, Flag::yes) ? "cancelPack" : "pack");
}

// Shares the pack key's rule, so a change to packEnabled also changes when lines can be deleted.
bool QuickMealOperationPanelMainLogic::deleteEnabled() const { return packEnabled(); }
bool QuickMealOperationPanelMainLogic::saveOrderEnabled() const { return !_pending() && !_empty(); }
int QuickMealOperationPanelMainLogic::heldCount() const { return QuickMealReceiptTakeOrderListNotifier::instance().count(); }
bool QuickMealOperationPanelMainLogic::retrieveEnabled() const { return heldCount() > 0; }
bool QuickMealOperationPanelMainLogic::showGroupPurchase() const { return InDishes::instance().state(); }

bool QuickMealOperationPanelMainLogic::editPriceEnabled() const
{
    const GoodsInfo *line = _lineL();
    // Only a line marked isVariablePrice can be repriced, and never a voucher set meal. With no
    // line at all the key is off.
    return line && OptionalText::is(line->isVariablePrice, Flag::yes) && !_isVoucherSetMeal(line);
}

// ---- taps ----------------------------------------------------------------------------------------------

void QuickMealOperationPanelMainLogic::minusTapped()
{
    // The key's state is tested again here, so a tap that comes in after the state changed does
    // nothing.
    if (countKeysEnabled())
        QuickMealOperationPanelUtils::decreasedNum();
}

void QuickMealOperationPanelMainLogic::plusTapped()
{
    if (countKeysEnabled())
        QuickMealOperationPanelUtils::increasedNum();
}

QCoro::Task<> QuickMealOperationPanelMainLogic::_countBoxTapped()
{
    QPointer<QuickMealOperationPanelMainLogic> self(this);
    if (!countBoxEnabled())
        co_return;
    const QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
    const GoodsInfo *selected = _selected();
    // Stricter than editingAllowed: any pay row stops a count change here, vouchers included.
    if (!checkout.payList().isEmpty() || !checkout.depositPayList().isEmpty() || !selected) {
        qmPanelToast("cannotOperateQuantityToast");
        co_return;
    }
    // Copied because the cart can change while the dialog is open, which would leave the pointer
    // dangling; the new count is applied to the line as it was when tapped.
    const GoodsInfo line = *selected;
    const std::optional<qint64> number = co_await qmUpdateDishes(line);
    // No number back from the dialog leaves the line as it is.
    if (number)
        QuickMealOperationPanelUtils::modifyGoodsNum(*number, line);
}

void QuickMealOperationPanelMainLogic::specTapped()
{
    if (!specEnabled())
        return;
    if (!editingAllowed()) {
        qmPanelToast("cannotChangeFeaturesToast");
        return;
    }
    if (_selected())
        QuickMealOperationPanelUtils::openSpecificationMethod(std::nullopt, false);
}

void QuickMealOperationPanelMainLogic::attachTapped()
{
    if (!attachEnabled())
        return;
    if (!editingAllowed()) {
        qmPanelToast("cannotChangeFlavouringToast");
        return;
    }
    QuickMealOperationPanelUtils::openOptionsReinforced();
}

// Serves the gift and the discount key alike. The order is key state, permission, payments, then a
// fresh look at the line, because the permission question suspends the handler and the cart may
// differ afterwards.
QCoro::Task<> QuickMealOperationPanelMainLogic::_lineDiscountTapped(bool gift)
{
    QPointer<QuickMealOperationPanelMainLogic> self(this);
    if (!(gift ? giftEnabled() : discountEnabled()))
        co_return;
    // The type as the column showed it when tapped.
    const QString drawnType = _typeOf(_lineL());
    const QString title = Messages::text(gift ? "account_authorization_orderGoodsFree" : "account_authorization_orderGoodsManualDiscount");
    const StaffPermissionType right = gift ? StaffPermissionType::orderGoodsFree : StaffPermissionType::orderGoodsManualDiscount;
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, right);
    if (!allowed)
        co_return;
    if (!editingAllowed()) {
        qmPanelToast("cannotChangeDiscountToast");
        co_return;
    }
    // Read only after the wait: a pointer taken before it could dangle, and the line may no longer
    // exist.
    const GoodsInfo *selected = _selected();
    if (_empty() || !selected)
        co_return;
    const int index = qmPanelCart().selectIndex();
    // A key used on a line that already carries its own kind of discount cancels it. The gift key
    // on a gift line removes the gift; the gift key on a rate-discounted line is not its own kind,
    // so it goes on to the gift step.
    const bool own = gift ? drawnType == DiscountType::gift : (drawnType == DiscountType::lineRate || drawnType == DiscountType::lineReduction);
    if (own) {
        QuickMealOperationPanelUtils::removeGiveUpdateGoodsInfo(*selected, index);
        co_return;
    }
    if (gift)
        co_await QuickMealOperationPanelUtils::openGiveGoodInfo(*selected);
    else
        co_await QuickMealOperationPanelUtils::openOptionsDiscounts(QuickMealOperationPanelUtils::copyLine(*selected));
}

void QuickMealOperationPanelMainLogic::packTapped()
{
    if (!packEnabled())
        return;
    if (!editingAllowed()) {
        qmPanelToast("cannotPackageToast");
        return;
    }
    QuickMealOperationPanelUtils::isSinglePackage();
}

void QuickMealOperationPanelMainLogic::remarkTapped()
{
    // This key has no enablement test of its own, so payments alone decide, even with an empty
    // cart.
    if (!editingAllowed()) {
        qmPanelToast("cannotChangeRemarkToast");
        return;
    }
    QuickMealOperationPanelUtils::openOptionsRemark();
}

void QuickMealOperationPanelMainLogic::deleteTapped()
{
    if (!deleteEnabled())
        return;
    const QuickMealCheckoutState &checkout = QuickMealCheckoutState::instance();
    const bool onlyVouchers = onlyCouponPayInPayList();
    if ((!checkout.payList().isEmpty() && !onlyVouchers) || !checkout.depositPayList().isEmpty() || _empty()) {
        qmPanelToast("cannotDeleteToast");
        return;
    }
    // With vouchers on the order, lines can be deleted in order mode but not in pay mode.
    if (!InDishes::instance().state() && onlyVouchers) {
        qmPanelToast("cannotDeleteDishesToast");
        return;
    }
    const GoodsInfo *line = _lineL();
    if (!line)
        return;
    // The line points into the list being changed, so it must not be used after this call.
    QuickMealOperationPanelUtils::deleteGoodsList(*line);
    // The old index may now lie past the end or name another line, so the selection returns to the
    // first line and the item selection is dropped with it. The same index is then sent out,
    // keeping both sides on one line.
    qmPanelCart().changeSelectIndex(0);
    qmPanelCart().changeSubSelectIndex(std::nullopt);
    order_meal_out::sendSelectedGoodsIndex(0);
    if (_empty() && !InDishes::instance().state())
        InDishes::instance().setState(true);
}

QCoro::Task<> QuickMealOperationPanelMainLogic::_saveOrderTapped()
{
    if (!saveOrderEnabled())
        co_return;
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderSaveOrder);
    if (!allowed)
        co_return;
    // Asked after the permission answer, because a payment may have been added during the wait.
    if (!editingAllowed()) {
        qmPanelToast("cannotSaveOrdersToast");
        co_return;
    }
    QuickMealOperationPanelUtils::depositReceipt();
    // Holding ends with the screen in order mode, also when it was started from pay mode.
    if (!InDishes::instance().state())
        InDishes::instance().setState(true);
}

QCoro::Task<> QuickMealOperationPanelMainLogic::_retrieveTapped()
{
    if (!retrieveEnabled())
        co_return;
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderTakeOutOrder);
    if (!allowed)
        co_return;
    // Taking an order back affects the current one, so it is refused while payments other than
    // vouchers, or a deposit, are on it.
    if (!editingAllowed()) {
        qmPanelToast("cannotRetrieveOrders");
        co_return;
    }
    QuickMealOperationPanelUtils::openOptionsReceipt();
}

QCoro::Task<> QuickMealOperationPanelMainLogic::_editPriceTapped()
{
    if (!editPriceEnabled())
        co_return;
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderModifyGoodsPrice);
    if (!allowed)
        co_return;
    // A price change would leave the paid order's lines and the server's price apart.
    if (!editingAllowed()) {
        qmPanelToast("cannotChangeDiscountToast");
        co_return;
    }
    // Looked up after the permission wait, so the price question concerns the line that is current
    // now.
    const GoodsInfo *line = _lineL();
    if (!line)
        co_return;
    // Everything the dialog and the later change need is taken from the line here, so the pointer
    // is not used across the next wait.
    const LinePriceQuestion question = linePriceQuestionOf(*line);
    const std::optional<QString> accepted =
        co_await qmEditPrice(question.name, question.price, question.skuId, question.spuId);
    // The change uses the sku the question was asked about, not whatever line is selected by the
    // time the dialog closes. Without an accepted price nothing happens.
    if (accepted)
        co_await QuickMealOperationPanelUtils::editGoodsPrice(*accepted, question.skuId);
}

#include "moc_quick_meal_operation_panel.cpp"
