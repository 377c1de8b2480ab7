#include "module/takeaway/take_away_list_logic.h"

#include "module/takeaway/take_away_detail_logic.h"
#include "module/voice_play/voice_play_handle.h"

#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/delivery_api.h"
#include "pub/constants/app_edition.h"
#include "pub/entity/codes/takeaway_order_status.h"
#include "pub/entity/codes/takeaway_push_code.h"
#include "pub/entity/order/sum_delivery_status.h"
#include "pub/log/log_work.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"
#include "pub/widget/selected_menu_controller.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>

#include <exception>
#include <stdexcept>

namespace {

QStringList listNames(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *key : keys)
        out << Messages::text(key);
    return out;
}

void voiceLog(const QString &text) { LogWork::writeLog(text, LogErrorType::voicePlay); }

// The registered detail controller, without registering one.
TakeAwayDetailLogic *registeredDetail()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(TakeAwayDetailLogic::typeName);
    if (!registry.contains(type))
        return nullptr;
    return qobject_cast<TakeAwayDetailLogic *>(registry.find(type));
}

} // namespace

TakeAwayListLogic::TakeAwayListLogic(QObject *parent)
    : QObject(parent)
    , _refreshControl(new JRefresherControlHelp(this))
{
    _refreshControl->setPageSize(pageSize);
    _statusNames = listNames({"hc_all_bu_class_text", "hc_already_fi_ccess", "hc_already_charge_xiao"});
    _platformNames = listNames({"hc_all_bu_platform", "hc_meituan", "hc_taobao_fla_chase", "hc_jing_dong"});
}

TakeAwayListLogic::~TakeAwayListLogic() { onClose(); }

void TakeAwayListLogic::registerType()
{
    ControllerRegistry::registerOnce<TakeAwayListLogic, ControllerRegistry::Start::withOnInit>();
}

TakeAwayListLogic *TakeAwayListLogic::to() { return findPageController<TakeAwayListLogic>(); }

void TakeAwayListLogic::onInit()
{
    _starTimeStr.clear();
    _endTimeStr.clear();
    _orderList.clear();
    _searchText.clear();
    if (!_statusController)
        _statusController = new SelectedMenuController(this);
    _select(nullptr);
}

void TakeAwayListLogic::onClose()
{
    // The paging control and the menu controller are children and go with this object.
}

QString TakeAwayListLogic::selectedOrderId() const
{
    return _selectedOrder ? _selectedOrder->busiOrderId.value_or(QString()) : QString();
}

void TakeAwayListLogic::setStatus(const QString &status)
{
    if (status == _status)
        return;
    _status = status;
    Q_EMIT updated();
}

void TakeAwayListLogic::setStarTimeStr(const QString &start)
{
    _starTimeStr = start;
    Q_EMIT updated();
}

void TakeAwayListLogic::setSearchText(const QString &text)
{
    if (text == _searchText)
        return;
    _searchText = text;
    Q_EMIT updated();
}

void TakeAwayListLogic::setPlatformType(const QString &type)
{
    _platformType = type;
    Q_EMIT updated();
}

void TakeAwayListLogic::setDayIndex(int index)
{
    _dayIndex = index;
    Q_EMIT updated();
}

bool TakeAwayListLogic::dataValidity()
{
    if (CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr) >= 0)
        return true;
    AppToast::showToastCenter(Messages::text("endTimeCannotBeEarlierThanBeginTime"));
    return false;
}

void TakeAwayListLogic::load(bool isRefresh, bool showLoading) { fetchApi(isRefresh, showLoading); }

QCoro::Task<> TakeAwayListLogic::fetchApi(bool isRefresh, bool showLoading)
{
    if (!dataValidity())
        co_return;
    fetchSumDeliveryStatus();
    QPointer<TakeAwayListLogic> self(this);
    QPointer<JRefresherControlHelp> help(_refreshControl);
    const quint64 generation = ++_generation;
    if (isRefresh)
        _latestRefresh = generation;
    co_await help->requestData(isRefresh);
    if (!self || !help)
        co_return;
    // The range only narrows the history tab's "all states" list.
    const bool history = _status.isEmpty();
    const ServerArea::Text start = history ? ServerArea::Text(_starTimeStr) : std::nullopt;
    const ServerArea::Text end = history ? ServerArea::Text(_endTimeStr) : std::nullopt;
    const ServerArea::Text type =
        _platformType.isEmpty() ? std::nullopt : ServerArea::Text(_platformType);
    const ServerArea::Text status(_status);
    const ServerArea::Text search(_searchText);
    const qint64 limit = help->pageSize();
    const qint64 offset = help->offset();
    std::optional<TakeAwayDetailList> reply = co_await DeliveryApi::instance().listDeliveryOrder(
        end, limit, offset, search, showLoading, start, status, type);
    if (!self || !help)
        co_return;
    // A reply overtaken by a newer first page or a tab change would put back a list the user left.
    if (generation < _latestRefresh) {
        LogWork::writeLog(QStringLiteral("TakeAwayListLogic: stale reply of load %1 dropped").arg(generation),
                          LogErrorType::logic);
        help->abandonLoad();
        co_return;
    }
    if (!reply) {
        help->requestDataFail();
        co_return;
    }
    if (applyListReply(isRefresh, *reply)) {
        _askDetail();
        help->requestDataSuccess(isRefresh, PageTotal::of(reply->total));
    }
    Q_EMIT updated();
}

bool TakeAwayListLogic::applyListReply(bool isRefresh, const TakeAwayDetailList &reply)
{
    // A reply without a rows list changes nothing: rows, selection and paging stay.
    if (!reply.rows)
        return false;
    if (isRefresh)
        _orderList.clear();
    _orderList.append(*reply.rows);
    if (_orderList.isEmpty())
        _select(nullptr);
    else if (!_selectedOrder || isRefresh)
        _select(&_orderList.first());
    return true;
}

QCoro::Task<> TakeAwayListLogic::fetchSumDeliveryStatus()
{
    QPointer<TakeAwayListLogic> self(this);
    const quint64 generation = ++_countGeneration;
    const std::optional<SumDeliveryStatus> reply = co_await DeliveryApi::instance().sumDeliveryStatus();
    if (!self || !reply || generation != _countGeneration)
        co_return;
    applyCounts(*reply);
}

void TakeAwayListLogic::applyCounts(const SumDeliveryStatus &reply)
{
    _pendingCount = _toBeServedCount = _toDeliverCount = _deliveringCount = _refundCount = 0;
    if (!reply.rows)
        return;
    for (const SumDeliveryStatus::Rows &row : *reply.rows) {
        const QString code = row.status.value_or(QString());
        const int num = int(row.num.value_or(0));
        if (code == TakeawayOrderStatus::pending)
            _pendingCount = num;
        else if (code == TakeawayOrderStatus::toBeServed)
            _toBeServedCount = num;
        else if (code == TakeawayOrderStatus::toDeliver)
            _toDeliverCount = num;
        else if (code == TakeawayOrderStatus::delivering)
            _deliveringCount = num;
        else if (code == TakeawayOrderStatus::refund)
            _refundCount = num;
        else
            continue;
        Q_EMIT updated();
    }
}

void TakeAwayListLogic::resetData()
{
    _searchText.clear();
    _starTimeStr.clear();
    _endTimeStr.clear();
    _dayIndex = 0;
    // A platform chosen on the history tab would silently narrow the other tabs' lists while their
    // counts stay whole.
    _platformType.clear();
    _select(nullptr);
    // Whatever the old tab still waits for must not land on the new one.
    _latestRefresh = ++_generation;
    Q_EMIT updated();
}

QString TakeAwayListLogic::getSelectTime() const
{
    if (_starTimeStr.isEmpty())
        return QString();
    const auto shortForm = [](const QString &time) { return time.left(16).replace(u'-', u'/'); };
    return shortForm(_starTimeStr) + QLatin1Char('~') + shortForm(_endTimeStr);
}

void TakeAwayListLogic::updateEndTime(const QString &end)
{
    _endTimeStr = end;
    _select(nullptr);
    load(true);
    Q_EMIT updated();
}

QString TakeAwayListLogic::statusOfTab(int index)
{
    switch (index) {
    case 0: return QString(TakeawayOrderStatus::pending);
    case 1: return QString(TakeawayOrderStatus::toBeServed);
    case 2: return QString(TakeawayOrderStatus::toDeliver);
    case 3: return QString(TakeawayOrderStatus::delivering);
    case 4: return QString(TakeawayOrderStatus::refund);
    default: return QString(TakeawayOrderStatus::all);
    }
}

void TakeAwayListLogic::showTab(int index, bool reset, bool showLoading)
{
    if (reset)
        resetData();
    setStatus(statusOfTab(index));
    load(true, showLoading);
}

void TakeAwayListLogic::selectRow(int index)
{
    if (index < 0 || index >= _orderList.size())
        return;
    _select(&_orderList[index]);
    _askDetail();
    Q_EMIT updated();
}

void TakeAwayListLogic::clearSelection()
{
    _select(nullptr);
    Q_EMIT updated();
}

void TakeAwayListLogic::_select(const TakeAwayInfo *row)
{
    if (row)
        _selectedOrder = *row;
    else
        _selectedOrder.reset();
}

void TakeAwayListLogic::_askDetail()
{
    // The first load of a list brings the detail controller along when no page has put it yet.
    if (TakeAwayDetailLogic *detail = TakeAwayDetailLogic::to())
        detail->fetchApi();
}

void TakeAwayListLogic::receivePush(const MqttEntity &entity)
{
    if (entity.realTopic != TopicApis::takeoutTopic())
        return;
    try {
        voiceLog(QStringLiteral("已监听到外卖订单状态推送 \", content: \"") + entity.realTopic + QLatin1Char('\n')
                 + MqttEngine::maskPersonalData(entity.contentText()));
        const MqttOrderContent *order = entity.contentAs<MqttOrderContent>();
        if (!order)
            throw std::runtime_error("the push content is not an order message");
        refreshTakeaway(*order);
    } catch (const std::exception &error) {
        voiceLog(QStringLiteral("topicApis:takeoutTopic: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> TakeAwayListLogic::refreshTakeaway(MqttOrderContent content)
{
    const QString code = content.code.value_or(QString());
    const TakeawayPushCodes::Row *row = TakeawayPushCodes::find(code);
    if (!row)
        co_return;
    const bool announce = LocalRepository::instance().readOrderSourceVoicePlaySwitch();
    // A new order is announced once however often the platform repeats its push.
    const QString orderId = content.busiOrderId.value_or(QString());
    const bool repeatable = row->group == TakeawayPushCodes::Group::newOrder && !orderId.isEmpty();
    const auto play = [&] {
        if (!row->voice)
            return;
        if (repeatable && !_firstWithinWindow(code + QLatin1Char('/') + orderId)) {
            voiceLog(QStringLiteral("takeoutTopic: ") + code + QStringLiteral(", 订单 ") + orderId +
                     QStringLiteral(" 已播报过，重复推送不再播报"));
            return;
        }
        voiceLog(QString(row->logPrefix) + code + QString::fromUtf8(row->logSuffix));
        VoicePlayHandle::orderVoicePlay(*row->voice);
    };
    if (row->group == TakeawayPushCodes::Group::statusChange) {
        if (registeredDetail()) {
            if (_selectedOrder && content.busiOrderId == _selectedOrder->busiOrderId)
                clearSelection();
            load(true);
        }
        if (!AppEdition::isOMBRIX)
            co_return;
        if (!announce) {
            voiceLog(QStringLiteral("订单播报开关未开启"));
            co_return;
        }
        play();
        co_return;
    }
    if (AppEdition::isOMBRIX) {
        if (!announce)
            voiceLog(QStringLiteral("订单播报开关未开启"));
        else
            play();
    } else {
        voiceLog(QStringLiteral("takeoutTopic: ") + code + QStringLiteral(", 非符合播报的渠道，不播报"));
    }
    if (registeredDetail()) {
        clearSelection();
        if (_status == TakeawayOrderStatus::pending)
            load(true);
    }
}

bool TakeAwayListLogic::_firstWithinWindow(const QString &key)
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    for (auto it = _announcedAt.begin(); it != _announcedAt.end();)
        it = now - it.value() >= repeatedPushWindowMs ? _announcedAt.erase(it) : std::next(it);
    if (_announcedAt.contains(key))
        return false;
    _announcedAt.insert(key, now);
    return true;
}

#include "moc_take_away_list_logic.cpp"
