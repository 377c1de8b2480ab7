#include "module/order_detail/order_detail_main_logic.h"

#include "module/order_detail/order_detail_codes.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "pub/constants/flag_codes.h"
#include "pub/ext/int_formating.h"

#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "net/repository/download_api.h"
#include "net/repository/login_api.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/codes/order_eat_type.h"
#include "pub/entity/codes/order_query_time_type.h"
#include "pub/entity/codes/order_source_type.h"
#include "pub/entity/codes/order_state_type.h"
#include "pub/entity/codes/order_status_code.h"
#include "pub/entity/codes/order_show_type.h"
#include "pub/entity/codes/order_status_tab.h"
#include "pub/entity/login/login_response_entity.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/cancel_token.h"
#include "net/repository_hooks.h"
#include "pub/entity/codes/service_type.h"
#include "pub/constants/app_edition.h"
#include "pub/image/image_utils.h"
#include "pub/widget/navigation/routers.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/dialog/spreadsheet_export.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"
#include "pub/widget/selected_menu_controller.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QRegularExpression>

#include <iterator>

namespace {

const QString kDetailController = QStringLiteral("OrderDetailGoodsLogic");

QStringList translated(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *key : keys)
        out << Messages::text(key);
    return out;
}

SelectedItemInfo choice(const QString &id, const QString &name)
{
    SelectedItemInfo item;
    item.areaId = id;
    item.name = name;
    item.selected = false;
    return item;
}

QVariant textOrNull(const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); }

} // namespace

OrderDetailMainLogic::OrderDetailMainLogic(QObject *parent)
    : QObject(parent)
    , eatType(&OrderEatTypes::tangShiDingDanList)
    , _refresherHelp(new JRefresherControlHelp(this))
{
    _queryTypeNames = translated({"all", "quChanHao", "orderNumber", "tableNumber", "brandCode"});
    // A shop outside the UTC+8 countries has no business date to query by.
    const bool businessDate = !ShopManager::instance().isNotBeiJinZoneTime;
    _dineInTimeTypeNames = translated({"orderTime", "checkout_time"});
    _timeTypeNames = translated({"orderTime"});
    if (businessDate) {
        _dineInTimeTypeNames << Messages::text("businessDate");
        _timeTypeNames << Messages::text("businessDate");
    }
    onInit();
}

OrderDetailMainLogic::~OrderDetailMainLogic() { onClose(); }

void OrderDetailMainLogic::registerType()
{
    ControllerRegistry::registerOnce<OrderDetailMainLogic>();
}

OrderDetailMainLogic *OrderDetailMainLogic::to() { return findPageController<OrderDetailMainLogic>(); }

bool OrderDetailMainLogic::isDineInTab() const { return eatType == &OrderEatTypes::tangShiDingDanList; }

void OrderDetailMainLogic::onInit()
{
    _shortCode.clear();
    _phone.clear();
    const QString today = CommonUtils::getDayStrByStep(0);
    _starTimeStr = today + QStringLiteral(" 00:00:00");
    _endTimeStr = today + QStringLiteral(" 23:59:59");
    _orderList.clear();
    if (!_statusController)
        _statusController = new SelectedMenuController(this);
    if (!_timeController)
        _timeController = new SelectedMenuController(this);
    _orderShowType = SpManager::getString(QStringLiteral("orderShowType"), QString(OrderShowTypes::table));
    if (!_shortCodeQuiet) {
        const auto quiet = [this](AppTimer *&timer) {
            timer = new AppTimer(this);
            timer->setSingleShot(true);
            timer->setInterval(searchQuietMs);
            connect(timer, &AppTimer::timeout, this, [this] { load(true); });
        };
        quiet(_shortCodeQuiet);
        quiet(_phoneQuiet);
    }
    initData();
}

void OrderDetailMainLogic::initData()
{
    serviceTypeItems.clear();
    orderStateItems.clear();
    paymentItems.clear();
    for (const ServiceType type : ServiceTypes::all)
        serviceTypeItems << choice(QString(ServiceTypes::code(type)), Messages::text(ServiceTypes::labelKey(type)));
    if (const auto payments = CommonDataManager::instance().shopPaymentList()) {
        for (const auto &method : *payments) {
            // A choice needs both: the id to keep it apart, the name to send.
            if (!method || !method->id || !method->paymentName) {
                LogWork::writeLog(QStringLiteral("OrderDetailMainLogic: payment method without id or name left out: ") +
                                      (method ? method->id.value_or(QStringLiteral("null")) : QStringLiteral("null")),
                                  LogErrorType::logic);
                continue;
            }
            paymentItems << choice(*method->id, *method->paymentName);
        }
    }
    for (const OrderStateType type : OrderStateTypes::all)
        orderStateItems << choice(QString(OrderStateTypes::code(type)), Messages::text(OrderStateTypes::labelKey(type)));
}

void OrderDetailMainLogic::setShortCode(const QString &text)
{
    if (text == _shortCode)
        return;
    _shortCode = text;
    if (_shortCodeQuiet)
        _shortCodeQuiet->start();
    Q_EMIT shortCodeChanged();
}

void OrderDetailMainLogic::setPhone(const QString &text)
{
    if (text == _phone)
        return;
    _phone = text;
    if (_phoneQuiet)
        _phoneQuiet->start();
    Q_EMIT phoneChanged();
}

bool OrderDetailMainLogic::dataValidity()
{
    if (CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr) >= 0)
        return true;
    AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
    return false;
}

void OrderDetailMainLogic::load(bool isRefresh, bool showLoading) { fetchApi(isRefresh, showLoading); }

QCoro::Task<> OrderDetailMainLogic::fetchApi(bool isRefresh, bool showLoading)
{
    if (!dataValidity())
        co_return;
    QPointer<OrderDetailMainLogic> self(this);
    QPointer<JRefresherControlHelp> help(_refresherHelp);
    const quint64 sequence = ++_loadSequence;
    if (isRefresh)
        _latestRefresh = sequence;
    co_await help->requestData(isRefresh);
    if (!self)
        co_return;
    std::optional<QStringList> sources;
    if (isDineInTab())
        sources = _orderSourceIds.contains(QString(OrderSourceTypes::value(OrderSourceType::all)))
                      ? QStringList{QString(OrderSourceTypes::value(OrderSourceType::all))}
                      : _orderSourceIds;
    std::optional<OrderDetailMainEntity> reply = co_await OrderRecordApi::instance().listCashierOrder(
        _starTimeStr, *eatType, _endTimeStr, help->pageSize(), help->offset(), orderStatus, _paymentNames,
        _phone.trimmed(), queryTimeType, queryType, _shortCode.trimmed(), showLoading, sources);
    if (!self)
        co_return;
    // A reply overtaken by a newer first page would put back the list the user has left.
    if (sequence < _latestRefresh) {
        LogWork::writeLog(QStringLiteral("OrderDetailMainLogic: stale reply of load %1 dropped").arg(sequence),
                          LogErrorType::logic);
        help->abandonLoad();
        co_return;
    }
    if (!reply) {
        help->requestDataFail();
        co_return;
    }
    applyReply(isRefresh, *reply);
    // Without rows too, so that the pull or load indicator ends.
    help->requestDataSuccess(isRefresh, PageTotal::of(reply->total));
    _signalDetailUpdate();
    Q_EMIT updated();
}

void OrderDetailMainLogic::applyReply(bool isRefresh, const OrderDetailMainEntity &reply)
{
    _summary = reply.detail;
    if (reply.rows) {
        if (isRefresh) {
            _orderList.clear();
            _select(nullptr);
        }
        _orderList.append(*reply.rows);
        if (isRefresh && !_orderList.isEmpty()) {
            _select(&_orderList.first());
            _loadDetail();
        }
    } else if (isRefresh) {
        _orderList.clear();
        _select(nullptr);
    }
}

void OrderDetailMainLogic::_select(const DetailMainEntity *row)
{
    if (!row) {
        _selectedOrder.reset();
        _selectedOrderNo.clear();
        return;
    }
    _selectedOrder = *row;
    _selectedOrderNo = row->goodOrderNo.value_or(QString());
}

void OrderDetailMainLogic::_loadDetail()
{
    QObject *detail = ControllerRegistry::instance().find(kDetailController);
    if (!detail)
        return;
    if (!QMetaObject::invokeMethod(detail, "fetchApi", Qt::DirectConnection, Q_ARG(QString, _selectedOrderNo)))
        UnsetSeamLog::once(kDetailController + QStringLiteral(".fetchApi"));
}

void OrderDetailMainLogic::_signalDetailUpdate()
{
    QObject *detail = ControllerRegistry::instance().find(kDetailController);
    if (detail && !QMetaObject::invokeMethod(detail, "update", Qt::DirectConnection))
        UnsetSeamLog::once(kDetailController + QStringLiteral(".update"));
}

void OrderDetailMainLogic::refreshData() { refreshDataTask(); }

QCoro::Task<> OrderDetailMainLogic::refreshDataTask()
{
    QPointer<OrderDetailMainLogic> self(this);
    co_await AppClock::sleep(refreshDelayMs);
    if (self)
        co_await fetchApi(true);
}

void OrderDetailMainLogic::showSelectedAsReopened()
{
    if (!_selectedOrder || _orderList.isEmpty())
        return;
    DetailMainEntity reopened = *_selectedOrder;
    reopened.status = QString(OrderStatusCodes::values::unpaid);
    reopened.amt = QStringLiteral("0");
    reopened.reverseOrderFlag = QString(Flag::yes);
    reopened.orderIncome.reset();
    reopened.showOrderSource.reset();
    const QString number = _selectedOrder->goodOrderNo.value_or(QString());
    for (DetailMainEntity &row : _orderList) {
        if (row.goodOrderNo.value_or(QString()) != number)
            continue;
        row = std::move(reopened);
        _select(&row);
        Q_EMIT updated();
        return;
    }
    fetchApi(true);
}

void OrderDetailMainLogic::setStarAndEndTime(const QString &start, const QString &end)
{
    _starTimeStr = start;
    _endTimeStr = end;
    Q_EMIT updated();
}

void OrderDetailMainLogic::updateStarAndEndTime(const QString &start, const QString &end)
{
    setStarAndEndTime(start, end);
    load(true, true);
}

void OrderDetailMainLogic::setSourceAndPaymentName(const QStringList &paymentNames, const QStringList &sourceIds)
{
    _paymentNames = paymentNames;
    _orderSourceIds = sourceIds;
    Q_EMIT updated();
    load(true);
}

void OrderDetailMainLogic::showSelectDateDialog()
{
    OrderDetailDialogs::SelectDateInputs inputs;
    inputs.dateType = queryTimeType == OrderQueryTimeTypes::businessDate ? int(DateType::yymmdd) : int(DateType::yymmddhhmmss);
    DialogUtils::open(OrderDetailDialogs::selectDate, std::move(inputs));
}

void OrderDetailMainLogic::showScreenDialog()
{
    NoDialogInputs inputs;
    DialogUtils::open(OrderDetailDialogs::orderScreen, std::move(inputs));
}

void OrderDetailMainLogic::setEatType(const QStringList &list)
{
    for (const QStringList *known :
         {&OrderEatTypes::tangShiDingDanList, &OrderEatTypes::waiMaiDingDanList, &OrderEatTypes::ziQuDingDanList})
        if (&list == known)
            eatType = known;
    Q_EMIT updated();
}

QList<SelectedItemInfo> OrderDetailMainLogic::orderSourceList() const
{
    QList<SelectedItemInfo> out;
    if (!isDineInTab())
        return out;
    for (const OrderSourceType type : {OrderSourceType::all, OrderSourceType::cashier, OrderSourceType::cashierMini,
                                       OrderSourceType::dinnerScan, OrderSourceType::zzOrder})
        out << choice(QString(OrderSourceTypes::value(type)), Messages::text(OrderSourceTypes::translationKey(type)));
    return out;
}

OrderStateInfo OrderDetailMainLogic::getOrderState(const std::optional<QString> &status)
{
    const OrderStatusLook look = OrderStatusCodes::lookOf(status);
    OrderStateInfo info;
    switch (look) {
    case OrderStatusLook::missing:
        info.backgroundColor = Theme::surfaceDim();
        info.textColor = Theme::textPrimary();
        break;
    case OrderStatusLook::unpaid:
        info.backgroundColor = Theme::negativeTintFaint();
        info.textColor = Theme::negativeWarm();
        break;
    case OrderStatusLook::cancelled:
        info.backgroundColor = Theme::surfaceFaint();
        info.textColor = Theme::disabledSlate();
        break;
    case OrderStatusLook::paid:
        info.backgroundColor = Theme::positiveTintFaint();
        info.textColor = Theme::positive();
        break;
    case OrderStatusLook::refunded:
        info.backgroundColor = Theme::warningTintFaint();
        info.textColor = Theme::warning();
        break;
    case OrderStatusLook::delivered:
    case OrderStatusLook::completed:
        info.backgroundColor = Theme::textPrimary();
        info.textColor = Theme::surfaceDim();
        break;
    case OrderStatusLook::other:
        info.backgroundColor = Theme::borderSeparator();
        info.textColor = Theme::textGrey47();
        break;
    }
    info.label = Messages::text(OrderStatusCodes::labelKey(look));
    info.stampIcon = OrderStatusCodes::stampIcon(look);
    return info;
}

QVariantMap OrderDetailMainLogic::orderStateOf(const QVariant &status) const
{
    const OrderStateInfo info =
        getOrderState(status.isNull() || !status.isValid() ? std::nullopt : std::optional<QString>(status.toString()));
    return {{QStringLiteral("backgroundColor"), info.backgroundColor},
            {QStringLiteral("textColor"), info.textColor},
            {QStringLiteral("label"), info.label},
            {QStringLiteral("stampIcon"), info.stampIcon}};
}

QString OrderDetailMainLogic::shortTime(const std::optional<QString> &time)
{
    if (!time || time->size() < 16)
        return QStringLiteral("-");
    return time->mid(5, 11).replace(QLatin1Char('-'), QLatin1Char('/'));
}

QVariantMap OrderDetailMainLogic::rowAt(int index) const
{
    if (index < 0 || index >= _orderList.size())
        return {};
    const DetailMainEntity &row = _orderList.at(index);
    const auto orDashes = [](const std::optional<QString> &text) {
        return text && !text->isEmpty() ? *text : QStringLiteral("--");
    };
    return {{QStringLiteral("goodOrderNo"), textOrNull(row.goodOrderNo)},
            {QStringLiteral("shortCode"), textOrNull(row.shortCode)},
            {QStringLiteral("dishCode"), textOrNull(row.dishCode)},
            {QStringLiteral("orderTime"), textOrNull(row.orderTime)},
            {QStringLiteral("orderAmount"), textOrNull(row.orderAmount)},
            {QStringLiteral("status"), textOrNull(row.status)},
            {QStringLiteral("phoneNum"), textOrNull(row.phoneNum)},
            {QStringLiteral("selected"), row.goodOrderNo.value_or(QString()) == _selectedOrderNo &&
                                             !_selectedOrderNo.isEmpty()},
            // What the table and the cards show.
            {QStringLiteral("shortCodeText"), orDashes(row.shortCode)},
            {QStringLiteral("dishCodeText"), orDashes(row.dishCode)},
            {QStringLiteral("timeText"), shortTime(row.orderTime)},
            {QStringLiteral("orderAmountText"), IntFormating::serverFenMoney(row.orderAmount)},
            {QStringLiteral("discountAmountText"), IntFormating::serverFenMoney(row.discountAmount)},
            {QStringLiteral("refundAmtText"), IntFormating::serverFenMoney(row.refundAmt)},
            {QStringLiteral("orderIncomeText"), IntFormating::serverFenMoney(row.orderIncome)},
            {QStringLiteral("phoneText"), row.phoneNum.value_or(QStringLiteral("-"))},
            {QStringLiteral("sourceText"),
             OrderDetailCodes::getOrderDetailSourceType(row.showOrderSource ? row.showOrderSource : row.source)},
            {QStringLiteral("reversed"), row.reverseOrderFlag == Flag::yes}};
}

void OrderDetailMainLogic::selectRow(int index)
{
    if (index < 0 || index >= _orderList.size())
        return;
    _select(&_orderList.at(index));
    _loadDetail();
    _signalDetailUpdate();
    Q_EMIT updated();
}

qint64 OrderDetailMainLogic::orderNum() const
{
    return _summary && _summary->orderNum ? *_summary->orderNum : -1;
}

QVariantList OrderDetailMainLogic::totals() const
{
    const OrderDetailMainEntity::Detail summary = _summary.value_or(OrderDetailMainEntity::Detail{});
    const QString symbol = CurrencySymbol::instance().symbol();
    // A figure that is no amount shows "--" alone, without the currency symbol.
    const auto money = [&](const std::optional<QString> &yuan) {
        return IntFormating::withSymbol(symbol, IntFormating::serverYuanMoney(yuan));
    };
    const auto entry = [](const char *key, bool colon, const QString &value) {
        const QString label = Messages::text(key);
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), colon ? label + QLatin1Char(':') : label},
                           {QStringLiteral("value"), value}};
    };
    return {entry("totalOrderAmount", false, money(summary.orderAmount)),
            entry("totalDiscountAmount", true, money(summary.discountAmt)),
            entry("totalRefundAmount", true, money(summary.refundAmt)),
            entry("totalAmountOfIncome", true, money(summary.totalAmt)),
            entry("form_orderNum", true, QString::number(summary.orderNum.value_or(0))),
            entry("customerUnitPrice", true, money(summary.averagePrice))};
}

QVariantMap OrderDetailMainLogic::selectedRow() const
{
    for (int i = 0; i < _orderList.size(); ++i)
        if (!_selectedOrderNo.isEmpty() && _orderList.at(i).goodOrderNo.value_or(QString()) == _selectedOrderNo)
            return rowAt(i);
    return {};
}

int OrderDetailMainLogic::tabCount() { return AppEdition::isOMBRIX ? 4 : 3; }

QUrl OrderDetailMainLogic::platformTabUrl() { return Routers::viewUrl(QStringLiteral("TakeAwayDetailMain")); }

void OrderDetailMainLogic::selectTab(int index)
{
    const QStringList *lists[] = {&OrderEatTypes::tangShiDingDanList, &OrderEatTypes::waiMaiDingDanList,
                                  &OrderEatTypes::ziQuDingDanList};
    if (index < 0 || index >= int(std::size(lists)))
        return;
    setEatType(*lists[index]);
    resetCondition();
}

void OrderDetailMainLogic::resetCondition()
{
    const QString today = CommonUtils::getDayStrByStep(0);
    _starTimeStr = today + QStringLiteral(" 00:00:00");
    _endTimeStr = today + QStringLiteral(" 23:59:59");
    orderStatus.clear();
    _orderSourceIds.clear();
    _paymentNames.clear();
    // Each menu shows its title again (a menu not shown now has nothing to reset).
    _statusController->reset();
    _timeController->reset();
    queryType.reset();
    queryTimeType = QString(OrderQueryTimeTypes::orderTime);
    changeOrderState(0, false);
    resetOrderSource();
    resetOrderState();
    resetPaymentName();
    // Emptied through their setters: a text that was there reloads once more after its quiet time.
    if (!_shortCode.isEmpty())
        setShortCode(QString());
    if (!_phone.isEmpty())
        setPhone(QString());
    load(true);
    Q_EMIT updated();
}

void OrderDetailMainLogic::changeQueryType(int index)
{
    if (index <= 0)
        queryType.reset();
    else
        queryType = QString::number(index);
    Q_EMIT updated();
}

void OrderDetailMainLogic::changequeryTimeType(int code)
{
    queryTimeType = QString::number(code);
    Q_EMIT updated();
}

int OrderDetailMainLogic::timeTypeCodeAt(int index) const
{
    // Dine-in: order time, checkout time, business date; the other tabs: order time, business date.
    const QLatin1StringView dineIn[] = {OrderQueryTimeTypes::orderTime, OrderQueryTimeTypes::checkoutTime,
                                        OrderQueryTimeTypes::businessDate};
    const QLatin1StringView others[] = {OrderQueryTimeTypes::orderTime, OrderQueryTimeTypes::businessDate};
    const bool dine = isDineInTab();
    const int size = dine ? int(std::size(dineIn)) : int(std::size(others));
    const int at = index < 0 || index >= size ? 0 : index;
    return QString(dine ? dineIn[at] : others[at]).toInt();
}

bool OrderDetailMainLogic::cardLayout() const { return _orderShowType == OrderShowTypes::cards; }

void OrderDetailMainLogic::changeShowType()
{
    _orderShowType = QString(_orderShowType == OrderShowTypes::table ? OrderShowTypes::cards : OrderShowTypes::table);
    SpManager::putString(QStringLiteral("orderShowType"), _orderShowType);
    Q_EMIT updated();
}

void OrderDetailMainLogic::changeOrderState(int index, bool refresh)
{
    _orderStateIndex = index;
    if (index >= 0 && index < OrderStatusTabs::count)
        orderStatus = OrderStatusTabs::codes(index);
    Q_EMIT updated();
    if (refresh)
        load(true);
}

void OrderDetailMainLogic::resetOrderSource()
{
    // The source choices are made afresh for every request, unmarked.
    Q_EMIT updated();
}

void OrderDetailMainLogic::resetOrderState()
{
    for (SelectedItemInfo &item : orderStateItems)
        item.selected = false;
    Q_EMIT updated();
}

void OrderDetailMainLogic::resetPaymentName()
{
    for (SelectedItemInfo &item : paymentItems)
        item.selected = false;
    Q_EMIT updated();
}

QString OrderDetailMainLogic::getHintText(const std::optional<QString> &queryType)
{
    if (!queryType)
        return Messages::text("phoneOrderPickupBrand");
    static const std::pair<QLatin1StringView, const char *> hints[] = {
        {QLatin1StringView("1"), "inputPickupNumber"},
        {QLatin1StringView("2"), "daYinJiLu_enterOrderNumberHint"},
        {QLatin1StringView("3"), "inputTableCode"},
        {QLatin1StringView("4"), "inputBrandCode"},
    };
    for (const auto &[code, key] : hints)
        if (*queryType == code)
            return Messages::text(key);
    return QString();
}

QString OrderDetailMainLogic::getOrderTime() const
{
    const bool datesOnly = queryTimeType == OrderQueryTimeTypes::businessDate;
    const auto shown = [datesOnly](const QString &time) {
        const QString minutes = QString(time).replace(QLatin1Char('-'), QLatin1Char('/')).left(16);
        return datesOnly ? minutes.left(10) : minutes.mid(5, 11);
    };
    return shown(_starTimeStr) + QStringLiteral("~") + shown(_endTimeStr);
}

QString OrderDetailMainLogic::shopLogo() { return UserInfoManager::instance().getShopLogo(); }

bool OrderDetailMainLogic::overseas() { return ShopManager::instance().isNotBeiJinZoneTime; }

QStringList OrderDetailMainLogic::orderStateNames()
{
    QStringList out;
    for (int i = 0; i < OrderStatusTabs::count; ++i)
        out << Messages::text(OrderStatusTabs::labelKey(i));
    return out;
}

void OrderDetailMainLogic::exportWithPermission() { exportWithPermissionTask(); }

QCoro::Task<> OrderDetailMainLogic::exportWithPermissionTask()
{
    QPointer<OrderDetailMainLogic> self(this);
    const QString title = Messages::text("account_authorization_orderOrderExport");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderOrderExport);
    if (!granted || !self)
        co_return;
    co_await exportListCashierOrder();
}

QString OrderDetailMainLogic::exportFileName() const
{
    const char *titleKey = eatType == &OrderEatTypes::waiMaiDingDanList  ? "takeoutOrder"
                           : eatType == &OrderEatTypes::ziQuDingDanList ? "pickUpOrder"
                                                                        : "tangShiDingDan";
    const QString stamp = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).remove(QRegularExpression(QStringLiteral("[: -]")));
    QString name = Messages::text(titleKey) + stamp + QStringLiteral(".xls");
    // A translation must not be able to lead the path elsewhere.
    QString safe;
    for (const QChar c : name)
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            safe += c;
    return safe;
}

QCoro::Task<> OrderDetailMainLogic::exportListCashierOrder()
{
    const qint64 gap = CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr);
    if (gap < 0) {
        AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
        co_return;
    }
    if (gap > maxExportRangeMs) {
        AppToast::showToastCenter(Messages::text("dateRangeCannotExceed31DaysToast"));
        co_return;
    }
    // One export at a time: a second tap while the dialog or the transfer runs starts nothing.
    if (_exporting)
        co_return;
    _exporting = true;
    QPointer<OrderDetailMainLogic> self(this);
    const QString dialogTitle = Messages::text("pleaseSelectTheDirectoryToStoreTheFile");
    const QString proposed = exportFileName();
    const QStringList filters{QStringLiteral("xls")};
    const std::optional<QString> path = co_await FileDialogService::save(dialogTitle, proposed, filters);
    if (!self)
        co_return;
    if (!path || !SpreadsheetExport::prepareFolder(*path, QStringLiteral("order"))) {
        _exporting = false;
        co_return;
    }
    RepositoryHooks &hooks = RepositoryHooks::instance();
    const std::optional<LoginResponseEntity> login = hooks.loginResponse ? hooks.loginResponse() : std::nullopt;
    const auto list = [](const QStringList &texts) {
        entity::Json out = entity::Json::array();
        for (const QString &text : texts)
            out.push_back(text.toStdString());
        return out;
    };
    entity::Json body = entity::Json::object();
    body["shopId"] = login && login->shopId ? entity::Json(login->shopId->toStdString()) : entity::Json(nullptr);
    body["beginTime"] = _starTimeStr.toStdString();
    body["endTime"] = _endTimeStr.toStdString();
    body["shortCode"] = _shortCode.trimmed().toStdString();
    body["orderStatus"] = list(orderStatus);
    body["orderSource"] = nullptr;
    body["showOrderSourceList"] = isDineInTab() ? list(_orderSourceIds) : entity::Json(nullptr);
    body["eatType"] = list(*eatType);
    body["paymentList"] = list(_paymentNames);
    body["isCashier"] = "1";
    body["queryType"] = queryType ? entity::Json(queryType->toStdString()) : entity::Json(nullptr);
    body["queryTimeType"] = queryTimeType.toStdString();
    CancelTokenPtr token = makeCancelToken();
    ServerArea::Progress progress = SpreadsheetExport::progressToasts(token);
    const QString exportPath = QStringLiteral("shop/tessaryBusi/v1/exportListCashierOrder");
    const QString filePath = *path;
    const std::optional<NetReply> reply =
        co_await DownloadApi::instance().exportExcelUrl(exportPath, filePath, token, body, progress);
    SpreadsheetExport::keep(reply, filePath, QStringLiteral("order"));
    if (self)
        _exporting = false;
}

void OrderDetailMainLogic::onClose()
{
    serviceTypeItems.clear();
    orderStateItems.clear();
    paymentItems.clear();
    delete _shortCodeQuiet;
    _shortCodeQuiet = nullptr;
    delete _phoneQuiet;
    _phoneQuiet = nullptr;
}

QString OrderDetailMainLogic::stampPath(const QVariant &status) const
{
    const QString icon = getOrderState(status.isNull() ? std::nullopt : std::optional<QString>(status.toString())).stampIcon;
    return icon.isEmpty() ? QString() : ImageUtils::getIntlImgPath(icon);
}

#include "moc_order_detail_main_logic.cpp"
