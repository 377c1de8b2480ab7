/*
 * Keeps the dine-in cart of one table, from the route arguments that open it to the order that
 * empties it. New lines go to the front of goodsList, and selectPosValue with subSelectPosValue
 * names the line and set-meal item that edits work on. Changes of count or price run through
 * goodsCalculate, which renews the sum, the price display and the customer screen, while badge
 * events report the change per product. Leaving through getBack stores the cart under the table id
 * and onInit restores it. Coroutines test a guarded pointer before touching the cart again after a
 * wait.
 */
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "module/app_bar/app_bar_dialogs.h"
#include "module/config/cart_row_model.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "utils/json_guard.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/order_meal/dine_in_checkout_hooks.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/batch_marks.h"
#include "module/config/cart_line_text.h"
#include "module/config/cart_price_edit.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/goods_util.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/dine_in_checkout_api.h"
#include "net/repository/goods_api.h"
#include "net/repository/shop_config_api.h"
#include "net/repository/table_order_api.h"
#include "net/repository/voucher_api.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/reply_codes.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/codes/goods_push_status.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/codes/service_fee_type.h"
#include "pub/entity/codes/wait_status.h"
#include "pub/entity/request/place_order_request_entity.h"
#include "pub/entity/table/table_utile.h"
#include "pub/ext/int_formating.h"
#include "pub/get_logic/service_and_must_list_logic.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/service/cache_service.h"
#include "pub/service/check_goods_utils.h"
#include "pub/service/init_must_goods_util.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/coupon/verification_coupon_first.h"
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>

#include <string_view>

#include <cmath>

namespace {


// A route argument as JSON (a map or list handed over in its JSON form).
std::optional<entity::Json> trolleyArgJson(const QVariant &value)
{
    // The value travels through JSON text because the entities' fromJson reads entity::Json and
    // not Qt's own JSON types. Anything but a list is taken as a map.
    const QJsonDocument doc = value.typeId() == QMetaType::QVariantList
                                  ? QJsonDocument::fromVariant(value)
                                  : QJsonDocument::fromVariant(value.toMap());
    if (doc.isNull())
        return std::nullopt;
    const entity::Json json = JsonGuard::parseOrDiscarded(doc.toJson(QJsonDocument::Compact).toStdString());
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

// A record argument: the record itself, or its JSON form.
template <class T>
std::optional<T> trolleyRecordArg(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // The exact record type is tried before the map form, so a caller inside the program hands its
    // record over without a JSON round trip.
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const std::optional<entity::Json> json = trolleyArgJson(value);
    if (!json)
        return std::nullopt;
    auto read = T::fromJson(*json);
    if (!read)
        return std::nullopt;
    return *read;
}

// A list of records: the list itself, or a list of JSON forms.
template <class T>
std::optional<QList<T>> trolleyListArg(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<QList<T>>())
        return value.value<QList<T>>();
    if (value.metaType() == QMetaType::fromType<std::optional<QList<T>>>())
        return value.value<std::optional<QList<T>>>();
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    // Entries that cannot be read are left out: three maps with one unreadable give two records.
    // The result is then still a list, possibly empty, and so differs from the nullopt for an
    // absent or foreign argument. For oldGoodsList that difference matters, because canPay asks
    // only whether a list is there.
    QList<T> out;
    for (const QVariant &item : value.toList())
        if (std::optional<T> record = trolleyRecordArg<T>(item))
            out.push_back(std::move(*record));
    return out;
}

std::shared_ptr<TableInfo> trolleyTableArg(const QVariant &value)
{
    // A shared pointer keeps the caller's own table record, so the order id and status written
    // after placing an order reach the other holders too. A plain record or a map gives the cart a
    // private copy.
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<TableInfo>>())
        return value.value<std::shared_ptr<TableInfo>>();
    if (std::optional<TableInfo> table = trolleyRecordArg<TableInfo>(value))
        return std::make_shared<TableInfo>(std::move(*table));
    return nullptr;
}

QString currentRouteName() { return AppNavigator::instance().currentRoute(); }

// Read from the stored settings at each call, so a changed switch applies to the next deletion or
// clearing. An unset switch counts as off.
bool continuousWeighOn()
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
}

template <class Items>
qsizetype trolleyItemCount(const Items &items)
{
    return items ? items->size() : 0;
}

} // namespace

AfterShoppingTrolleyLogic::AfterShoppingTrolleyLogic(bool startFromRoute, QObject *parent)
    : QObject(parent)
{
    // The cart announces itself as the dine-in cart of both ports. The destructor passes the same
    // pointer to withdraw it.
    CartPorts::setDineIn(this);
    CartPorts::setDineInOrdering(this);
    connect(this, &AfterShoppingTrolleyLogic::panelRefresh, this, &AfterShoppingTrolleyLogic::_onPanelRefresh);
    // The rows' practice and add-on texts and the wait-call title are made in the language of the moment.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this, &AfterShoppingTrolleyLogic::updated);
    // The zero delay lets the constructor return before onInit runs from the event loop. With
    // startFromRoute false nothing is read here, and the creator has to call onInit itself.
    if (startFromRoute) {
        QPointer<AfterShoppingTrolleyLogic> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->onInit(AppNavigator::instance().arguments());
        });
    }
}

AfterShoppingTrolleyLogic::~AfterShoppingTrolleyLogic()
{
    // Closing comes first, as it still fires an event and cancels the subscriptions. If the page
    // has already called it, the _closed flag makes this call do nothing.
    onClose();
    CartPorts::clearDineIn(this);
    CartPorts::clearDineInOrdering(this);
}

void AfterShoppingTrolleyLogic::registerType()
{
    // The static local is initialised once, so a repeated registerType does not register the
    // factory again.
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName),
                                            [] { return new AfterShoppingTrolleyLogic(true); });
        return true;
    }();
    Q_UNUSED(done)
}

bool AfterShoppingTrolleyLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

AfterShoppingTrolleyLogic *AfterShoppingTrolleyLogic::to() { return findPageController<AfterShoppingTrolleyLogic>(); }

// The ports' look-up makes the cart under the port's name when none is open.
static_assert(std::string_view(AfterShoppingTrolleyLogic::typeName) == DineInOrderingPort::controllerType);

QString AfterShoppingTrolleyLogic::tableId() const
{
    // No table and a table without an id both give an empty string, which _sendOrder refuses
    // before it sends anything.
    return tableInfo ? tableInfo->tableId.value_or(QString()) : QString();
}

// --- set-up ----------------------------------------------------------------------------------------

QCoro::Task<> AfterShoppingTrolleyLogic::onInit(QVariantMap arguments)
{
    // The steps build on each other: the table gives the id, the id finds the fees and the stored
    // cart, and must-have lines are added before the stored ones come back. Several steps suspend,
    // so self is tested before the cart is used again.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    std::optional<QList<MustEatVoList>> mustList;
    if (arguments.isEmpty()) {
        LogWork::writeLog(QStringLiteral("AfterShoppingTrolleyLogic.onInit: route arguments are missing, currentRoute: ") +
                              currentRouteName(),
                          LogErrorType::logic);
    } else {
        const QVariant table = arguments.value(QStringLiteral("tableKey"));
        tableInfo = trolleyTableArg(table);
        isAddMeal = arguments.value(QStringLiteral("addMealKey"), false).toBool();
        mustList = trolleyListArg<MustEatVoList>(arguments.value(QStringLiteral("mustEatListKey")));
        serviceFeeVoList = trolleyListArg<ServiceFeeVoList>(arguments.value(QStringLiteral("serviceFeeVoListKey")));
        goodsAmount = arguments.value(QStringLiteral("goodsAmountKey"), 0).toLongLong();
        if (!tableInfo) {
            QStringList keys = arguments.keys();
            LogWork::writeLog(QStringLiteral("AfterShoppingTrolleyLogic.onInit: tableInfo is null. arguments: ") +
                                  keys.join(QLatin1Char(',')) + QStringLiteral(", tableKey: tableKey, result: ") +
                                  table.toString() + QStringLiteral(", result type: ") +
                                  QString::fromLatin1(table.typeName() ? table.typeName() : "null") +
                                  QStringLiteral(", currentRoute: ") + currentRouteName(),
                              LogErrorType::logic);
        }
    }

    const QString id = tableId();
    // Three sources are tried in turn: the route argument, the fees already known for this table,
    // and last a request to the shop.
    if (!serviceFeeVoList) {
        ServiceAndMustListLogic *fees = ServiceAndMustListLogic::to();
        serviceFeeVoList = fees->queryServiceFeeMapByMap(id);
        // The table opening asked the shop detail a moment ago; a table without service fees is
        // known as such and is not asked again.
        if (!serviceFeeVoList && !fees->serviceFeeMap().contains(id)) {
            const std::optional<ShopOrderDetail> reply = co_await ShopConfigApi::instance().shopDetailByTableIdNet(id);
            if (!self)
                co_return;
            std::optional<QList<ServiceFeeVoList>> found;
            if (reply && reply->detail)
                found = reply->detail->serviceFeeVoList;
            // The result is stored under the table id even when it holds no fees, since the
            // contains test above looks for the entry and not for its content.
            ServiceAndMustListLogic::to()->addServiceFee(id, found);
            serviceFeeVoList = found;
        }
    }
    tableStatus = tableInfo ? tableInfo->tableStatus : std::nullopt;

    // Adding to an order that already exists brings no must-have lines, otherwise each further
    // round would order them again.
    if (!isAddMeal) {
        co_await initMustList(mustList);
        if (!self)
            co_return;
    }

    if (CacheService::TableCartPtr stored = CacheService::instance().getTableOrder(id)) {
        remarkText = stored->remark;
        selectPosValue = stored->selectPos;
        subSelectPosValue = stored->subSelectPos;
        isAllPackageValue = stored->isAllPackage;
        inBatchOperationValue = stored->inBatchOperation;
        verificationCouponBusiOrderId = stored->verificationCouponBusiOrderId;
        // The delayed step works on its own copy, independent of what happens to the cached record
        // in those 500 ms. A stored list C, B, A is added as A, B, C, and since each line goes to
        // the front the cart ends as C, B, A again.
        const ShoppingCacheInfo copy = *stored;
        AppClock::singleShot(500, this, [this, copy] {
            // Added oldest first, so the cart keeps the order it was left in.
            for (auto it = copy.goodsList.crbegin(); it != copy.goodsList.crend(); ++it)
                addGoodsList(*it);
            if (copy.selectPos >= 0 && copy.selectPos < goodsList.size()) {
                selectPosValue = copy.selectPos;
                subSelectPosValue = copy.subSelectPos;
            }
            Q_EMIT updated();
        });
    }

    // An argument that cannot be read leaves oldGoodsList without a value, while an empty list
    // counts as an earlier order that has no lines.
    if (arguments.contains(QStringLiteral("oldGoodsListKey"))) {
        std::optional<QList<GoodsInfo>> old = trolleyListArg<GoodsInfo>(arguments.value(QStringLiteral("oldGoodsListKey")));
        co_await AppClock::sleep(500);
        if (!self)
            co_return;
        setOldGoodList(std::move(old));
    }

    // A reloaded goods list gets its badges from the cart: 800 ms later each line posts its whole
    // count as an increase. The lines are read when the timer fires, so changes made in between
    // are included, and a line without a count posts 0.
    _goodsReloadSubscription = EventBusUtil::listen<RefreshGoodsListNext>(
        [this](const RefreshGoodsListNext &) {
            AppClock::singleShot(800, this, [this] {
                for (const GoodsInfo &line : std::as_const(goodsList))
                    _postBadge(false, line.num.value_or(0), true, line);
            });
        },
        this);
    _displaySubscription = EventBusUtil::listen<RefreshDigitalDisplayAmountShow>(
        [this](const RefreshDigitalDisplayAmountShow &) { digitalDisplayOpenRefreshShowAmount(); }, this);
    Q_EMIT updated();
}

QCoro::Task<> AfterShoppingTrolleyLogic::initMustList(std::optional<QList<MustEatVoList>> mustList)
{
    // The guest count goes in with the rules, and a table without one passes no value. Each
    // returned line goes to the front, so rice followed by tea ends with tea at index 0.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    const std::optional<qint64> people = tableInfo ? tableInfo->peopleNowNum : std::nullopt;
    InitMustGoodsUtil util;
    const auto lines = co_await util.initMustGoodsList(ChannelType::postTable, std::move(mustList), people);
    if (!self)
        co_return;
    int added = 0;
    if (lines) {
        for (const GoodsInfo &line : *lines) {
            addGoodsList(line);
            ++added;
        }
    }
    // This also runs when no line was added, so that the current sum still reaches the price
    // display and the customer screen.
    goodsCalculate();
    if (added > 0)
        AppClock::singleShot(500, this, [this] { setSelectPos(0); });
}

// --- lines -----------------------------------------------------------------------------------------

QString AfterShoppingTrolleyLogic::createItemId()
{
    return InitMustGoodsUtil::makeItemId(AppClock::currentMSecsSinceEpoch(), 0);
}

// Each way into the cart ends here: the line gets an id if it has none, goes to the front and
// becomes the selected one. It is taken by value because the id is written into it.
void AfterShoppingTrolleyLogic::addGoodsList(GoodsInfo line)
{
    // The line belongs to the voucher being verified, so its arrival in the cart ends that
    // verification.
    if (CouponVerifyUtil::instance().isGroupPurchaseVerificationGoods(line)) {
        CouponVerifyUtil::instance().finishVerificationCouponGoods();
        LogWork::writeLog(
            QStringLiteral("addGoodsList 团购商品：isGroupPurchaseVerificationGoodsgoods.verificationRecordId:") +
                line.verificationRecordId.value_or(QString()) + QStringLiteral("goods.itemId:") +
                line.itemId.value_or(QString()),
            LogErrorType::coupon);
    }
    // A line that brings an id keeps it, which lets restored lines stay the same lines. The id
    // must be unique in the cart, as deleteGoodsList and modifyGoodsNum find a line by it alone.
    if (!line.itemId || line.itemId->isEmpty()) {
        // Two lines added within one millisecond could draw the same id: draw again.
        QString id;
        do {
            id = createItemId();
        } while (std::any_of(goodsList.cbegin(), goodsList.cend(), [&](const GoodsInfo &g) { return g.itemId == id; }));
        line.itemId = id;
    }
    goodsList.insert(0, line);
    goodsCalculate();
    // The insertion moved the former lines down by one, so the old position would now point at a
    // different line.
    selectPosValue = 0;
    subSelectPosValue.reset();
    Q_EMIT updated();
    // A line without a count is posted as 1, and deleteGoodsList uses the same default, so adding
    // and removing such a line cancel out.
    _postBadge(false, line.num.value_or(1), true, line);
    _flipPanelRefresh();
}

// The sum is rebuilt from the lines each time and not adjusted by a difference, so it cannot drift
// from them. Call it after any change of count, price or membership of goodsList.
void AfterShoppingTrolleyLogic::goodsCalculate()
{
    qint64 sum = 0;
    for (const GoodsInfo &line : std::as_const(goodsList))
        sum += line.getShowPrice();
    // This must be stored before sendSubGoodsInfo, which reads cartAmount for the customer screen.
    cartAmount = sum;
    sendSubGoodsInfo();
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(cartAmount));
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::sendSubGoodsInfo()
{
    AllStatisticGoods totals;
    totals.allOriginalPriceSum = cartAmount;
    // The number of lines, not of pieces: one line of three and one line of one give 2.
    totals.allGoodsNum = goodsList.size();
    ReturnGoodsCalculateDetail detail;
    detail.goodsList = goodsList;
    detail.allStatisticGoods = totals;
    detail.orderRealAmt = cartAmount;
    order_meal_out::showSubOrderPage(detail.toJson());
}

void AfterShoppingTrolleyLogic::setSelectPos(int index)
{
    // Selecting a line drops the selected set-meal item, whose index had a meaning only within the
    // former line.
    selectPosValue = index;
    subSelectPosValue.reset();
    // In batch mode a tap toggles the line's mark, so a second call with the same index takes it
    // off again. The count and the select-all box are derived from the marks and have to follow.
    if (inBatchOperationValue && index >= 0 && index < goodsList.size()) {
        BatchMarks::toggleLine(goodsList[index]);
        inBatchOperationSelectNum();
        refreshAllSelectCheckBoxStatus();
    }
    order_meal_out::sendSelectedGoodsIndex(index);
    _flipPanelRefresh();
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::setSubSelectPos(int index, int itemIndex)
{
    // Batch mode works with marks, so a tap on a single set-meal item changes no selection there.
    if (inBatchOperationValue)
        return;
    selectPosValue = index;
    subSelectPosValue = itemIndex;
    _flipPanelRefresh();
    Q_EMIT updated();
}

// The position is clamped: with three lines, -1 yields the first and 7 the last. The pointer leads
// into goodsList and must not be kept across an insertion or removal. Null means an empty cart.
GoodsInfo *AfterShoppingTrolleyLogic::getSelectGoods()
{
    if (goodsList.isEmpty())
        return nullptr;
    const int index = std::clamp(selectPosValue, 0, int(goodsList.size()) - 1);
    return &goodsList[index];
}

const GoodsInfo *AfterShoppingTrolleyLogic::selectedLine() const
{
    if (goodsList.isEmpty())
        return nullptr;
    return &goodsList[std::clamp(selectPosValue, 0, int(goodsList.size()) - 1)];
}

void AfterShoppingTrolleyLogic::onChanged(QObject *context, std::function<void()> changed)
{
    connect(this, &AfterShoppingTrolleyLogic::updated, context, changed);
    // The cart's end is reported as a change too, so a watcher can drop what it shows. By then the
    // cart is being destroyed, so the callback has to look it up anew. Both connections end with
    // context.
    connect(this, &QObject::destroyed, context, changed);
}

void AfterShoppingTrolleyLogic::setGoodsInfo(std::optional<GoodsInfo> line)
{
    // While goodsInfo holds a line, _rowOf shows no cart row as selected, because the panel then
    // works on that line and not on one in the cart.
    goodsInfo = std::move(line);
    subSelectPosValue.reset();
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::openSpecificationMethod(std::optional<GoodsInfo> line)
{
    // Noted before the move into goodsInfo, so the test further down does not rest on a moved-from
    // object.
    const bool given = line.has_value();
    setGoodsInfo(std::move(line));
    // The panel is found by its registered name and called through the meta-object system, so the
    // cart needs neither its type nor its presence. Without a panel only goodsInfo changes.
    QObject *panel = ControllerRegistry::instance().find(QStringLiteral("OrderMealOperationPanelLogic"));
    if (panel && given)
        QMetaObject::invokeMethod(panel, "openSpecificationMethod", Q_ARG(bool, true));
}

// --- batch operation -------------------------------------------------------------------------------

void AfterShoppingTrolleyLogic::batchOperation()
{
    subSelectPosValue.reset();
    inBatchOperationValue = !inBatchOperationValue;
    // Leaving the mode takes the marks off the lines, so the next batch does not begin with the
    // choice of the last one.
    if (!inBatchOperationValue) {
        for (GoodsInfo &line : goodsList)
            line.selected.reset();
        inBatchOperationAllSelectValue = false;
    }
    _flipPanelRefresh();
    Q_EMIT updated();
}

bool AfterShoppingTrolleyLogic::inBatchOperationIsHaveNotSelectGoods() const { return BatchMarks::hasUnmarked(goodsList); }

void AfterShoppingTrolleyLogic::inBatchOperationSelectNum() { selectNumValue = BatchMarks::markedCount(goodsList); }

void AfterShoppingTrolleyLogic::refreshAllSelectCheckBoxStatus()
{
    // The box follows from the marks: taking the mark off one line clears it, and marking the last
    // unmarked line by hand sets it.
    inBatchOperationAllSelectValue = !inBatchOperationIsHaveNotSelectGoods();
}

// --- counts, prices, remarks, packing --------------------------------------------------------------

void AfterShoppingTrolleyLogic::increasedNum()
{
    GoodsInfo *line = getSelectGoods();
    if (!line)
        return;
    // The limit is tested before the step, so a count one below maxNum still rises to maxNum and
    // the next tap gives the toast. A line without a count starts from 0.
    if (line->num.value_or(0) < maxNum)
        updateGoodsNum(1, true);
    else
        AppToast::showToastCenter(Messages::text("dialog_max999"));
}

void AfterShoppingTrolleyLogic::decreasedNum()
{
    GoodsInfo *line = getSelectGoods();
    if (!line) {
        order_meal_out::resetPriceDisplay();
        return;
    }
    // The count of goods sold by weight is not lowered step by step; such a line stays as it is.
    if (GoodsUtil::isWeightGood(line->spuType))
        return;
    // A count of 1, 0 or none removes the line, so this button does not leave a line with a count
    // of 0 in the cart.
    if (line->num.value_or(0) < 2)
        deleteGoodsList(*line);
    else
        updateGoodsNum(1, false);
}

void AfterShoppingTrolleyLogic::updateGoodsNum(qint64 delta, bool increase, int index)
{
    // An index of -1 stands for the selected line. Any other index must exist, else nothing
    // happens. The delta is given without a sign, since increase decides the direction: count 3
    // with delta 1 and increase false becomes 2.
    const int at = index == -1 ? selectPosValue : index;
    if (at < 0 || at >= goodsList.size())
        return;
    GoodsInfo &line = goodsList[at];
    line.num = line.num.value_or(0) + (increase ? delta : -delta);
    // Copied because goodsCalculate emits updated, and a listener that changes the list then would
    // leave the reference dangling before the badge is posted.
    const GoodsInfo changed = line;
    goodsCalculate();
    _postBadge(false, delta, increase, changed);
    _flipPanelRefresh();
}

// Sets an absolute count where updateGoodsNum moves it by steps, and finds the line by its id
// instead of its position. An unknown line or an unchanged count does nothing.
void AfterShoppingTrolleyLogic::modifyGoodsNum(qint64 count, const GoodsInfo &line)
{
    const auto it = std::find_if(goodsList.begin(), goodsList.end(),
                                 [&](const GoodsInfo &g) { return g.itemId == line.itemId; });
    if (it == goodsList.end() || count == it->num.value_or(0))
        return;
    const qint64 former = it->num.value_or(0);
    it->num = count;
    const GoodsInfo changed = *it;
    if (count != 0)
        goodsCalculate();
    else
        deleteGoodsList(changed);
    // The difference is posted signed as an increase, so going from 5 to 2 posts -3. With count 0
    // and other lines left, deleteGoodsList posts 0 because the copy's count is already 0, and the
    // former count is taken off here.
    _postBadge(false, count - former, true, changed);
}

void AfterShoppingTrolleyLogic::updateGoodListInfo(GoodsInfo line, int index)
{
    // An empty cart takes the line whatever the index says. Otherwise the index must exist, and a
    // wrong one leaves the lines as they were while the sum is still recalculated.
    if (goodsList.isEmpty())
        goodsList.push_back(std::move(line));
    else if (index >= 0 && index < goodsList.size())
        goodsList[index] = std::move(line);
    goodsCalculate();
}

QCoro::Task<> AfterShoppingTrolleyLogic::editGoodsPrice(QString priceText, QString skuId)
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    // The helper gets the address of goodsList, which is valid only while the cart lives, so a
    // guarded owner goes with it. The sum is renewed only when the price was really changed.
    const QPointer<QObject> owner(this);
    const QString caller = QStringLiteral("AfterShoppingTrolleyLogic");
    const bool done = co_await applyEditedSkuPrice(owner, &goodsList, priceText, skuId, caller);
    if (self && done)
        goodsCalculate();
}

void AfterShoppingTrolleyLogic::upDataSingleRemark(const QString &text)
{
    GoodsInfo *line = getSelectGoods();
    if (!line)
        return;
    if (cart_line_text::isSetMeal(*line) && subSelectPosValue) {
        // The item index counts through the fixed items and then the optional ones. With two fixed
        // items, 1 is the second fixed item and 3 the second optional one, found at 3 - 2 = 1.
        // Without fixed items the index applies to the optional list directly.
        const qsizetype n = *subSelectPosValue;
        if (!GoodsUtil::getSubGoodsInfo(*line, n))
            return;
        // The same walk as the look-up: fixed items first, unless the set meal has none.
        const qsizetype fixed = trolleyItemCount(line->fixedSkuList);
        if (GoodsUtil::isPackageFixGoodEmpty(*line))
            (*line->optionalSkuList)[n].remark = text;
        else if (n < fixed)
            (*line->fixedSkuList)[n].remark = text;
        else
            (*line->optionalSkuList)[n - fixed].remark = text;
    } else {
        // A plain line takes the remark itself, and so does a set meal of which no single item is
        // selected.
        line->remark = text;
    }
    // A remark changes no price, so the customer screen gets the lines again without a new sum.
    sendSubGoodsInfo();
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::upDataWholeRemark(const QString &text)
{
    remarkText = text;
    order_meal_out::sendOrderRemark(text);
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::isSinglePackage()
{
    GoodsInfo *line = getSelectGoods();
    if (!line)
        return;
    // Only the exact yes flag turns to "0"; a line without any value is switched on. The flag for
    // the whole cart is then recomputed, so unpacking a single line clears it.
    line->isPackage = line->isPackage == Flag::yes ? QStringLiteral("0") : QStringLiteral("1");
    isAllPackageValue = std::all_of(goodsList.cbegin(), goodsList.cend(),
                                    [](const GoodsInfo &g) { return g.isPackage == Flag::yes; });
    _flipPanelRefresh();
    sendSubGoodsInfo();
    Q_EMIT updated();
}

// --- deleting --------------------------------------------------------------------------------------

void AfterShoppingTrolleyLogic::deleteGoodsList(const std::optional<GoodsInfo> &line)
{
    if (!line)
        return;
    // A line that is no longer in the cart (a voucher revocation removed it first) is not removed
    // again: the cart or its stored copy must not be wiped for it.
    const auto at = std::find_if(goodsList.cbegin(), goodsList.cend(),
                                 [&](const GoodsInfo &g) { return g.itemId == line->itemId; });
    if (at == goodsList.cend())
        return;
    // Continuous weighing keeps a running total, so a removed weighed line has to be taken off it.
    // The weight is multiplied by the product's unit rules and rounded: 0.5 with rules of 1000
    // subtracts 500. When the cache has no rules, the factor is 0 and nothing is subtracted.
    if (GoodsUtil::isWeightGood(line->spuType) && continuousWeighOn()) {
        const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line->spuId);
        const double unitRules = detail && detail->unitRules ? detail->unitRules->toDouble() : 0.0;
        if (unitRules > 0)
            order_meal_out::subtractContinuousWeigh(qint64(std::llround(line->goodsWeight.value_or(0.0) * unitRules)));
    }
    // Removing the last line resets the whole cart, including remark, switches and stored copy.
    // clearShopping then clears all badges, so no badge is posted for the single line.
    if (goodsList.size() == 1) {
        order_meal_out::resetPriceDisplay();
        clearShopping();
        return;
    }
    // The copy is needed because erase invalidates the iterator, while the badge still has to name
    // the removed product.
    const GoodsInfo removed = *at;
    goodsList.erase(at);
    goodsCalculate();
    _postBadge(false, removed.num.value_or(1), false, removed);
    // The selection pointed at the last line, which is gone: of three lines with index 2 selected,
    // two remain and the selection moves to 1.
    if (selectPosValue == goodsList.size())
        selectPosValue -= 1;
    _flipPanelRefresh();
}

// Empties what has not been ordered yet. The table and oldGoodsList stay, because _sendOrder goes
// on using the table after calling this and the earlier lines belong to an order already placed.
void AfterShoppingTrolleyLogic::clearShopping()
{
    if (continuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    order_meal_out::showSubOrderPage(std::nullopt);
    goodsInfo.reset();
    goodsList.clear();
    remarkText.clear();
    selectPosValue = 0;
    isAllPackageValue = false;
    cartAmount = 0;
    inBatchOperationValue = false;
    isPrintGuestOrder = true;
    isPrintProductionOrder = true;
    // The stored copy has to go together with the lines, or onInit would bring them back when the
    // table is opened again.
    CacheService::instance().updateTableOrder(tableId());
    EventBusUtil::fire(TabBarBadgeEvent::clearAll());
    _flipPanelRefresh();
    Q_EMIT updated();
}

// Returns whether the voucher was revoked, and only then removes the line. The line is passed by
// value, since the list may change during the wait.
QCoro::Task<bool> AfterShoppingTrolleyLogic::revokeVerificationCouponFirst(GoodsInfo line)
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    const bool revoked = co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(
        CouponRevokeType::record, std::nullopt, std::nullopt, line.verificationRecordId.value_or(QString()));
    // With the cart gone there is no line left to remove, but the caller still learns the outcome.
    if (!self)
        co_return revoked;
    if (revoked) {
        // The table's cached vouchers are dropped as well; otherwise
        // verificationCouponFirstInfoQuery would ask about them again.
        CacheService::instance().removeCouponListByTableId(tableId());
        deleteGoodsList(line);
    }
    co_return revoked;
}

namespace {
// Asks the registry for the cart by name, and gives null when none is found, so callers have to
// test the result.
AfterShoppingTrolleyLogic *registeredCart()
{
    return qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(AfterShoppingTrolleyLogic::typeName)));
}

// The dialog, then the table's clean-up, with whichever cart is open once the dialog has closed.
QCoro::Task<> cancelTableOrder(std::shared_ptr<TableInfo> table)
{
    CheckoutDialogs::CancelTheOrderInputs inputs;
    if (table)
        inputs.tableInfo = QVariant::fromValue(table);
    const std::optional<bool> cancelled = co_await DialogUtils::open(CheckoutDialogs::cancelTheOrder, std::move(inputs));
    // A dialog closed without an answer gives no value and is treated like a refusal.
    if (cancelled != true)
        co_return;
    order_meal_out::showSubBannerPage();
    AfterShoppingTrolleyLogic *cart = registeredCart();
    if (cart)
        cart->clearShopping();
    if (auto *tables = qobject_cast<ListCashierTableLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("ListCashierTableLogic"))))
        tables->cleaTable(table);
    // The member is logged out of the checkout only while a checkout controller is registered.
    if (ControllerRegistry::instance().contains(QStringLiteral("AfterAccountCashierLogic")))
        dine_in_checkout_out::logoutCheckoutMember();
    // Comes last, because getBack stores the cart and pops the page. As clearShopping ran before,
    // what it stores is an empty cart and not the lines of the cancelled order.
    if (cart)
        cart->getBack();
}
} // namespace

// Not a coroutine: the cart may go while the dialog is open.
QCoro::Task<> AfterShoppingTrolleyLogic::cancelOrder() { return cancelTableOrder(tableInfo); }

void AfterShoppingTrolleyLogic::setVerificationCouponBusiOrderId(const QString &id)
{
    // An empty id is ignored, so it cannot wipe one set earlier. Once set, this id takes
    // precedence over the table's own order id in _sendOrder.
    if (!id.isEmpty())
        verificationCouponBusiOrderId = id;
}

// --- texts and amounts -----------------------------------------------------------------------------

qint64 AfterShoppingTrolleyLogic::getServiceAmount(const ServiceFeeVoList &fee) const
{
    const qint64 guests = tableInfo ? tableInfo->peopleNowNum.value_or(0) : 0;
    // Fees are worked out on the whole table: a cart of 3000 and earlier goods of 5000 give a base
    // of 8000. Without an earlier list goodsAmount is left out and the base is 3000.
    const qint64 base = cartAmount + (oldGoodsList ? goodsAmount : 0);
    return fee.amountFen(guests, base);
}

QString AfterShoppingTrolleyLogic::getAttach(const std::optional<QList<AttachInfo>> &attaches, qint64 count)
{
    return cart_line_text::attach(attaches, count);
}

QString AfterShoppingTrolleyLogic::getMethod(const std::optional<QList<MethodInfo>> &methods)
{
    return cart_line_text::method(methods);
}

// --- leaving ---------------------------------------------------------------------------------------

void AfterShoppingTrolleyLogic::getBack(bool isBack)
{
    EventBusUtil::fire(TabBarBadgeEvent::clearAll());
    // With isBack false only the badges are cleared; nothing is stored and the page stays. onClose
    // uses it this way, as the page is then closing already.
    if (!isBack)
        return;
    // These fields are the ones onInit reads back, so a new part of the cart that should survive
    // leaving the page has to be added in both places. The cart is stored before the pop, which
    // may end the cart's life.
    shoppingCacheInfo.clear();
    shoppingCacheInfo.goodsList = goodsList;
    shoppingCacheInfo.remark = remarkText;
    shoppingCacheInfo.selectPos = selectPosValue;
    shoppingCacheInfo.subSelectPos = subSelectPosValue;
    shoppingCacheInfo.isAllPackage = isAllPackageValue;
    shoppingCacheInfo.inBatchOperation = inBatchOperationValue;
    shoppingCacheInfo.verificationCouponBusiOrderId = verificationCouponBusiOrderId;
    CacheService::instance().updateTableOrder(tableId(), std::make_shared<ShoppingCacheInfo>(shoppingCacheInfo));
    AppNavigator::instance().pop();
}

void AfterShoppingTrolleyLogic::setOldGoodList(std::optional<QList<GoodsInfo>> lines)
{
    oldGoodsList = std::move(lines);
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::digitalDisplayOpenRefreshShowAmount()
{
    // Writes the sum again without recalculating it, for a display that asks for the amount anew.
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(cartAmount));
}

void AfterShoppingTrolleyLogic::onClose()
{
    // The page and the destructor may both close the cart; the flag lets only the first call
    // through.
    if (_closed)
        return;
    _closed = true;
    if (continuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    _goodsReloadSubscription.cancel();
    _displaySubscription.cancel();
    verificationCouponBusiOrderId.reset();
    getBack(false);
}

// --- private ---------------------------------------------------------------------------------------

void AfterShoppingTrolleyLogic::_flipPanelRefresh()
{
    // The signal reaches _onPanelRefresh, which was connected in the constructor, and listeners
    // elsewhere can use it as well. Methods that change the selection or the lines call this so
    // that the panel's buttons match.
    panelRefreshFlag = !panelRefreshFlag;
    Q_EMIT panelRefresh();
}

void AfterShoppingTrolleyLogic::_onPanelRefresh()
{
    // Works by name and through the meta-object system, so it does nothing while no operation
    // panel is registered.
    if (QObject *panel = ControllerRegistry::instance().find(QStringLiteral("OrderMealOperationPanelLogic")))
        QMetaObject::invokeMethod(panel, "refresh");
}

void AfterShoppingTrolleyLogic::_postBadge(bool removeAll, qint64 badgeNum, bool increase, const GoodsInfo &line)
{
    // The event names the product by its spu and group ids; an absent id is sent as an empty
    // string. The count is narrowed to int here.
    EventBusUtil::fire(TabBarBadgeEvent(removeAll, int(badgeNum), increase, line.spuId.value_or(QString()),
                                        line.groupId.value_or(QString())));
}

// --- what the views draw ---------------------------------------------------------------------------

QString AfterShoppingTrolleyLogic::cartAmountText() const { return cart_line_text::money(cartAmount); }

QVariantMap AfterShoppingTrolleyLogic::_rowOf(const GoodsInfo &line, int index, bool selectable) const
{
    // Selection has two meanings: in batch mode it is the line's own mark, otherwise the selected
    // position, and then only while goodsInfo is empty. Rows that are not selectable, those of the
    // earlier order, ignore both. Items of a set meal follow the same rule with subSelectPosValue.
    const bool selected = !selectable ? false
                          : inBatchOperationValue ? line.selected == true
                                                  : index == selectPosValue && !goodsInfo;
    return cart_row_model::row(line, index, selected, [&](const SubGoodsInfo &item, int j) {
        return !selectable ? false
               : inBatchOperationValue
                   ? item.selected == true
                   : index == selectPosValue && subSelectPosValue && *subSelectPosValue == j && !goodsInfo;
    });
}

QVariantList AfterShoppingTrolleyLogic::rows() const
{
    QVariantList out;
    for (int i = 0; i < goodsList.size(); ++i)
        out << _rowOf(goodsList.at(i), i, true);
    return out;
}

QVariantList AfterShoppingTrolleyLogic::oldRows() const
{
    QVariantList out;
    if (!oldGoodsList)
        return out;
    for (int i = 0; i < oldGoodsList->size(); ++i)
        out << _rowOf(oldGoodsList->at(i), i, false);
    return out;
}

QVariantList AfterShoppingTrolleyLogic::feeRows() const
{
    QVariantList out;
    if (!serviceFeeVoList)
        return out;
    for (const ServiceFeeVoList &fee : *serviceFeeVoList) {
        const qint64 amount = getServiceAmount(fee);
        // Fees that come to nothing are left out of the list.
        if (amount == 0)
            continue;
        // A fee per person shows the number of guests, so four guests give "*4"; other kinds show
        // "*1". The amount beside it already covers the whole fee and is not to be multiplied
        // again.
        const QString count = fee.serviceFeeType == ServiceFeeType::perPerson
                                  ? QString::number(tableInfo ? tableInfo->peopleNowNum.value_or(0) : 0)
                                  : QStringLiteral("1");
        out << QVariantMap{{QStringLiteral("name"), fee.serviceFeeName.value_or(QString())},
                           {QStringLiteral("countText"), QStringLiteral("*") + count},
                           {QStringLiteral("amountText"), cart_line_text::money(amount)}};
    }
    return out;
}

// ---- order placement ----

namespace {

// The cart as the pre-order check sees it.
class DineInCheckCart final : public CheckGoodsCart {
public:
    // Holds the cart by reference, so it must not outlive it. checkGoodsList creates it on the
    // stack for a single check.
    explicit DineInCheckCart(AfterShoppingTrolleyLogic &cart) : _cart(cart) {}
    QList<GoodsInfo> goodsList() const override { return _cart.goodsList; }
    // The selecting methods let the check move the page's selection to a line or item.
    void selectLine(qsizetype index) override { _cart.setSelectPos(int(index)); }
    void selectSubItem(qsizetype index, qsizetype subIndex) override { _cart.setSubSelectPos(int(index), int(subIndex)); }
    bool isOptionPanelOpen() const override
    {
        // The panel's state is read as a property by name, and a panel that is not registered
        // counts as closed.
        QObject *panel = ControllerRegistry::instance().find(QStringLiteral("OrderMealOperationPanelLogic"));
        return panel && panel->property("isOptionPanelShowing").toBool();
    }
    void openOptionPanel() override { _cart.openSpecificationMethod(std::nullopt); }

private:
    AfterShoppingTrolleyLogic &_cart;
};

ListCashierTableLogic *registeredTableScreen()
{
    // Gives null when the table screen is not registered. Orders can be placed without it, so the
    // callers skip its update in that case.
    return qobject_cast<ListCashierTableLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("ListCashierTableLogic")));
}

QString previousRouteName()
{
    const QList<NavEntry> &stack = AppNavigator::instance().stack();
    // Goes down from the top of the stack, skips dialogs and returns the second page it meets. For
    // /table, /afterOrderMeal and a dialog on top that is /table. With fewer than two pages the
    // result is empty.
    int seen = 0;
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (it->dialog)
            continue;
        if (seen++ == 1)
            return it->name;
    }
    return QString();
}

QString linesText(const QList<GoodsInfo> &lines)
{
    return QString::fromStdString(PlaceOrderRequestEntity::goodsLines(lines).dump());
}

const char *finishName(int finish)
{
    // The names stand in the order of the OrderFinish values, and the value is used as the index
    // without a test. A new value needs its name at the same place.
    static const char *names[] = {"takeOrder", "takeOrderAndPay", "takeOrderAndContinue"};
    return names[finish];
}

bool isHeld(const std::optional<QString> &waitStatus) { return waitStatus == WaitStatus::heldUntilCalled; }
// Not held is written as an absent value and not as another code, which is why other methods can
// test simply whether a status is present.
std::optional<QString> heldOrNone(bool held) { return held ? std::optional<QString>(QStringLiteral("0")) : std::nullopt; }

// Fixed items first, then optional ones: the sub-line at `n` of a set meal.
SubGoodsInfo *placementSubLine(GoodsInfo &line, qsizetype n)
{
    // The look-up serves as the range test, so the indexing below is reached only with a valid n.
    // With three fixed items, n = 4 is the optional item at 4 - 3 = 1. The pointer leads into the
    // given line and is valid as long as that line is.
    if (!GoodsUtil::getSubGoodsInfo(line, n))
        return nullptr;
    const qsizetype fixed = trolleyItemCount(line.fixedSkuList);
    if (GoodsUtil::isPackageFixGoodEmpty(line))
        return &(*line.optionalSkuList)[n];
    return n < fixed ? &(*line.fixedSkuList)[n] : &(*line.optionalSkuList)[n - fixed];
}

} // namespace

void AfterShoppingTrolleyLogic::takeOrder() { _startOrder(OrderFinish::back); }
void AfterShoppingTrolleyLogic::takeOrderAndPay() { _startOrder(OrderFinish::pay); }
void AfterShoppingTrolleyLogic::takeOrderAndContinue() { _startOrder(OrderFinish::stay); }

void AfterShoppingTrolleyLogic::toPayPage()
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    CommonUtils::debounce([self] {
        if (!self)
            return;
        // Replaces the ordering page instead of opening on top of it, so going back from the
        // checkout does not lead here. The shared table pointer is handed over, not a copy of the
        // record.
        AppNavigator::instance().replace(QStringLiteral("/afterAccountCashier"),
                                         {{QStringLiteral("tableKey"), QVariant::fromValue(self->tableInfo)}});
    });
}

bool AfterShoppingTrolleyLogic::checkGoodsList()
{
    DineInCheckCart cart(*this);
    return CheckGoodsUtils::check(cart, CheckGoodsUtils::Variant::advance);
}

// The three order buttons differ only in finish. The goods check and the table test come before
// the debounce, so a cart that cannot be sent is refused at once.
void AfterShoppingTrolleyLogic::_startOrder(OrderFinish finish)
{
    const QString name = QString::fromLatin1(finishName(int(finish)));
    if (!checkGoodsList())
        return;
    if (!tableInfo) {
        LogWork::writeLog(name + QStringLiteral(": tableInfo is null, currentRoute: ") + currentRouteName() +
                              QStringLiteral(", previousRoute: ") + previousRouteName(),
                          LogErrorType::logic);
        AppToast::showToast(Messages::text("order_table_info_empty"));
        return;
    }
    QPointer<AfterShoppingTrolleyLogic> self(this);
    CommonUtils::debounce([self, finish] {
        if (self)
            self->_orderAfterDebounce(finish);
    });
}

QCoro::Task<> AfterShoppingTrolleyLogic::_orderAfterDebounce(OrderFinish finish)
{
    // Permission, order and the step after it run in this order. A refusal or a failed order ends
    // the flow with the page still open, so the staff can try again.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    const QString name = QString::fromLatin1(finishName(int(finish)));
    const QString title = Messages::text("account_authorization_orderCreate");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderCreate);
    if (!self || !allowed)
        co_return;
    // Tested a second time because the authorisation may have waited for the staff, and the table
    // could have changed meanwhile.
    if (!tableInfo) {
        LogWork::writeLog(name + QStringLiteral(": tableInfo is null after the authorisation, currentRoute: ") +
                              currentRouteName(),
                          LogErrorType::logic);
        AppToast::showToast(Messages::text("order_table_info_empty"));
        co_return;
    }
    // Not awaited: its status queries overlap the order.
    verificationCouponFirstInfoQuery(tableInfo);
    bool placed = false;
    if (finish == OrderFinish::stay)
        placed = co_await _placeOrderAndContinue();
    else
        placed = co_await _placeOrder();
    // After a wait the cart may be gone, and then neither the clean-up nor the navigation below
    // may run.
    if (!self || !placed)
        co_return;
    const QString id = tableId();
    switch (finish) {
    case OrderFinish::back:
        LogWork::writeLog(QStringLiteral("下单成功,清楚本地桌台团购券缓存信息，goodsList:") + linesText(goodsList),
                          LogErrorType::scanCode);
        CacheService::instance().removeCouponListByTableId(id);
        order_meal_out::resetPriceDisplay();
        // A plain pop is enough here: _sendOrder has already cleared the cart and its stored copy,
        // while getBack would store it once more.
        AppNavigator::instance().pop();
        break;
    case OrderFinish::pay:
        LogWork::writeLog(QStringLiteral("下单并结账,清楚本地桌台团购券缓存信息"), LogErrorType::scanCode);
        CacheService::instance().removeCouponListByTableId(id);
        // The argument is true for a table's first order, which is recognised by there being no
        // earlier list.
        dine_in_checkout_out::resetSplitBillAfterOrder(!oldGoodsList.has_value());
        AppNavigator::instance().replace(QStringLiteral("/afterAccountCashier"),
                                         {{QStringLiteral("tableKey"), QVariant::fromValue(tableInfo)}});
        break;
    case OrderFinish::stay:
        LogWork::writeLog(QStringLiteral("先送单成功,清楚本地桌台团购券缓存信息，goodsList:") + linesText(goodsList),
                          LogErrorType::scanCode);
        CacheService::instance().removeCouponListByTableId(id);
        order_meal_out::resetPriceDisplay();
        break;
    }
}

QCoro::Task<bool> AfterShoppingTrolleyLogic::_placeOrder()
{
    const QString name = QStringLiteral("_placeOrder");
    co_return co_await _sendOrder(name, false);
}

QCoro::Task<bool> AfterShoppingTrolleyLogic::_placeOrderAndContinue()
{
    const QString name = QStringLiteral("_placeOrderAndContinue");
    co_return co_await _sendOrder(name, true);
}

QCoro::Task<bool> AfterShoppingTrolleyLogic::_sendOrder(QString name, bool andContinue)
{
    // The result says whether the order was placed and nothing about the steps after it. A reply
    // that arrives after the cart has gone therefore still has different meanings: false directly
    // after sending, true once the order is known to be accepted.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    if (!tableInfo) {
        QStringList keys = AppNavigator::instance().arguments().keys();
        LogWork::writeLog(name + QStringLiteral(": tableInfo is null, currentRoute: ") + currentRouteName() +
                              QStringLiteral(", previousRoute: ") + previousRouteName() +
                              QStringLiteral(", arguments: ") + keys.join(QLatin1Char(',')),
                          LogErrorType::logic);
        AppToast::showToast(Messages::text("order_table_info_empty"));
        co_return false;
    }
    const QString id = tableId();
    // The order is sent for a table id, so an empty one is refused here with its own message
    // instead of going out.
    if (id.isEmpty()) {
        LogWork::writeLog(name + QStringLiteral(": tableId is empty, table: ") + tableInfo->codeDesc.value_or(QString()) +
                              QStringLiteral(", tableId: ") + tableInfo->tableId.value_or(QStringLiteral("null")) +
                              QStringLiteral(", currentRoute: ") + currentRouteName(),
                          LogErrorType::logic);
        AppToast::showToast(Messages::text("order_table_id_empty"));
        co_return false;
    }
    std::vector<entity::Json> lines;
    lines.reserve(size_t(goodsList.size()));
    for (const GoodsInfo &line : std::as_const(goodsList))
        lines.push_back(line.toJson());
    // The order id that came with a verified voucher wins over the table's, so the voucher's goods
    // join the order they were verified for.
    const std::optional<QString> busiOrderId =
        verificationCouponBusiOrderId ? verificationCouponBusiOrderId : tableInfo->busiOrderId;
    const QString guestFlag = isPrintGuestOrder ? QStringLiteral("1") : QStringLiteral("0");
    const QString productionFlag = isPrintProductionOrder ? QStringLiteral("1") : QStringLiteral("0");
    const QString remark = remarkText;
    NetResult<PlaceOrderResult> reply = co_await TableOrderApi::instance().placeOrder(
        busiOrderId, std::move(lines), guestFlag, productionFlag, remark, id);
    if (!self)
        co_return false;
    if (!reply) {
        const ErrorEntity &error = reply.error();
        // Some goods changed since they were put into the cart. _goodsChanged tells the staff and
        // removes those lines, and the result stays false, so the order has to be sent again by
        // hand. Other errors leave the cart as it was.
        if (error.retCode == ReplyCode::goodsChanged) {
            const PlaceOrderResult *changed = error.dataAs<PlaceOrderResult>();
            std::optional<QList<PlaceOrderResult::ErrSkuList>> entries;
            if (changed)
                entries = changed->errSkuList;
            co_await _goodsChanged(std::move(entries));
        }
        co_return false;
    }
    // The voucher's id is used up by this order; kept, it would also steer the next one.
    verificationCouponBusiOrderId.reset();
    const std::optional<QString> newId = reply->has_value() ? (*reply)->busiOrderId : std::nullopt;
    // Has to come before the amounts are recalculated, because those calls pass
    // tableInfo->busiOrderId, which is set here for a new order.
    _bindNewOrder(newId);
    ListCashierTableLogic *tables = registeredTableScreen();
    // The page is about to be left, so the cart is cleared and nothing is read again. Only the
    // staying variant goes on to load the placed lines.
    if (!andContinue) {
        clearShopping();
        order_meal_out::showSubBannerPage();
        if (tables && !id.isEmpty())
            tables->singleTableCalculateSettleAmount(tableInfo->busiOrderId, id);
        advanceCouponProvider().clearRecords();
        co_return true;
    }
    if (tables && !id.isEmpty())
        tables->singleTableCalculateSettleAmount(tableInfo->busiOrderId, id);
    advanceCouponProvider().clearRecords();
    clearShopping();
    order_meal_out::showSubBannerPage();
    // From here on the cart is empty and the placed order is fetched, so that its lines reappear
    // above as the earlier ones.
    const std::shared_ptr<TableInfo> table = tableInfo;
    const std::optional<QString> orderId = table->busiOrderId;
    NetResult<entity::Json> ordered = co_await DineInCheckoutApi::instance().preOrderInfo(orderId, id);
    // True although the cart is gone, since the order itself went through.
    if (!self)
        co_return true;
    // A failed reply, or one without a goods list, keeps the earlier lines as they were. Single
    // rows that cannot be read are skipped.
    if (ordered && ordered->has_value() && (**ordered).contains("goodsList")) {
        QList<GoodsInfo> old;
        for (const entity::Json &row : (**ordered)["goodsList"])
            if (auto line = GoodsInfo::fromJson(row))
                old << *line;
        setOldGoodList(std::move(old));
    }
    // The table now has an order, so whatever is added next is an addition to it.
    isAddMeal = true;
    tableStatus = QStringLiteral("2");
    Q_EMIT updated();
    co_return true;
}

// Needs a non-null tableInfo. Writes a new order id to the shared table record and tells the table
// screen, if it is open, about the id and the new state.
void AfterShoppingTrolleyLogic::_bindNewOrder(const std::optional<QString> &newId)
{
    if (!isBusiOrderIdChange(newId, tableInfo->busiOrderId))
        return;
    const QString id = newId.value_or(QString());
    ListCashierTableLogic *tables = registeredTableScreen();
    if (id.isEmpty()) {
        // A first order without an order id binds nothing: the table is read again instead.
        LogWork::writeLog(QStringLiteral("placeOrder: the reply carries no busiOrderId, tableId: ") + tableId(),
                          LogErrorType::logic);
        if (tables)
            tables->_refreshCurTableInfo(tableInfo);
        return;
    }
    // The id is written even without a table screen, as the checkout and the next order read it
    // from this record.
    tableInfo->busiOrderId = id;
    if (!tables)
        return;
    // The next state is worked out from the state before the order, so it has to be computed
    // before the status is overwritten below.
    const QString next = TableUtile::getNextTableState(tableState(), ShopManager::instance()._clearTableType);
    tables->bindBusiOrderId(next, tableInfo, id);
    tableInfo->tableStatus = next;
}

bool AfterShoppingTrolleyLogic::isBusiOrderIdChange(const std::optional<QString> &newId,
                                                    const std::optional<QString> &oldId) const
{
    // While the table is still in the ordering state any reply counts as a change, even one
    // without an id; _bindNewOrder then handles the empty id. In other states an old "A" changes
    // with a reply of "B", but not with "A" or an empty one.
    if (tableState() == TableUtile::stateOrdering)
        return true;
    if (!newId || newId->isEmpty())
        return false;
    if (oldId && !oldId->isEmpty() && *oldId == *newId)
        return false;
    return true;
}

QCoro::Task<> AfterShoppingTrolleyLogic::_goodsChanged(std::optional<QList<PlaceOrderResult::ErrSkuList>> errSkuList)
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    // A reply without details becomes an empty list, so the dialog still appears but no line is
    // removed.
    const QList<PlaceOrderResult::ErrSkuList> entries = errSkuList.value_or(QList<PlaceOrderResult::ErrSkuList>());
    QStringList skuIds;
    for (const auto &entry : entries)
        skuIds << entry.skuId.value_or(QString());
    const std::optional<QStringList> skuIdList = skuIds;
    const std::optional<QStringList> noSpuIds;
    NetResult<ListGoodsSpuBySkuOrSpu> rows =
        co_await GoodsApi::instance().getGoodsListSpuBySkuOrSpu(skuIdList, noSpuIds);
    if (!self)
        co_return;
    if (rows && rows->has_value() && (*rows)->rows) {
        // The goods browser is looked up with the tag "after", the one the ordering page's route
        // registers it under.
        ListGoodsSpuController *browser = qobject_cast<ListGoodsSpuController *>(
            ControllerRegistry::instance().find(QString::fromLatin1(ListGoodsSpuController::typeName),
                                                QStringLiteral("after")));
        for (const NewGoodsInfo &row : *(*rows)->rows) {
            // The cached detail is dropped for each returned product, with or without a browser,
            // so that outdated data is not found there again.
            CacheService::instance().deleteGoodsDetail(row.spuId.value_or(QString()));
            if (!browser)
                continue;
            // Only the updated and sold-out states keep a product in the browser. Any other state,
            // an absent one included, removes it.
            const QString status = row.currentStatus.value_or(QString());
            if (status == GoodsPushStatus::updated)
                browser->updateGoodsByGroupIdAndTag(row.goodsSpu);
            else if (status == GoodsPushStatus::soldOut)
                browser->updateSellOutGoodsByGroupIdAndTag(row.spuId.value_or(QString()), row.tagAndGroupIdList);
            else
                browser->deleteGoodsByGroupIdAndTag(row.spuId.value_or(QString()));
        }
    }
    // The staff see the list of changed goods before the lines disappear from the cart.
    co_await CartDialogCalls::changedGoods(entries);
    if (!self)
        co_return;
    // The tasks are started but not awaited. Plain lines are removed at once within the call,
    // while a voucher line waits behind its own dialog and leaves the cart later. The sum below
    // therefore covers what is in the cart at this moment, and a later removal recalculates it.
    for (const auto &entry : entries)
        _removeChangedLine(entry);
    goodsCalculate();
}

QCoro::Task<> AfterShoppingTrolleyLogic::_removeChangedLine(PlaceOrderResult::ErrSkuList entry)
{
    // The entry is taken by value, as the caller's loop does not wait and its list may be gone
    // before this task ends.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    const auto at = std::find_if(goodsList.cbegin(), goodsList.cend(),
                                 [&](const GoodsInfo &g) { return g.skuId == entry.skuId; });
    if (at == goodsList.cend())
        co_return;
    // A copy, since the dialog and the revocation suspend and the list may change under the
    // iterator.
    const GoodsInfo line = *at;
    // A line paid for by a voucher cannot simply be dropped: the voucher has to be revoked first,
    // and the staff are told so by name of the product.
    if (line.verificationRecordId && !line.verificationRecordId->isEmpty()) {
        PayDialogs::MessageInputs inputs;
        inputs.message =
            Messages::text(QStringLiteral("coupon_delete_goods_change_tips"), {line.languageSkuName.value_or(QString())});
        co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
        if (!self)
            co_return;
        // The revocation removes the line itself; a failed one keeps it, so that its voucher is
        // not lost with it.
        const bool revoked = co_await revokeVerificationCouponFirst(line);
        if (!revoked) {
            if (self)
                AppToast::showToast(Messages::text("coupon_revoke_fail_line_kept"));
        }
        co_return;
    }
    deleteGoodsList(line);
}

bool AfterShoppingTrolleyLogic::canPay() const
{
    // An earlier order is enough to pay, even with an empty cart. While a voucher is being
    // verified payment is closed, because its line is not in the cart yet.
    return (!goodsList.isEmpty() || oldGoodsList.has_value()) && !CouponVerifyUtil::instance().isVerificationCouponGoods;
}

bool AfterShoppingTrolleyLogic::canPlaceOrder() const
{
    // Unlike canPay this needs new lines, and it refuses while the reverse-order flag is set.
    return !goodsList.isEmpty() && !AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder() && !CouponVerifyUtil::instance().isVerificationCouponGoods;
}

void AfterShoppingTrolleyLogic::changePrintGuestOrder()
{
    // The choice holds for one order: clearShopping switches this and the production print back
    // on.
    isPrintGuestOrder = !isPrintGuestOrder;
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::changePrintProductionOrder()
{
    isPrintProductionOrder = !isPrintProductionOrder;
    Q_EMIT updated();
}

QCoro::Task<> AfterShoppingTrolleyLogic::clearAllGoods()
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    // A cart with a line paid by a package voucher is not cleared outright. The question names
    // that line, and a yes starts the revocation of its voucher. Without such a line the cart is
    // emptied at once.
    const auto at = std::find_if(goodsList.cbegin(), goodsList.cend(),
                                 [](const GoodsInfo &g) { return g.isPackageCouponDeduction == Flag::yes; });
    if (at == goodsList.cend()) {
        clearShopping();
        co_return;
    }
    const GoodsInfo line = *at;
    // Arguments are made before the suspension: temporaries in a co_await expression trip g++ 12.
    const QString message =
        Messages::text(QStringLiteral("coupon_delete_cancel_content_tips"), {line.languageSkuName.value_or(QString())});
    const QString confirmLabel = Messages::text("coupon_delete_cancel_tips");
    const QString title = Messages::text("coupon_delete_cancel_title_tips");
    const bool confirmed = co_await DialogUtils::showCancelDialog(message, confirmLabel, title);
    if (!self || !confirmed)
        co_return;
    // A successful revocation has removed the line already: it is not removed a second time.
    co_await revokeVerificationCouponFirst(line);
}

void AfterShoppingTrolleyLogic::setInBatchOperationAllSelect(bool value)
{
    if (goodsList.isEmpty())
        return;
    // The flag is set as asked and then derived again from the marks by
    // refreshAllSelectCheckBoxStatus, so the box shows what is really marked.
    inBatchOperationAllSelectValue = value;
    BatchMarks::markAll(goodsList, value);
    inBatchOperationSelectNum();
    refreshAllSelectCheckBoxStatus();
    _flipPanelRefresh();
    Q_EMIT updated();
}

void AfterShoppingTrolleyLogic::onReady()
{
    QPointer<AfterShoppingTrolleyLogic> self(this);
    // The stored cart comes back 500 ms after onInit reaches it, so the longer delay normally lets
    // its lines arrive first. A voucher line among them is then seen as present and not added a
    // second time.
    AppClock::singleShot(800, this, [self] {
        if (self)
            self->verificationCouponFirstInfoQuery(self->tableInfo);
    });
}

QCoro::Task<> AfterShoppingTrolleyLogic::verificationCouponFirstInfoQuery(std::shared_ptr<TableInfo> table)
{
    // Looks for vouchers that were verified for this table but whose goods are neither in the cart
    // nor ordered, and puts those goods back. The vouchers are asked one after the other. Without
    // a table id the list is empty and no request is made.
    QPointer<AfterShoppingTrolleyLogic> self(this);
    const std::optional<QString> id = table ? table->tableId : std::nullopt;
    const QList<CouponInfoWithTable> cached =
        id && !id->isEmpty() ? CacheService::instance().getCouponListByTableId(id) : QList<CouponInfoWithTable>();
    entity::Json listed = entity::Json::array();
    for (const CouponInfoWithTable &c : cached)
        listed.push_back(c.toJson());
    LogWork::writeLog(QStringLiteral("查询核销记录列表，是否有遗失的团购核销商品:") + QString::fromStdString(listed.dump()),
                      LogErrorType::coupon);
    for (const CouponInfoWithTable &coupon : cached) {
        const QString recordId = coupon.verificationRecordId.value_or(QString());
        const std::optional<VerificationCouponFirstInfoQuery> answer =
            co_await VoucherApi::instance().verificationCouponFirstInfoQuery(recordId);
        if (!self)
            co_return;
        LogWork::writeLog(QStringLiteral("查询核销状态:") + recordId + QLatin1Char(' ') +
                              (answer ? answer->status.value_or(QString()) : QString()),
                          LogErrorType::coupon);
        // An empty record id is not accepted as a match, otherwise an ordinary line could pass for
        // the voucher's.
        auto carries = [&](const GoodsInfo &g) {
            return g.verificationRecordId && !g.verificationRecordId->isEmpty() && *g.verificationRecordId == recordId;
        };
        // Both lists are searched after the reply, so lines added or ordered during the request
        // are counted.
        const bool inCart = std::any_of(goodsList.cbegin(), goodsList.cend(), carries);
        const bool ordered = oldGoodsList && std::any_of(oldGoodsList->cbegin(), oldGoodsList->cend(), carries);
        // Nothing is restored without an answer, for a voucher that is paid or failed, or when its
        // line already exists. The loop then goes on to the next voucher.
        if (!answer || answer->status == PayStatus::paid || answer->status == PayStatus::failed || inCart || ordered) {
            LogWork::writeLog(QStringLiteral("查询核销状态:核销成功 或者 核销失败 或者 核销记录存在 则跳过"),
                              LogErrorType::scanCode);
            continue;
        }
        // Kept for _sendOrder, which sends the restored goods under this order id.
        verificationCouponBusiOrderId = answer->busiOrderId;
        const QString answerText = QString::fromStdString(answer->toJson().dump());
        CacheService &cache = CacheService::instance();
        // An empty sku id is treated like an absent one, so the cache is not searched for an empty
        // key.
        const std::optional<QString> skuId =
            answer->skuId && !answer->skuId->isEmpty() ? answer->skuId : std::nullopt;
        CacheService::SkuPtr sku = skuId ? cache.getSkuInfoBySkuId(skuId) : nullptr;
        CacheService::SpuPtr spu = sku ? cache.getSpuInfo(sku->spuId) : nullptr;
        // The voucher's product is not known locally. After a notice the data-sync dialog runs,
        // and the same two look-ups are made again on the refreshed cache.
        if (!sku || !spu) {
            PayDialogs::MessageInputs missing;
            missing.message = Messages::text("coupon_sku_no_tips");
            co_await DialogUtils::open(PayDialogs::iKnow, std::move(missing));
            LogWork::writeLog(QStringLiteral("verificationCouponFirstInfoQuery: 先核销验券商品不存在，开始同步商品信息result:") +
                                  answerText,
                              LogErrorType::coupon);
            NoDialogInputs sync;
            co_await DialogUtils::open(AppBarDialogs::synData, std::move(sync));
            sku = skuId ? cache.getSkuInfoBySkuId(skuId) : nullptr;
            spu = sku ? cache.getSpuInfo(sku->spuId) : nullptr;
            // One test covers both look-ups, because spu is only searched when sku was found.
            if (!spu) {
                PayDialogs::MessageInputs still;
                still.message = Messages::text("hc_future_fin_nsume");
                co_await DialogUtils::open(PayDialogs::iKnow, std::move(still));
                LogWork::writeLog(QStringLiteral("同步商品信息后，先核销验券商品不存在，result:") + answerText,
                                  LogErrorType::coupon);
            }
            const std::optional<QString> revokeId = answer->verificationRecordId.value_or(QString());
            const std::optional<QString> none;
            const bool revoked = co_await CouponVerifyUtil::instance().revokeVerificationCouponFirst(
                CouponRevokeType::record, none, none, revokeId);
            if (!revoked)
                LogWork::writeLog(QStringLiteral("撤销核销记录失败，请重新核销"), LogErrorType::coupon);
            co_return;
        }
        // All three values are dereferenced in the call below, so the voucher is given up when one
        // of them is absent.
        if (!answer->num || !answer->goodsId || !answer->verificationRecordId) {
            LogWork::writeLog(QStringLiteral("核销失败，核销信息异常:") + answerText, LogErrorType::coupon);
            co_return;
        }
        // Not awaited: the next voucher is looked at meanwhile.
        CouponVerifyUtil::instance().addGoods(*spu, *answer->num, *answer->goodsId, *sku, *answer->verificationRecordId);
    }
}

bool AfterShoppingTrolleyLogic::sendOrderFirstVisible() const
{
    // The order can be sent ahead of payment only in these two states of the table; in others the
    // button is hidden, not just disabled.
    return tableState() == TableUtile::stateOrdering || tableState() == TableUtile::stateToSettle;
}

bool AfterShoppingTrolleyLogic::sendOrderFirstEnabled() const
{
    return !goodsList.isEmpty() && !CouponVerifyUtil::instance().isVerificationCouponGoods;
}

bool AfterShoppingTrolleyLogic::isPelkan() { return AppEdition::isPelkan; }

bool AfterShoppingTrolleyLogic::reverseOrder() const { return AfterPaymentReverseOrderFlagNotifier::instance().isReverseOrder(); }

bool AfterShoppingTrolleyLogic::canWaitCall() const
{
    // In batch mode one marked line is enough, and the selected position plays no part.
    if (inBatchOperationValue)
        return std::any_of(goodsList.cbegin(), goodsList.cend(), [](const GoodsInfo &g) { return g.selected == true; });
    return !goodsList.isEmpty() && !subSelectPosValue;
}

QString AfterShoppingTrolleyLogic::getWaitCallTitle() const
{
    const QString held = Messages::text("dinner_cancel_wait_call_title");
    const QString fallback = Messages::text("dinner_wait_call_title");
    if (goodsList.isEmpty())
        return fallback;
    if (inBatchOperationValue) {
        bool any = false;
        // The cancel title appears only if the marked lines are all held. With two held and one
        // not, the ordinary title is shown, which matches waitCallGoodsAddTag: a tap would then
        // hold all three.
        for (const GoodsInfo &g : goodsList) {
            if (g.selected != true)
                continue;
            any = true;
            if (!isHeld(g.waitStatus))
                return fallback;
        }
        return any ? held : fallback;
    }
    // A copy, because placementSubLine wants a line it may change and this method is const. The
    // item pointer below leads into that copy and is used only while it exists.
    GoodsInfo line = goodsList.at(std::clamp(selectPosValue, 0, int(goodsList.size()) - 1));
    if (!cart_line_text::isSetMeal(line) || !subSelectPosValue)
        return isHeld(line.waitStatus) ? held : fallback;
    const SubGoodsInfo *sub = placementSubLine(line, *subSelectPosValue);
    return sub && isHeld(sub->waitStatus) ? held : fallback;
}

bool AfterShoppingTrolleyLogic::allSubGoodsInfoIsWait(const GoodsInfo &line)
{
    // A set meal without items counts as all held.
    for (const auto *items : {&line.fixedSkuList, &line.optionalSkuList})
        if (*items)
            for (const SubGoodsInfo &item : **items)
                if (!item.waitStatus)
                    return false;
    return true;
}

bool AfterShoppingTrolleyLogic::inBatchOperationIsHaveNoWaitCallGoods(const QList<GoodsInfo> &lines)
{
    // Lines without a mark are ignored, so an unheld line outside the choice has no effect on the
    // direction of the tap.
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const GoodsInfo &g) { return g.selected == true && !isHeld(g.waitStatus); });
}

void AfterShoppingTrolleyLogic::waitCallGoodsAddTag()
{
    if (goodsList.isEmpty())
        return;
    if (inBatchOperationValue) {
        // Determined before the loop, since the loop changes the very states it asks about.
        const bool anyNotHeld = inBatchOperationIsHaveNoWaitCallGoods(goodsList);
        for (GoodsInfo &line : goodsList) {
            if (line.selected != true)
                continue;
            // The marked lines move together. One held and one unheld line both become held, and
            // only the next tap, with none unheld, releases both.
            const bool hold = !line.waitStatus || anyNotHeld;
            if (cart_line_text::isSetMeal(line)) {
                for (auto *items : {&line.fixedSkuList, &line.optionalSkuList})
                    if (*items)
                        for (SubGoodsInfo &item : **items)
                            if (item.selected == true)
                                item.waitStatus = heldOrNone(hold);
                // The set meal's own state is derived from its items: with two of three held the
                // line counts as not held. Items without a mark keep their state, so marking the
                // line alone does not decide it.
                line.waitStatus = heldOrNone(allSubGoodsInfoIsWait(line));
            } else {
                line.waitStatus = heldOrNone(hold);
            }
        }
    } else if (GoodsInfo *line = getSelectGoods()) {
        if (!cart_line_text::isSetMeal(*line)) {
            line->waitStatus = heldOrNone(!line->waitStatus);
        } else if (!subSelectPosValue) {
            // With the whole set meal selected its own state is toggled first and then copied to
            // its items, so items that differed before end up alike.
            line->waitStatus = heldOrNone(!line->waitStatus);
            for (auto *items : {&line->fixedSkuList, &line->optionalSkuList})
                if (*items)
                    for (SubGoodsInfo &item : **items)
                        item.waitStatus = line->waitStatus;
        } else {
            if (SubGoodsInfo *sub = placementSubLine(*line, *subSelectPosValue))
                sub->waitStatus = heldOrNone(!sub->waitStatus);
            // A single item was toggled, so the line has to be derived anew: releasing one item
            // also releases the line, and holding the last open one holds it.
            line->waitStatus = heldOrNone(allSubGoodsInfoIsWait(*line));
        }
    }
    _flipPanelRefresh();
    // Holding changes no price, so the customer screen is refreshed without a new sum.
    sendSubGoodsInfo();
    Q_EMIT updated();
}

#include "moc_after_shopping_trolley_logic.cpp"
