/*
 * Keeps the pay-first cart: its lines, the selected line (and set-meal item within it), and the
 * order-level choices sent with them, such as table, remark, discount, member, activity and
 * coupon. An edit changes goodsList at once, posts goods-tab badges where counts change, and
 * usually asks for a calculation of the whole cart. goodsCalculate sends that request under a
 * fresh sequence number and applies the reply if it is still the latest; the reply's lines then
 * replace goodsList. Positions and pointers into the list therefore do not survive a calculation,
 * and code that must find a line again uses its itemId. The bill, the second display, the voucher
 * records and the option panels are reached through ports and registries, and several may be
 * absent.
 */
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"

#include "module/member/member_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/member_benefit_type.h"
#include "pub/entity/codes/member_level_discount_type.h"
#include "pub/entity/codes/order_way.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/advance_payment_home/logic/advance_operation_panel_main_logic.h"
#include "module/config/advance_coupon_provider.h"
#include "module/advance_payment_home/providers/is_dishes_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/cart_line_text.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/cart_price_edit.h"
#include "module/config/checkout_rules.h"
#include "module/config/goods_util.h"
#include "module/member/member_information_logic.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/optional_text.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/ext/int_formating.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/service/init_must_goods_util.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

namespace {


// An unset switch counts as off.
bool advContinuousWeighOn()
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
}

// The count and gift methods return before changing a line for which this holds, so its quantity
// stays as it was added.
bool advInVerifyFlow(const GoodsInfo &line) { return CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(line); }

// The name in the display language wins; without one the plain SKU name is used, and without
// either an empty string.
QString advLineName(const GoodsInfo &line)
{
    if (OptionalText::filled(line.languageSkuName))
        return *line.languageSkuName;
    return line.skuName.value_or(QString());
}

} // namespace

AdvanceShoppingTrolleyLogic::AdvanceShoppingTrolleyLogic(bool startFromRoute, QObject *parent) : QObject(parent)
{
    connect(&calculation, &CartCalculationStatus::changed, this, &AdvanceShoppingTrolleyLogic::calculationChanged);
    // Each of these four registrations is withdrawn in the destructor with the same pointer. One
    // added here needs its counterpart there, or others could still reach a destroyed cart.
    SellingCartPorts::setPayFirst(this);
    TakeOrderLogic::setCounter(this);
    OptionsCarts::setPayFirst(this);
    CounterCartPort::install(this);
    // A panel registered before this cart has to start following it. find() is used so that no
    // panel is made just for this.
    if (AdvanceOperationPanelMainLogic *panel = AdvanceOperationPanelMainLogic::find())
        panel->watch();
    if (startFromRoute) {
        QPointer<AdvanceShoppingTrolleyLogic> self(this);
        // Waits for the next turn of the event loop, so the constructor and the factory that
        // called it have returned before onInit starts loading lines and firing events.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->onInit();
        });
    }
}

AdvanceShoppingTrolleyLogic::~AdvanceShoppingTrolleyLogic()
{
    // A cart that was never started has no subscriptions, and must not clear the bill, the badges
    // and the voucher records that onClose reaches through clear().
    if (_inited)
        onClose();
    SellingCartPorts::clearPayFirst(this);
    TakeOrderLogic::clearCounter(this);
    OptionsCarts::clearPayFirst(this);
    CounterCartPort::uninstall(this);
}

void AdvanceShoppingTrolleyLogic::registerType()
{
    // The static local makes repeated calls register the factory once. Carts made by the registry
    // pass true and start themselves; one built with false needs its owner to call onInit().
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] { return new AdvanceShoppingTrolleyLogic(true); });
        return true;
    }();
    Q_UNUSED(done)
}

AdvanceShoppingTrolleyLogic *AdvanceShoppingTrolleyLogic::to() { return findPageController<AdvanceShoppingTrolleyLogic>(); }

AdvanceShoppingTrolleyLogic *AdvanceShoppingTrolleyLogic::find()
{
    return qobject_cast<AdvanceShoppingTrolleyLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

void AdvanceShoppingTrolleyLogic::onInit()
{
    if (_inited)
        return;
    // Set before the work below, so a second call cannot subscribe twice; the destructor also
    // reads it to decide whether there is anything to close.
    _inited = true;
    _goodsReloadSubscription = EventBusUtil::listen<RefreshGoodsListNext>(
        [this](const RefreshGoodsListNext &) {
            // The badges are posted again 800 ms after the reload event. The lines are read when
            // the delay ends, so edits made in between are included.
            AppClock::singleShot(800, this, [this] {
                for (const GoodsInfo &line : std::as_const(goodsList))
                    _postBadge(false, line.num.value_or(0), true, line);
            });
        },
        this);
    _displaySubscription = EventBusUtil::listen<RefreshDigitalDisplayAmountShow>(
        [this](const RefreshDigitalDisplayAmountShow &) { digitalDisplayOpenRefreshShowAmount(); }, this);
    initMustList();
}

void AdvanceShoppingTrolleyLogic::onClose()
{
    // The destructor calls this too; after an earlier close that second call does nothing.
    if (_closed)
        return;
    _closed = true;
    _goodsReloadSubscription.cancel();
    _displaySubscription.cancel();
    clear(true);
}

// --- item ids and copies ---------------------------------------------------------------------------

QString AdvanceShoppingTrolleyLogic::createItemId(qint64 timeOffset)
{
    // The id is built from the clock and the offset, so lines added in one quick batch need
    // different offsets to stay distinct. initMustList passes the line's index for this.
    return InitMustGoodsUtil::makeItemId(AppClock::currentMSecsSinceEpoch(), timeOffset);
}

GoodsInfo AdvanceShoppingTrolleyLogic::copyLine(const GoodsInfo &line)
{
    // Copying goes through JSON, so a field that toJson leaves out is lost unless it is put back
    // by hand below. The copy keeps the itemId of the original; a caller that inserts it as a
    // second line must give it a new one, as split and giveGoodInfo do.
    auto read = GoodsInfo::fromJson(line.toJson());
    if (!read) {
        LogWork::writeLog(QStringLiteral("AdvanceShoppingTrolleyLogic.copyLine: 复制商品失败"), LogErrorType::logic);
        // If the line cannot be read back, the caller still gets a plain copy instead of nothing.
        return line;
    }
    GoodsInfo copy = std::move(*read);
    // The wire form leaves the top-level voucher id out; the cart keeps it on the copy.
    copy.verificationRecordId = line.verificationRecordId;
    return copy;
}

// --- adding, merging, counting -----------------------------------------------------------------------

void AdvanceShoppingTrolleyLogic::addGoodsList(GoodsInfo line, std::optional<qint64> timeOffset, bool isCalculate)
{
    CouponVerifyUtil &coupons = CouponVerifyUtil::instance();
    if (coupons.isGroupPurchaseVerificationGoods(line)) {
        coupons.finishVerificationCouponGoods();
        LogWork::writeLog(
            QStringLiteral("addGoodsList 团购商品：isGroupPurchaseVerificationGoodsgoods.verificationRecordId:") +
                line.verificationRecordId.value_or(QString()) + QStringLiteral("goods.itemId:") +
                line.itemId.value_or(QString()),
            LogErrorType::coupon);
    }
    // The incoming id is replaced, so the caller's own object cannot be used to find the line in
    // the cart afterwards.
    line.itemId = createItemId(timeOffset.value_or(0));
    if (isWholePack)
        line.isPackage = QStringLiteral("1");
    // New lines go on top and become the selection. Every position held from before moves down by
    // one: the line at 2 is now at 3.
    goodsList.insert(0, line);
    selectPos = 0;
    subSelectPos.reset();
    lastSkuId = line.skuId.value_or(QString());
    // A caller adding several lines passes false for all but the last, so the batch costs one
    // calculation.
    if (isCalculate)
        _startCalculate();
    _postBadge(false, line.num.value_or(1), true, line);
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::simpleSpu(GoodsInfo line)
{
    for (int i = 0; i < goodsList.size(); ++i) {
        const GoodsInfo &found = goodsList.at(i);
        if (found.skuId != line.skuId)
            continue;
        // Only the first line of the SKU is looked at: a discounted one gets a new line beside it.
        if (!found.cashierGoodsDiscount || !found.cashierGoodsDiscount->discountType) {
            // The incoming count goes onto the line already there: 2 in the cart plus 1 added
            // gives 3, and no new line. The rest of the incoming line is not used.
            updateGoodsNum(line.num.value_or(1), true, i);
            return;
        }
        break;
    }
    addGoodsList(std::move(line), std::nullopt, true);
}

void AdvanceShoppingTrolleyLogic::updateGoodsNum(qint64 step, bool isAdd, int index)
{
    // An index of -1 stands for the selected line. Any position outside the list is ignored
    // without a toast.
    const int at = index == -1 ? selectPos : index;
    if (at < 0 || at >= goodsList.size())
        return;
    GoodsInfo &line = goodsList[at];
    if (advInVerifyFlow(line))
        return;
    const qint64 next = line.num.value_or(0) + (isAdd ? step : -step);
    line.num = next;
    if (next == 0) {
        // Deletion erases the element that `line` refers to, so a copy is passed on.
        const GoodsInfo gone = line;
        deleteGoodsList(gone);
        Q_EMIT updated();
        return;
    }
    // Copied before the signal, because a connected slot may change goodsList and leave the
    // reference dangling before the badge is posted.
    const GoodsInfo changed = line;
    Q_EMIT updated();
    _startCalculate();
    _postBadge(false, step, isAdd, changed);
}

bool AdvanceShoppingTrolleyLogic::_billLocked() const
{
    // Without a bill port the cart counts as unlocked.
    const AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    return bill && bill->isBillLocked();
}

void AdvanceShoppingTrolleyLogic::_clampSelectPos()
{
    // Brings the selection back after the list has shrunk: position 3 with 2 lines left becomes 1.
    // An empty list is left alone, so callers check for that first.
    if (!goodsList.isEmpty() && selectPos >= goodsList.size())
        selectPos = int(goodsList.size()) - 1;
}

void AdvanceShoppingTrolleyLogic::increasedNum()
{
    // The refusals run in a fixed order (lock, empty cart, voucher line, maximum, stock, purchase
    // limit) and the first that applies ends the tap, so at most one toast appears.
    if (_billLocked()) {
        AppToast::showToastCenter(Messages::text("cannotOperateQuantityToast"));
        return;
    }
    if (goodsList.isEmpty())
        return;
    _clampSelectPos();
    const GoodsInfo &line = goodsList.at(selectPos);
    if (advInVerifyFlow(line))
        return;
    const qint64 num = line.num.value_or(0);
    if (num >= maxNum) {
        AppToast::showToastCenter(Messages::text("dialog_max999"));
        return;
    }
    const CacheService::SkuPtr sku = CacheService::instance().getSkuInfoBySkuId(line.skuId);
    // Compares the count before the increase: with a stock of 5, a line at 4 may go to 5 and a
    // line at 5 is refused. A SKU missing from the cache, or one without a stock number, is not
    // limited here.
    if (sku && sku->latestStockNum && entity::numberToDouble(*sku->latestStockNum) <= double(num)) {
        AppToast::showToastCenter(Messages::text("dialog_stockLack"));
        return;
    }
    // Zero or no value means no purchase limit. With a limit of 3, a line already at 3 is refused
    // and the toast names the goods, the limit and the unit.
    if (line.saleMaxNum && *line.saleMaxNum != 0 && num >= *line.saleMaxNum) {
        const QString unit = OptionalText::filled(line.unitName) ? *line.unitName : QStringLiteral("份");
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_limitedPurchase"),
                                                 {advLineName(line), QString::number(*line.saleMaxNum), unit}));
        return;
    }
    updateGoodsNum(1, true);
}

void AdvanceShoppingTrolleyLogic::decreasedNum()
{
    if (_billLocked()) {
        AppToast::showToastCenter(Messages::text("cannotOperateQuantityToast"));
        return;
    }
    if (goodsList.isEmpty()) {
        // With nothing to reduce, the tap still resets the price display.
        order_meal_out::resetPriceDisplay();
        return;
    }
    _clampSelectPos();
    // A copy, not a reference, because the deletion below may erase the element it came from.
    const GoodsInfo line = goodsList.at(selectPos);
    // Goods sold by weight are not counted down by this button; they leave the cart through
    // deletion.
    if (GoodsUtil::isWeightGood(line.spuType) || advInVerifyFlow(line))
        return;
    if (line.num.value_or(0) >= 2) {
        updateGoodsNum(1, false);
        return;
    }
    deleteGoodsList(line);
    // Deleting the last piece moves the selection to the top line. If the cart is now empty, the
    // selection is reset and the dishes flag is raised if it was not set.
    if (!goodsList.isEmpty()) {
        setSelectPos(0);
    } else {
        selectPos = 0;
        subSelectPos.reset();
        _setDishesIfUnset();
    }
}

void AdvanceShoppingTrolleyLogic::modifyGoodsNum(qint64 number, const GoodsInfo &line)
{
    // The has_value test matters for a line without a count: setting it to 0 must go on and delete
    // the line, although value_or(0) already equals 0.
    if (line.num.value_or(0) == number && line.num.has_value())
        return;
    if (advInVerifyFlow(line))
        return;
    // The argument may be an older copy of the line, so the one in the cart is found by itemId and
    // that one is changed.
    auto at = std::find_if(goodsList.begin(), goodsList.end(), [&](const GoodsInfo &g) { return g.itemId == line.itemId; });
    if (at == goodsList.end())
        return;
    // Taking a new number now makes any calculation still under way outdated, so its reply cannot
    // put the old count back.
    nextSeqId();
    const qint64 old = at->num.value_or(0);
    at->num = number;
    if (number != 0) {
        const GoodsInfo changed = *at;
        Q_EMIT updated();
        _startCalculate();
        // The badge gets the signed difference: going from 5 to 3 posts -2 as an increase.
        _postBadge(false, number - old, true, changed);
        return;
    }
    const GoodsInfo gone = *at;
    deleteGoodsList(gone);
    Q_EMIT updated();
}

// --- deleting and clearing ---------------------------------------------------------------------------

void AdvanceShoppingTrolleyLogic::deleteGoodsList(const GoodsInfo &line)
{
    // Ordinary goods go at once. A coupon line is removed by the callback of the coupon utility,
    // so a caller must not assume that the line is gone when this returns.
    if (!CouponVerifyUtil::isCouponGood(line)) {
        _doDeleteGoods(line);
        return;
    }
    // The callback may run after the cart or the caller's line has gone, hence the guarded pointer
    // and the copy.
    QPointer<AdvanceShoppingTrolleyLogic> self(this);
    const GoodsInfo kept = line;
    CouponVerifyUtil::instance().deleteCouponGoods({}, line, [self, kept] {
        if (self)
            self->_doDeleteGoods(kept);
    });
}

void AdvanceShoppingTrolleyLogic::_doDeleteGoods(const GoodsInfo &line)
{
    // Looked up again by itemId, since the list may have changed before a coupon callback arrives.
    // A second deletion of the same line finds nothing and ends here.
    const auto at = std::find_if(goodsList.cbegin(), goodsList.cend(), [&](const GoodsInfo &g) { return g.itemId == line.itemId; });
    if (at == goodsList.cend())
        return;
    const bool continuous = advContinuousWeighOn();
    // Takes the line's weight off the running total of the continuous weighing. The weight is
    // multiplied by the goods' unitRules and rounded: 0.35 with a unitRules of "1000" subtracts
    // 350. Text that is no number, or a value of zero or less, skips this.
    if (GoodsUtil::isWeightGood(line.spuType) && continuous) {
        const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line.spuId);
        bool ok = false;
        const double unitRules = detail && detail->unitRules ? detail->unitRules->toDouble(&ok) : 0.0;
        if (ok && unitRules > 0)
            order_meal_out::subtractContinuousWeigh(qint64(std::llround(line.goodsWeight.value_or(0.0) * unitRules)));
    }
    // In fast-food mode the last line takes the whole order with it: remark, table, discount and
    // coupon are cleared too, while the member stays because clear() gets false.
    if (goodsList.size() == 1 && shopManager()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
        advanceCouponProvider().clearRecords();
        clear(false);
        return;
    }
    // Copied before the erase, as the badge below still needs its count and ids.
    const GoodsInfo removed = *at;
    goodsList.erase(at);
    if (goodsList.isEmpty() && continuous)
        order_meal_out::resetContinuousWeigh();
    // Stepping back keeps the selection inside the shortened list: position 2 of three lines
    // becomes 1 of two.
    if (selectPos > 0)
        selectPos -= 1;
    _startCalculate();
    _postBadge(false, removed.num.value_or(1), false, removed);
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::clear(bool isCheckout)
{
    if (advContinuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    goodsInfo.reset();
    goodsList.clear();
    // An empty cart has nothing left to calculate: a failure of the lines that went is not said.
    calculation.reset();
    remark.clear();
    selectPos = 0;
    subSelectPos.reset();
    orderDiscount = OrderDiscount();
    isWholePack = false;
    allStatisticGoods = AllStatisticGoods();
    lastSkuId.clear();
    selectCouponEntity.reset();
    orderRealAmt = 0;
    // Also drops the table, since setDishCode clears tableId and tableInfo.
    setDishCode(std::nullopt);
    // After a checkout the member, the chosen activity and the manual wipe are forgotten as well.
    // Otherwise they stay for the next lines, and the emptied cart is calculated.
    if (isCheckout) {
        actId.reset();
        isUseAuto = QStringLiteral("1");
        manualWipeType = QStringLiteral("0");
        manualWipeAmt = 0;
        tel.reset();
        name.reset();
        dishCode.reset();
        Q_EMIT updated();
    } else {
        _startCalculate();
    }
    EventBusUtil::fire(TabBarBadgeEvent::clearAll());
    Q_EMIT updated();
    Q_EMIT dishCodeUpdated();
    if (AdvanceBillPort *bill = CheckoutPorts::advanceBill())
        bill->clearBill();
    advanceCouponProvider().clearRecords();
}

void AdvanceShoppingTrolleyLogic::updateGoodListInfo(GoodsInfo line, int index, bool updateActId)
{
    // An empty cart takes the line whatever the index. In a filled cart an index out of range
    // leaves the lines as they are, and the calculation still runs.
    if (goodsList.isEmpty())
        goodsList.append(std::move(line));
    else if (index >= 0 && index < goodsList.size())
        goodsList[index] = std::move(line);
    _startCalculate(updateActId);
    Q_EMIT updated();
}

// --- selection -------------------------------------------------------------------------------------

void AdvanceShoppingTrolleyLogic::setSelectPos(int index)
{
    selectPos = index;
    // The item position belongs to the line selected before, so it must not carry over to another
    // one.
    subSelectPos.reset();
    order_meal_out::sendSelectedGoodsIndex(index);
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::setSubSelectPos(int index, int subIndex)
{
    // subIndex counts the fixed items of the set meal first and the optional ones after them;
    // isOpen and upDataSingleRemark split it in that way.
    selectPos = index;
    subSelectPos = subIndex;
    Q_EMIT updated();
}

int AdvanceShoppingTrolleyLogic::selectedIndex() const
{
    // Clamps for reading without changing selectPos, because a reply may have shortened the list:
    // position 4 with 3 lines reads as 2. An empty cart gives -1.
    if (goodsList.isEmpty())
        return -1;
    return selectPos >= goodsList.size() ? int(goodsList.size()) - 1 : std::max(0, selectPos);
}

GoodsInfo *AdvanceShoppingTrolleyLogic::selectedLine()
{
    // The pointer leads into goodsList, so it must not be kept across an insert, an erase or a
    // calculation.
    const int at = selectedIndex();
    return at < 0 ? nullptr : &goodsList[at];
}

const GoodsInfo *AdvanceShoppingTrolleyLogic::selectedLine() const
{
    const int at = selectedIndex();
    return at < 0 ? nullptr : &goodsList.at(at);
}

void AdvanceShoppingTrolleyLogic::openSpecificationMethod(std::optional<GoodsInfo> line)
{
    // A line passed in is one being added; without one the panel works on the selected line. While
    // goodsInfo is set, canOpenSpecificationMethod answers false; an applied calculation or
    // clear() resets it.
    goodsInfo = line;
    subSelectPos.reset();
    Q_EMIT updated();
    const bool isAdd = line.has_value();
    AdvanceOperationPanelMainLogic::to()->openSpecificationMethod(std::move(line), isAdd);
}

bool AdvanceShoppingTrolleyLogic::canOpenSpecificationMethod() const
{
    if (goodsList.isEmpty() || selectPos >= goodsList.size() || selectPos < 0 || goodsInfo)
        return false;
    const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(goodsList.at(selectPos).spuId);
    // The detail may be null when the goods are not in the cache. isOpen copes with that, and
    // goods sold by weight can still be opened.
    return isOpen(detail.get());
}

bool AdvanceShoppingTrolleyLogic::getFixed(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId)
{
    return OptionalText::filled(skuId) && GoodsUtil::packageFixSkuHasMethod(detail, skuId);
}

bool AdvanceShoppingTrolleyLogic::getOptional(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId,
                                              const std::optional<QString> &packageSetId)
{
    // Both ids are needed to find an optional item; if either is missing or empty the answer is
    // no, without a lookup.
    return OptionalText::filled(skuId) && OptionalText::filled(packageSetId) && GoodsUtil::packageOptionalSkuHasMethod(detail, packageSetId, skuId);
}

bool AdvanceShoppingTrolleyLogic::isOpen(const GoodsSpuEntityDetail *detail) const
{
    // Checked before the detail, because goods sold by weight open even when no detail is known.
    const GoodsInfo *line = selectedLine();
    if (line && GoodsUtil::isWeightGood(line->spuType))
        return true;
    if (!detail)
        return false;
    if (!line || !GoodsUtil::isPackageGood(line->spuType))
        return GoodsUtil::hasSpuProperty(detail->spuPropertyList) || GoodsUtil::hasSpuMethod(detail->spuMethodList);
    // A set meal with no item picked opens as a whole; the checks below concern a single item.
    if (!subSelectPos)
        return true;
    const qsizetype s = *subSelectPos;
    const qsizetype fixed = line->fixedSkuList ? line->fixedSkuList->size() : 0;
    if (fixed > 0 && s < fixed)
        return getFixed(*detail, line->fixedSkuList->at(s).skuId);
    // Turns the shared position into one within the optional list. With 2 fixed and 3 optional
    // items, position 1 is the second fixed item, 3 gives k = 1, and 5 gives k = 3, which is past
    // the end and refused.
    const qsizetype k = fixed > 0 ? s - fixed : s;
    if (!line->optionalSkuList || k < 0 || k >= line->optionalSkuList->size())
        return false;
    const SubGoodsInfo &item = line->optionalSkuList->at(k);
    return getOptional(*detail, item.skuId, item.packageSetId);
}

// --- must-order lines, displays, hints ---------------------------------------------------------------

QCoro::Task<> AdvanceShoppingTrolleyLogic::initMustList()
{
    QPointer<AdvanceShoppingTrolleyLogic> self(this);
    // Must-order goods are put into an empty cart; one that already has lines is left as it is.
    if (!goodsList.isEmpty())
        co_return;
    std::optional<QList<MustEatVoList>> settings = ServiceAndMustListLogic::to()->serviceAndMust().mustEatVoList;
    const qint64 guests = peopleNum;
    InitMustGoodsUtil util;
    const auto lines = co_await util.initMustGoodsList(ChannelType::postFast, std::move(settings), guests);
    // The cart may have been destroyed during the wait, so nothing of it is touched before this
    // check.
    if (!self || !lines)
        co_return;
    // The index serves as the time offset that keeps the ids distinct, and only the last line
    // starts a calculation. As each goes on top, a fetched a, b, c ends as c, b, a with c
    // selected.
    for (qsizetype i = 0; i < lines->size(); ++i)
        addGoodsList(lines->at(i), i, i == lines->size() - 1);
}

// For example, 5000 due with vouchers of 3000 shows 2000, and with vouchers of 6000 shows 0.
qint64 AdvanceShoppingTrolleyLogic::displayAmount() const
{
    // The guest pays what the vouchers do not; vouchers worth more than the order leave nothing due.
    return std::max<qint64>(0, orderRealAmt - advanceCouponProvider().couponPayAmount());
}

void AdvanceShoppingTrolleyLogic::digitalDisplayOpenRefreshShowAmount()
{
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(displayAmount()));
}


QString AdvanceShoppingTrolleyLogic::orderRealAmtText() const
{
    return cart_line_text::money(orderRealAmt);
}

// --- calculation -----------------------------------------------------------------------------------

qint64 AdvanceShoppingTrolleyLogic::nextSeqId()
{
    // One source with the fast-food cart: two requests never carry the same number.
    seqId = UserInfoManager::instance().nextCalculateSeqId();
    return seqId;
}

RequestGoodsCalculate AdvanceShoppingTrolleyLogic::buildCalculateRequest() const
{
    // Reads the current state, seqId included, so the new number has to be taken before this is
    // called. The dish code is not part of the request.
    RequestGoodsCalculate::Args args;
    args.goodsInfo = goodsList;
    args.remark = remark;
    args.orderDiscount = orderDiscount;
    args.tableId = tableId;
    args.tel = tel;
    args.peopleNum = peopleNum;
    args.seqId = seqId;
    args.actId = actId;
    args.isUseAuto = isUseAuto;
    args.wipeType = QStringLiteral("0");
    args.manualWipeType = manualWipeType;
    args.manualWipeAmt = manualWipeAmt;
    args.countryDialCode = countryDialCode;
    args.couponEntity = selectCouponEntity;
    args.useMemberFlag = useMemberFlag();
    return RequestGoodsCalculate(std::move(args));
}

QCoro::Task<> AdvanceShoppingTrolleyLogic::goodsCalculate(bool updateActId)
{
    QPointer<AdvanceShoppingTrolleyLogic> self(this);
    // Kept in a local because seqId may move on during the wait, while the status has to be ended
    // for the request that was started.
    const qint64 sent = nextSeqId();
    const QString body = requestGoodsCalculateToJson(buildCalculateRequest());
    calculation.started(sent);
    const auto reply = co_await PayFirstOrderApi::instance().orderView(body, false);
    if (!self)
        co_return;
    // Covers a failed call, an empty reply and a reply without detail. The error text goes along
    // when the call itself failed; otherwise it is empty. Lines and amounts stay as they were.
    if (!reply || !*reply || !(*reply)->detail) {
        // The cart says the total could not be calculated (why, and a retry); nothing is paid from it.
        calculation.ended(sent, reply ? QString() : reply.error().toastText());
        co_return;
    }
    // If request 8 was sent while 7 was under way, a reply carrying 7 is dropped: it describes an
    // older cart and would undo the newer edit.
    if (!isLatestSeqId((*reply)->detail->seqId)) {
        calculation.ended(sent);
        co_return;
    }
    if (!(*reply)->detail->orderRealAmt) {
        // "00" without the amount due is no total either: the one shown is an older one.
        LogWork::writeLog(QStringLiteral("先付购物车计算结果无金额, 合计未算出"), LogErrorType::logic);
        calculation.ended(sent, QString());
        co_return;
    }
    const ReturnGoodsCalculateDetail detail = *(*reply)->detail;
    calculation.ended(sent);
    // The reply is being applied, so the line waiting to be added is let go and the specification
    // panel may be opened for the selected line again.
    goodsInfo.reset();
    AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    if (detail.orderRealAmt) {
        orderRealAmt = *detail.orderRealAmt;
        digitalDisplayOpenRefreshShowAmount();
    }
    if (detail.allStatisticGoods)
        allStatisticGoods = *detail.allStatisticGoods;
    // The bill gets the new figures before the refreshes below make it redraw.
    if (bill)
        bill->takeCartCalculation(detail);
    if (updateActId)
        _refreshBill();
    // The chosen activity was not applied: the reply's message is shown and the choice dropped, so
    // later requests do not send it again.
    if (detail.activity && detail.activity->used == 0) {
        AppToast::showToastCenter(detail.activity->msg.value_or(QString()));
        actId.reset();
        _refreshBill();
    } else {
        const std::optional<QString> picked = detail.activity ? detail.activity->activityId : std::nullopt;
        // No activity in the reply means none is in force, so an older choice must not stay
        // behind.
        if (!OptionalText::filled(picked)) {
            actId.reset();
            _refreshBill();
        } else if (picked != actId && isUseAuto == Flag::yes) {
            // The activity named in the reply is taken over while automatic choice is on; with it
            // off, actId keeps its value.
            actId = picked;
            _refreshBill();
        }
    }
    // A coupon the reply marks as unused is dropped from the cart after its message has been
    // shown.
    if (detail.coupon && OptionalText::is(detail.coupon->used, Flag::no)) {
        AppToast::showToastCenter(detail.coupon->msg.value_or(QString()));
        setCouponEntity(std::nullopt);
    }
    _refreshBill();
    updateAllGoods(detail);
}

void AdvanceShoppingTrolleyLogic::retryCalculation() { _startCalculate(); }

void AdvanceShoppingTrolleyLogic::_refreshBill()
{
    if (AdvanceBillPort *bill = CheckoutPorts::advanceBill())
        bill->refreshBillView();
}

void AdvanceShoppingTrolleyLogic::updateAllGoods(const ReturnGoodsCalculateDetail &detail)
{
    if (detail.goodsList) {
        // Replaces every line, so older positions and pointers are void. selectPos is not adjusted
        // here; selectedIndex() clamps it when it is read.
        goodsList = *detail.goodsList;
        order_meal_out::showSubOrderPage(detail.toJson());
    }
    if (detail.allStatisticGoods)
        allStatisticGoods = *detail.allStatisticGoods;
    if (goodsList.isEmpty())
        _setDishesIfUnset();
    const qint64 n = detail.allStatisticGoods ? detail.allStatisticGoods->allGoodsNum.value_or(0) : 0;
    if (!CommonUtils::isRegisteredListGoodsSpuController())
        return;
    auto *browser = qobject_cast<ListGoodsSpuController *>(ControllerRegistry::instance().find(
        QString::fromLatin1(ListGoodsSpuController::typeName), ListGoodsSpuController::modeTag()));
    // The badge of the first tab is compared with the goods count of the reply. If they differ,
    // all badges are cleared and, 200 ms later, built again from the lines then in the cart.
    if (browser && !browser->tabs().isEmpty() && n != browser->tabs().first()->badgeCount()) {
        EventBusUtil::fire(TabBarBadgeEvent::clearAll());
        AppClock::singleShot(200, this, [this] {
            for (const GoodsInfo &line : std::as_const(goodsList))
                _postBadge(false, line.num.value_or(1), true, line);
        });
    }
    Q_EMIT updated();
}

// --- order-level setters -----------------------------------------------------------------------------

void AdvanceShoppingTrolleyLogic::setCouponEntity(std::optional<CouponEntity> coupon, bool refresh)
{
    selectCouponEntity = std::move(coupon);
    // Passing false lets the caller make further changes and start one calculation itself.
    if (refresh)
        _startCalculate();
    Q_EMIT updated();
}

// Stores the value without a signal or a calculation, as setManualWipe does; the total follows
// with the next request.
void AdvanceShoppingTrolleyLogic::updateDiscount(OrderDiscount discount) { orderDiscount = std::move(discount); }

void AdvanceShoppingTrolleyLogic::setManualWipe(const QString &type, qint64 amount)
{
    manualWipeType = type;
    manualWipeAmt = amount;
}

void AdvanceShoppingTrolleyLogic::updateTel(std::optional<QString> dialCode, std::optional<QString> phone,
                                            std::optional<QString> memberName)
{
    countryDialCode = dialCode.value_or(QString());
    tel = std::move(phone);
    name = std::move(memberName);
    // Without a phone there is no member on the order, so the chosen coupon cannot stay.
    if (!tel)
        setCouponEntity(std::nullopt);
}

void AdvanceShoppingTrolleyLogic::loginOrOutMember(bool autoFinishOrder)
{
    // One button does both: with a member on the order it logs out, otherwise it opens the member
    // inquiry.
    if (OptionalText::filled(tel)) {
        tel.reset();
        countryDialCode.clear();
        name.reset();
        // Reset directly, so the single calculation below covers the member and the coupon
        // together.
        selectCouponEntity.reset();
        _startCalculate();
        Q_EMIT updated();
        return;
    }
    MemberDialogs::InquiryInputs inputs;
    inputs.autoFinishOrder = autoFinishOrder;
    DialogUtils::open(MemberDialogs::memberInquiry, std::move(inputs));
}

bool AdvanceShoppingTrolleyLogic::isExistVipBenefits() const
{
    const AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    const std::optional<QList<DiscountInfo>> discounts = bill ? bill->discountList() : std::nullopt;
    // An empty cart has no benefits to show, even if the bill still holds a discount list.
    if (goodsList.isEmpty() || !discounts)
        return false;
    return std::any_of(discounts->cbegin(), discounts->cend(), [](const DiscountInfo &d) {
        return OptionalText::is(d.discountType, MemberBenefitType::memberPrice) || OptionalText::is(d.discountType, MemberBenefitType::memberDiscount)
               || OptionalText::is(d.discountType, MemberBenefitType::memberCoupon);
    });
}

std::optional<QString> AdvanceShoppingTrolleyLogic::useMemberFlag()
{
    return MemberInformationLogic::to()->currentMember().useMemberFlag;
}

QCoro::Task<bool> AdvanceShoppingTrolleyLogic::userVipBenefits(bool use)
{
    MemberInformationLogic *members = MemberInformationLogic::to();
    DetailInquiryEntity member = members->currentMember();
    member.useMemberFlag = use ? QStringLiteral("1") : QStringLiteral("0");
    // Stored before anything is refreshed, because buildCalculateRequest reads the flag back from
    // the member logic.
    members->setDetailMemberEntity(member);
    const MemberInfo *info = member.info();
    // Only a level discount combines with a chosen activity.
    const bool levelDiscount = info && info->memberLevel && OptionalText::is(info->memberLevel->discountType, MemberLevelDiscountType::levelDiscount);
    // The activity survives when benefits are switched on, one is chosen and the member has a
    // level discount. Switching benefits off, or any other kind of member discount, drops it.
    if (!(use && OptionalText::filled(actId) && levelDiscount))
        actId.reset();
    setIsUpdateInfo();
    _refreshBill();
    AdvanceBillPort *bill = CheckoutPorts::advanceBill();
    if (!bill) {
        UnsetSeamLog::once(QStringLiteral("AdvanceShoppingTrolleyLogic.userVipBenefits: AdvanceBillLogic"));
        co_return true;
    }
    const std::optional<QString> dialCode = info ? info->countryDialCode : std::nullopt;
    // A member without a phone number is passed to the bill by member id instead.
    const std::optional<QString> phone = info && OptionalText::filled(info->tel) ? info->tel : (info ? info->memberId : std::nullopt);
    const std::optional<QString> memberName = info ? info->name : std::nullopt;
    co_await bill->updateTel(dialCode, phone, memberName);
    co_return true;
}

QCoro::Task<> AdvanceShoppingTrolleyLogic::setTableId(std::optional<TableInfo> table)
{
    tableInfo = std::move(table);
    tableId = tableInfo ? tableInfo->tableId.value_or(QString()) : QString();
    // Table and dish code exclude each other: setting a table drops the code, and setDishCode
    // drops the table. Passing no table clears both.
    dishCode.reset();
    Q_EMIT dishCodeUpdated();
    co_await goodsCalculate();
}

void AdvanceShoppingTrolleyLogic::setDishCode(std::optional<QString> code)
{
    dishCode = std::move(code);
    // A calculation is needed here only if a table is dropped, since the table is sent with the
    // request and the dish code is not.
    if (!tableId.isEmpty() || tableInfo) {
        tableId.clear();
        tableInfo.reset();
        _startCalculate();
    }
    Q_EMIT dishCodeUpdated();
}

// --- line edits --------------------------------------------------------------------------------------

std::optional<GoodsInfo> AdvanceShoppingTrolleyLogic::split(const QString &itemId, qint64 n)
{
    if (goodsList.isEmpty())
        return std::nullopt;
    int at = 0;
    for (int i = int(goodsList.size()) - 1; i >= 0; --i)
        if (goodsList.at(i).itemId == itemId) {
            at = i;
            break;
        }
    // The part split off becomes its own line directly below: 5 with n = 2 leaves 3 and adds 2. n
    // must be less than the count for both parts to stay above zero. No signal or calculation
    // follows, so that is left to the caller.
    GoodsInfo copy = copyLine(goodsList.at(at));
    goodsList[at].num = goodsList.at(at).num.value_or(0) - n;
    copy.itemId = createItemId();
    copy.num = n;
    goodsList.insert(at + 1, copy);
    return copy;
}

void AdvanceShoppingTrolleyLogic::giveGoodInfo(qint64 n, int index, const QString &reason)
{
    try {
        if (index < 0 || index >= goodsList.size())
            return;
        if (advInVerifyFlow(goodsList.at(index)))
            return;
        CashierGoodsDiscount gift;
        gift.discountType = QStringLiteral("11");
        if (!reason.isEmpty())
            gift.remark = reason;
        GoodsInfo &line = goodsList[index];
        // Giving the full count marks the line itself. Giving part of it splits the line: 2 out of
        // 5 leaves 3 as they were and adds a gift line of 2 below.
        if (n == line.num.value_or(0)) {
            line.cashierGoodsDiscount = gift;
        } else {
            GoodsInfo copy = copyLine(line);
            copy.num = n;
            copy.itemId = createItemId();
            copy.cashierGoodsDiscount = gift;
            // Written before the insert, which may move the elements and leave `line` dangling.
            line.num = line.num.value_or(0) - n;
            goodsList.insert(index + 1, copy);
        }
        _startCalculate(false);
        Q_EMIT updated();
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("giveGoodInfo: ") + QString::fromUtf8(e.what()));
    }
}

void AdvanceShoppingTrolleyLogic::removeGiveGoodInfo(int index)
{
    if (index < 0 || index >= goodsList.size())
        return;
    // Drops whatever cashier discount the line has. A gift split off earlier remains a line of its
    // own and is not merged back.
    goodsList[index].cashierGoodsDiscount.reset();
    _startCalculate();
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::removeFavourableByUniqueId(const QString &uniqueId, bool isRefresh)
{
    // An empty id names no particular line and could match one whose own id is empty.
    if (uniqueId.isEmpty())
        return;
    // Searches from the bottom and clears the discount of the first match, then stops.
    for (int i = int(goodsList.size()) - 1; i >= 0; --i) {
        if (goodsList.at(i).uniqueId != uniqueId)
            continue;
        goodsList[i].cashierGoodsDiscount.reset();
        if (isRefresh)
            _startCalculate();
        return;
    }
}

QCoro::Task<> AdvanceShoppingTrolleyLogic::editGoodsPrice(QString priceText, QString skuId)
{
    QPointer<AdvanceShoppingTrolleyLogic> self(this);
    const QPointer<QObject> owner(this);
    const QString caller = QStringLiteral("AdvanceShoppingTrolleyLogic");
    // The callee holds a pointer to goodsList across its wait. It is valid as long as this cart
    // lives, so owner goes with it as the guard.
    const bool done = co_await applyEditedSkuPrice(owner, &goodsList, priceText, skuId, caller);
    if (!self || !done)
        co_return;
    _startCalculate();
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::isSinglePackage()
{
    GoodsInfo *line = selectedLine();
    if (!line)
        return;
    line->isPackage = OptionalText::is(line->isPackage, Flag::yes) ? QStringLiteral("0") : QStringLiteral("1");
    // The whole-order flag follows the lines: unpacking one turns it off, and packing the last
    // unpacked one turns it on. addGoodsList reads it for new lines.
    isWholePack = std::all_of(goodsList.cbegin(), goodsList.cend(), [](const GoodsInfo &g) { return OptionalText::is(g.isPackage, Flag::yes); });
    _startCalculate();
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::setWholePack(bool on)
{
    for (GoodsInfo &line : goodsList)
        line.isPackage = on ? QStringLiteral("1") : QStringLiteral("0");
    // Kept as well as the lines' own marks, so goods added later are packed too.
    isWholePack = on;
    _startCalculate();
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::upDataSingleRemark(const QString &text)
{
    GoodsInfo *line = selectedLine();
    if (!line)
        return;
    // With a set-meal item selected the remark goes to that item. A set meal with no item picked,
    // like any other goods, gets it on the line.
    if (GoodsUtil::isPackageGood(line->spuType) && subSelectPos) {
        const qsizetype s = *subSelectPos;
        const qsizetype fixed = line->fixedSkuList ? line->fixedSkuList->size() : 0;
        const qsizetype optional = line->optionalSkuList ? line->optionalSkuList->size() : 0;
        // Stops on a position that fits neither list, before anything is written or calculated.
        if (!GoodsUtil::getSubGoodsInfo(*line, s))
            return; // the toast was shown
        if (fixed > 0 && s < fixed)
            (*line->fixedSkuList)[s].remark = text;
        else if (const qsizetype k = fixed > 0 ? s - fixed : s; k >= 0 && k < optional)
            (*line->optionalSkuList)[k].remark = text;
    } else {
        line->remark = text;
    }
    _startCalculate();
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::upDataWholeRemark(const QString &text)
{
    // Starts no calculation; the text goes out with the next request.
    remark = text;
    order_meal_out::sendOrderRemark(text);
    Q_EMIT updated();
}

void AdvanceShoppingTrolleyLogic::removeGoodsCouponRecord(const QString &verificationRecordId)
{
    PayListRules::dropVoucherRecordFromLines(goodsList, verificationRecordId);
}

// --- held orders -------------------------------------------------------------------------------------

TakeOrderList AdvanceShoppingTrolleyLogic::depositReceipt() const
{
    TakeOrderList held;
    // The member, the chosen activity, the coupon and the manual wipe are not held. A field added
    // here needs its counterpart in receiptInfo, or it is lost on retrieval.
    held.goodsList = goodsList;
    held.tableId = tableId;
    held.tableInfo = tableInfo;
    held.remark = remark;
    held.peopleNum = peopleNum;
    held.orderDiscount = orderDiscount;
    held.isWholePack = isWholePack;
    held.dishesCode = dishCode;
    held.allStatisticGoods = allStatisticGoods;
    held.couponRecords = advanceCouponProvider().state();
    return held;
}

void AdvanceShoppingTrolleyLogic::receiptInfo(const TakeOrderList &held)
{
    if (advContinuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    goodsList = held.goodsList;
    tableId = held.tableId;
    tableInfo = held.tableInfo;
    remark = held.remark;
    peopleNum = held.guestCount();
    orderDiscount = held.orderDiscount;
    isWholePack = held.isWholePack;
    // Assigned directly, because setDishCode would clear the table restored just above.
    dishCode = held.dishesCode;
    allStatisticGoods = held.allStatisticGoods;
    selectPos = 0;
    subSelectPos.reset();
    advanceCouponProvider().addRecordMap(held.couponRecords);
    Q_EMIT dishCodeUpdated();
    Q_EMIT updated();
    // Comes last, because the request is built from the state restored above.
    _startCalculate();
}

void AdvanceShoppingTrolleyLogic::closeHeldOrderPanel()
{
    // A missing panel has nothing to close, so none is created for it.
    if (AdvanceOperationPanelMainLogic *panel = AdvanceOperationPanelMainLogic::find())
        panel->closeOptions();
}

void AdvanceShoppingTrolleyLogic::closeOptions()
{
    if (AdvanceOperationPanelMainLogic *panel = AdvanceOperationPanelMainLogic::find())
        panel->closeAllOptions();
}

// --- private -----------------------------------------------------------------------------------------

void AdvanceShoppingTrolleyLogic::_postBadge(bool removeAll, qint64 badgeNum, bool increase, const GoodsInfo &line)
{
    EventBusUtil::fire(TabBarBadgeEvent(removeAll, int(badgeNum), increase, line.spuId.value_or(QString()),
                                        line.groupId.value_or(QString())));
}

void AdvanceShoppingTrolleyLogic::_setDishesIfUnset()
{
    // A flag that is already set is left alone, so repeated calls do no extra work.
    if (isDishesProvider().state())
        return;
    // The counter's state controller owns the flag and copies it into the provider.
    if (QObject *state = ControllerRegistry::instance().find(QStringLiteral("CashierStateLogic"))) {
        // Called by name through Qt's meta-object. If the controller has no invokable
        // setDishes(bool), the call returns false and the provider is set directly below.
        if (QMetaObject::invokeMethod(state, "setDishes", Q_ARG(bool, true)))
            return;
    }
    UnsetSeamLog::once(QStringLiteral("CashierStateLogic.setDishes"));
    isDishesProvider().setState(true);
}

#include "moc_advance_shopping_trolley_logic.cpp"
