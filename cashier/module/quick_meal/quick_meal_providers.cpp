/*
 * Holds the fast-food order in process-wide singletons: one for the screen mode, one for the cart,
 * one for payment and one for held orders. Changes go through setters that store the value and
 * then publish the holder's name, so listeners read the new value when told. A server calculation
 * enters through setGoodsCalculate(), which spreads it over the amounts, fees, tax, discounts and
 * activity. The payment side stores no amount due; it computes it from the cart's real amount and
 * its own payments, and listens to the cart to republish it. In-cart counts are kept apart from
 * the lines, so code that changes lines must also send the matching count message.
 */
#include "module/quick_meal/quick_meal_providers.h"

#include "intl/messages.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/cart_line_text.h"
#include "module/config/checkout_rules.h"
#include "module/config/optional_text.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "net/repository/credit_api.h"
#include "net/repository/marketing_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/common_data_manager.h"
#include "pub/service/init_must_goods_util.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {


// Compares record by record through toJson(), so R needs that method. Order counts: the same two
// records swapped are a different list.
template <class R>
bool qmpSameRecords(const QList<R> &a, const QList<R> &b)
{
    // Also keeps b.at(i) in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).toJson() != b.at(i).toJson())
            return false;
    return true;
}

// The result points into the list passed in, so it is valid only until that list is changed or
// replaced.
const CashierActListEntityData *qmpFindActivity(const std::optional<QList<CashierActListEntityData>> &list,
                                                const std::optional<QString> &actId)
{
    if (!list || list->isEmpty() || !actId)
        return nullptr;
    for (const CashierActListEntityData &a : *list)
        if (a.activityId == actId)
            return &a;
    return nullptr;
}

} // namespace

// ---- mode ---------------------------------------------------------------------------------------

InDishes &InDishes::instance()
{
    // Created on the first call and never deleted, so references to it stay valid until the
    // process ends.
    static InDishes *made = new InDishes();
    return *made;
}

// ---- cart ---------------------------------------------------------------------------------------

QuickMealCartState::QuickMealCartState()
{
    // The status object has its own signal; passing it on here lets listeners of the cart hear of
    // it through published() and changed() like any other value.
    connect(&_calculationStatus, &CartCalculationStatus::changed, this,
            [this] { publish("calculationStatusNotifierProvider"); });
}

QuickMealCartState &QuickMealCartState::instance()
{
    static QuickMealCartState *made = new QuickMealCartState();
    return *made;
}

// The line is taken by value: the new id and the pack flag go into the cart's copy, and the
// caller's object does not get them.
void QuickMealCartState::addGoodsToTrolley(GoodsInfo line, bool wholePack)
{
    // deleteGoodsFromTrolley() finds the line by this id, so a caller that wants to delete it
    // later must take the line from the cart.
    line.itemId = InitMustGoodsUtil::makeItemId(AppClock::currentMSecsSinceEpoch(), 0);
    // The flag is only ever set here. With wholePack false the line keeps whatever isPackage it
    // came with.
    if (wholePack)
        line.isPackage = QStringLiteral("1");
    // Every line already in the cart moves down by one, so an index taken before this call now
    // names the line above the one it meant.
    _goodsList.insert(0, std::move(line));
    publish("goodsListNotifierProvider");
}

void QuickMealCartState::insertGoodsInfo(GoodsInfo line, int position)
{
    // A position equal to the size appends. With 3 lines, 0 to 3 are accepted and 4 is ignored; an
    // empty cart takes nothing through this method, not even at 0.
    if (_goodsList.isEmpty() || position < 0 || position > _goodsList.size())
        return;
    _goodsList.insert(position, std::move(line));
    publish("goodsListNotifierProvider");
}

void QuickMealCartState::updateGoodsInfoList(GoodsInfo line, int position)
{
    // Unlike insertGoodsInfo(), the size itself is out of range, because an existing line must be
    // there to replace.
    if (_goodsList.isEmpty() || position < 0 || position >= _goodsList.size())
        return;
    _goodsList[position] = std::move(line);
    publish("goodsListNotifierProvider");
}

void QuickMealCartState::deleteGoodsFromTrolley(const GoodsInfo &line)
{
    if (_goodsList.isEmpty())
        return;
    const auto at = std::find_if(_goodsList.cbegin(), _goodsList.cend(),
                                 [&](const GoodsInfo &g) { return g.itemId == line.itemId; });
    if (at == _goodsList.cend())
        return;
    _goodsList.erase(at);
    publish("goodsListNotifierProvider");
}

void QuickMealCartState::clearAllGoodsInfo()
{
    // An empty cart has nothing left to calculate: a failure of the lines that went is not said.
    _calculationStatus.reset();
    // Checked after the status reset, so clearing an already empty cart still resets the status
    // but publishes no list change.
    if (_goodsList.isEmpty())
        return;
    _goodsList.clear();
    publish("goodsListNotifierProvider");
}

// Only the lines are replaced. Counts and selection stay as they were, so a caller that needs the
// counts to follow also calls resetCountsFromLines().
void QuickMealCartState::resetShoppingTrolleyGoodsInfoList(QList<GoodsInfo> lines)
{
    _goodsList = std::move(lines);
    publish("goodsListNotifierProvider");
}

void QuickMealCartState::removeGoodsCouponRecord(const QString &verificationRecordId)
{
    PayListRules::dropVoucherRecordFromLines(_goodsList, verificationRecordId);
}

QCoro::Task<> QuickMealCartState::initMustList()
{
    if (!_goodsList.isEmpty())
        co_return;
    std::optional<QList<MustEatVoList>> settings = ServiceAndMustListLogic::to()->serviceAndMust().mustEatVoList;
    // Read before the wait: a guest number changed while the goods load does not affect this
    // result.
    const qint64 guests = _peopleNum;
    InitMustGoodsUtil util;
    const auto lines = co_await util.initMustGoodsList(ChannelType::postFast, std::move(settings), guests);
    // A failure is only logged; the cart stays as it is and no calculation starts.
    if (!lines) {
        LogWork::writeLog(QStringLiteral("QuickMeal initMustList: ") + lines.error(), LogErrorType::logic);
        co_return;
    }
    // Another road may have filled the cart meanwhile.
    if (!_goodsList.isEmpty() || lines->isEmpty())
        co_return;
    // Each line is put on top, so they end up in reverse: A, B, C is shown as C, B, A.
    for (const GoodsInfo &line : *lines) {
        addGoodsToTrolley(line, false);
        // Adding a line does not touch the counts; without this message the goods cards would not
        // show the quantity. A line without num counts as 1.
        updateGoodsSpuTotalItem(TabBarBadgeEvent(false, int(line.num.value_or(1)), true, line.spuId.value_or(QString()),
                                                 line.groupId.value_or(QString())));
    }
    // Started once after the loop, so a single calculation covers all the added lines.
    QuickMealOperationPanelUtils::startCalculate();
}

// The pointer is valid only until the list is next changed in size or replaced, so don't keep it
// across a wait. An edit through it is announced only by republishGoodsList().
GoodsInfo *QuickMealCartState::lineAt(int index)
{
    if (index < 0 || index >= _goodsList.size())
        return nullptr;
    return &_goodsList[index];
}

void QuickMealCartState::setSelectGoodsInfo(std::optional<GoodsInfo> line)
{
    // Clearing an empty selection publishes nothing, while setting a record publishes even if it
    // equals the old one.
    if (!line && !_selectGoodsInfo)
        return;
    _selectGoodsInfo = std::move(line);
    publish("selectGoodsInfoNotifierProvider");
}

void QuickMealCartState::setTableInfo(std::optional<TableInfo> table)
{
    if (!table && !_tableInfo)
        return;
    _tableInfo = std::move(table);
    publish("tableInfoNotifierProvider");
}

void QuickMealCartState::changeOrderDiscount(OrderDiscount discount)
{
    _orderDiscount = std::move(discount);
    publish("orderDiscountNotifierProvider");
}

void QuickMealCartState::setCashierActList(std::optional<QList<CashierActListEntityData>> list)
{
    _actList = std::move(list);
    publish("cashierActListNotifierProvider");
}

QCoro::Task<std::optional<QList<CashierActListEntityData>>> QuickMealCartState::loadCashierActList(bool showError)
{
    QPointer<QuickMealCartState> self(this);
    const auto reply = co_await MarketingApi::instance().cashierActList(true);
    // Checked before any member is touched, since the object could have gone during the wait.
    if (!self)
        co_return std::nullopt;
    // Both the reply and the value inside it must be present before data is read.
    if (!reply || !*reply) {
        if (showError)
            AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_synchronizeActivityeFail")));
        co_return cashierActList();
    }
    // A successful reply without data is not a failure: the list held here then becomes unset.
    const std::optional<QList<CashierActListEntityData>> data = (*reply)->data;
    CommonDataManager::instance().updateCashierActList(data);
    setCashierActList(data);
    // Through the const getter: a coroutine handed the member itself would move it out.
    co_return cashierActList();
}

// Needs both a filled activity id and a list entry with that id; an id that is not in the list
// falls through to the count text. With 3 activities and none applied the count is 3, and with no
// list loaded it is 0.
QString QuickMealCartState::cashierActName() const
{
    if (OptionalText::filled(_actId))
        if (const CashierActListEntityData *found = qmpFindActivity(_actList, _actId))
            return Messages::text(QStringLiteral("participatedIn")) + found->activityName.value_or(QString());
    return Messages::text(QStringLiteral("canParticipateIn"), {QString::number(_actList ? _actList->size() : 0)});
}

// Answers a name only if the applied activity is in the loaded list and its flag equals Flag::no.
// No activity, an unknown id or another flag value gives nullopt, meaning no conflict to report.
std::optional<QString> QuickMealCartState::isUnionVip() const
{
    const CashierActListEntityData *found = qmpFindActivity(_actList, _actId);
    if (found && found->isUnionVip == Flag::no)
        return found->activityName;
    return std::nullopt;
}

std::optional<QString> QuickMealCartState::isUnionManual() const
{
    const CashierActListEntityData *found = qmpFindActivity(_actList, _actId);
    if (found && found->isUnionManual == Flag::no)
        return found->activityName;
    return std::nullopt;
}

void QuickMealCartState::setCouponEntity(std::optional<CouponEntity> coupon)
{
    if (!coupon && !_couponEntity)
        return;
    _couponEntity = std::move(coupon);
    publish("couponEntityNotifierProvider");
}

void QuickMealCartState::setGoodsCalculate(std::optional<ReturnGoodsCalculateDetail> detail)
{
    _calculation = std::move(detail);
    // Published before the derived values are set. A listener to this name must read the new
    // figures from goodsCalculate(), as orderAmt(), orderRealAmt() and the others still hold the
    // previous ones.
    publish("goodsCalculateNotifierProvider");
    // Points at the stored calculation because detail has been moved from.
    const ReturnGoodsCalculateDetail *d = _calculation ? &*_calculation : nullptr;
    setOrderAmt(d ? d->orderAmt.value_or(0) : 0);
    // When the amount differs, this publication also makes the checkout state publish the
    // remaining amount.
    setOrderRealAmt(d ? d->orderRealAmt.value_or(0) : 0);
    setGoodsAllStatistic(d && d->allStatisticGoods ? *d->allStatisticGoods : AllStatisticGoods());
    // A missing fee stays unset and does not become 0, unlike the two order amounts above.
    setIfDifferent(_packageFee, d ? d->packageFee : std::optional<qint64>(), "packageFeeNotifierProvider");
    setServiceFeeList(d && d->serviceFeeList ? *d->serviceFeeList : QList<ServiceFee>());
    setTaxAmount(d ? d->taxAmount : std::nullopt);
    setIncludeTaxAmount(d ? d->includeTaxAmount : std::nullopt);
    // Built from empty each time, so a calculation without discounts clears the entries of the one
    // before.
    QList<PayDiscountInfo> discounts;
    if (d && d->discountList)
        for (const DiscountInfo &entry : *d->discountList)
            discounts << PayDiscountInfo{entry.discountTypeDesc.value_or(QString()), entry.discountType.value_or(QString()),
                                         entry.discountPrice.value_or(0), entry.uniqueId};
    _payDiscounts = std::move(discounts);
    publish("payDiscountInfoListProvider");
    // The calculation has the last word on the activity: an id set earlier through setActId() is
    // cleared when the result names none.
    setActId(d && d->activity ? d->activity->activityId : std::nullopt);
}

QString QuickMealCartState::orderRealAmtText() const { return cart_line_text::money(_orderRealAmt); }

void QuickMealCartState::setGoodsAllStatistic(AllStatisticGoods statistic)
{
    _statistic = std::move(statistic);
    publish("goodsAllStatisticNotifierProvider");
}

void QuickMealCartState::setServiceFeeList(QList<ServiceFee> fees)
{
    _serviceFeeList = std::move(fees);
    publish("serviceFeeListProvider");
}

void QuickMealCartState::updateGoodsSpuTotalItem(const TabBarBadgeEvent &event)
{
    if (event.removeAll) {
        _counts.clear();
    } else if (!event.spuId.isEmpty()) {
        qint64 &count = _counts[event.spuId];
        count += event.numChangeFlag ? event.badgeNum : -event.badgeNum;
        // Counts never stay at zero or below. From 2, a message taking away 3 gives -1 and the
        // entry is removed, so a later +1 starts again from 0. The reference must not be used
        // after the removal.
        if (count <= 0)
            _counts.remove(event.spuId);
    }
    // Sent for every message, also one with an empty SPU id that changed no count here. It does
    // not go through publish(), so changed() stays silent.
    Q_EMIT badgeChanged(event);
}

void QuickMealCartState::resetCountsFromLines(const QList<GoodsInfo> &lines)
{
    // The clearing must come first, or the lines would be added on top of the old counts. Two
    // lines of one SPU with 2 and 1 then give 3.
    updateGoodsSpuTotalItem(TabBarBadgeEvent::clearAll());
    for (const GoodsInfo &line : lines)
        updateGoodsSpuTotalItem(TabBarBadgeEvent(false, int(line.num.value_or(1)), true, line.spuId.value_or(QString()),
                                                 line.groupId.value_or(QString())));
}

QVariantList QuickMealCartState::lineRows() const
{
    QVariantList rows;
    for (const GoodsInfo &line : _goodsList) {
        const QString name = OptionalText::filled(line.languageSkuName) ? *line.languageSkuName : line.skuName.value_or(QString());
        // The calculated sum wins once the line has one. Until then the price is unit price times
        // quantity: 1200 for 3 pieces gives 3600.
        const qint64 real = line.statisticGoods && line.statisticGoods->allRealPriceSum
                                ? *line.statisticGoods->allRealPriceSum
                                : line.price.value_or(0) * line.num.value_or(1);
        rows << QVariantMap{{QStringLiteral("name"), name},
                            {QStringLiteral("num"), QString::number(line.num.value_or(1))},
                            {QStringLiteral("price"), cart_line_text::money(real)}};
    }
    return rows;
}

// ---- checkout -----------------------------------------------------------------------------------

QuickMealCheckoutState &QuickMealCheckoutState::instance()
{
    static QuickMealCheckoutState *made = new QuickMealCheckoutState();
    return *made;
}

// Making this object also creates the cart state if it does not exist yet, because the
// subscription below needs it.
QuickMealCheckoutState::QuickMealCheckoutState()
{
    // The voucher payments follow the cart's voucher records.
    connect(&advanceCouponProvider(), &AdvanceCouponProvider::changed, this, [this] { publish("couponPayAmountProvider"); });
    connect(&QuickMealCartState::instance(), &QuickMealCartState::published, this, [this](const QString &name) {
        // Only the cart's amount is turned into this name. The other parts of remainAmount() are
        // announced as hasPayAmountProvider, depositTotalRemainAmountNotifierProvider and
        // couponPayAmountProvider, so a listener by name must follow those too.
        if (name == QLatin1String("orderRealAmtProvider"))
            publish("remainAmountProvider");
    });
}

void QuickMealCheckoutState::changePayList(QList<PayRowsInfo> rows)
{
    _payList = std::move(rows);
    publish("payListNotifierProvider");
}

void QuickMealCheckoutState::addPayRowsInfo(PayRowsInfo row)
{
    // Rows without a payId cannot be told apart here and are always appended.
    if (OptionalText::filled(row.payId)) {
        const bool known = std::any_of(_payList.cbegin(), _payList.cend(), [&](const PayRowsInfo &r) { return r.payId == row.payId; });
        if (known) {
            LogWork::writeLog(QStringLiteral("addPayRowsInfo: 支付已存在，跳过重复添加 payId=") + *row.payId, LogErrorType::logic);
            return;
        }
    }
    _payList << std::move(row);
    publish("payListNotifierProvider");
}

void QuickMealCheckoutState::removePayRowsInfoByPayId(const QString &payId)
{
    if (_payList.isEmpty())
        return;
    // A row without a payId counts as having an empty one. The publication below follows even when
    // no row matched.
    _payList.removeIf([&](const PayRowsInfo &r) { return r.payId.value_or(QString()) == payId; });
    publish("payListNotifierProvider");
}

void QuickMealCheckoutState::updatePayRowsInfo(PayRowsInfo row, int position)
{
    if (_payList.isEmpty() || position < 0 || position >= _payList.size())
        return;
    _payList[position] = std::move(row);
    publish("payListNotifierProvider");
}

// Switching to order mode does nothing here; voucher rows already in the pay list stay.
void QuickMealCheckoutState::changeCouponPay(bool inDishes)
{
    if (!inDishes)
        addCouponPay();
}

void QuickMealCheckoutState::addCouponPay()
{
    for (const CouponRecord &record : advanceCouponProvider().state()) {
        const QString id = record.verificationRecordId.value_or(QString());
        // Looks at the live list in each round, so rows added earlier in this loop count as well.
        // Calling the method again for the same voucher record ids adds nothing.
        const bool present = std::any_of(_payList.cbegin(), _payList.cend(), [&](const PayRowsInfo &r) {
            return r.verificationRecordId.value_or(QString()) == id;
        });
        if (present)
            continue;
        addPayRowsInfo(PayListRules::voucherFirstRowOf(record));
    }
}

void QuickMealCheckoutState::changeHasPayAmount(qint64 fen)
{
    setIfDifferent(_hasPayAmount, std::max<qint64>(0, fen), "hasPayAmountProvider");
}

qint64 QuickMealCheckoutState::couponPayAmount() { return advanceCouponProvider().couponPayAmount(); }

void QuickMealCheckoutState::changeDepositPayList(QList<TessaryDepositList> deposits)
{
    if (qmpSameRecords(_deposits, deposits))
        return;
    _deposits = std::move(deposits);
    publish("depositPayListNotifierProvider");
}

// Only the list changes. The deposit total that remainAmount() subtracts is separate and must be
// set through changeDepositTotalRemainAmount().
void QuickMealCheckoutState::removeDepositPayList(const QString &depositId)
{
    _deposits.removeIf([&](const TessaryDepositList &d) { return d.depositId.value_or(QString()) == depositId; });
    publish("depositPayListNotifierProvider");
}

qint64 QuickMealCheckoutState::remainAmount() const
{
    // Computed on each read. 10000 less 3000 paid, 2000 deposit and 1000 vouchers leaves 4000;
    // with 9000 paid it would be -2000, which is passed on as it is.
    return QuickMealCartState::instance().orderRealAmt() - _hasPayAmount - _depositRemain - couponPayAmount();
}

QString QuickMealCheckoutState::remainAmountText() const { return cart_line_text::money(remainAmount()); }

void QuickMealCheckoutState::setPayResponseList(QList<PayRowsInfo> rows)
{
    _payResponses = std::move(rows);
    publish("payResponseListProvider");
}

void QuickMealCheckoutState::setSelectCreditDetail(std::optional<CreditDetail> credit)
{
    if (!credit && !_credit)
        return;
    _credit = std::move(credit);
    publish("selectCreditDetailProvider");
}

// Publishes even when an unset reply replaces an unset one, unlike setSelectCreditDetail().
void QuickMealCheckoutState::setSearchShopCreditUserEntity(std::optional<SearchShopCreditUserEntity> reply)
{
    _creditSearch = std::move(reply);
    publish("searchShopCreditUserEntityProvider");
}

// ---- held orders --------------------------------------------------------------------------------

QuickMealReceiptTakeOrderListNotifier &QuickMealReceiptTakeOrderListNotifier::instance()
{
    static QuickMealReceiptTakeOrderListNotifier *made = new QuickMealReceiptTakeOrderListNotifier();
    return *made;
}

void QuickMealReceiptTakeOrderListNotifier::addReceiptTakeOrderList(TakeOrderList held)
{
    _list << std::move(held);
    publish("receiptTakeOrderListProvider");
}

void QuickMealReceiptTakeOrderListNotifier::deleteReceiptTakeOrderList(const TakeOrderList &held)
{
    // The selected index is not moved with the list, so a caller that removes an entry has to set
    // it again if it should still name the same order.
    _list.removeIf([&](const TakeOrderList &h) { return h.serial() == held.serial(); });
    publish("receiptTakeOrderListProvider");
}

#include "moc_quick_meal_providers.cpp"
