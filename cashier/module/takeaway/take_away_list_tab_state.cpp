/*
 * Turns the orders held by the takeaway list controller into card maps for one tab, and runs that
 * tab's timer. The functions in TakeAwayCardText work out texts and picture names from an order,
 * the status filter and a given time, and keep no state. The controller's updated signal, a
 * countdown tick and a tab change all lead to _rebuild(), which makes the whole card list afresh.
 * The history filters go the other way: they write to the controller and ask it to load, and the
 * cards follow through updated. start() picks the timer from the tab index, so the index has to be
 * set first.
 */
#include "module/takeaway/take_away_list_tab_state.h"

#include "intl/messages.h"
#include "module/takeaway/take_away_list_logic.h"
#include "pub/entity/codes/delivery_platform.h"
#include "pub/entity/codes/takeaway_order_status.h"
#include "pub/entity/takeaway/take_away_detail_list.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/select_date_result.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

namespace {

using namespace TakeawayOrderStatus;

QString orDash(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("--");
}

// An absent field compares as empty text, so a missing status matches no non-empty code and falls
// through to the caller's default.
bool is(const std::optional<QString> &field, QLatin1StringView code) { return field.value_or(QString()) == code; }

} // namespace

namespace TakeAwayCardText {

QString shorten(const QString &time)
{
    // "2024-05-01 12:30:45" has 19 characters: mid(5, 11) skips "2024-" and leaves out ":45",
    // giving "05-01 12:30". The "--" of an absent time is short enough to pass unchanged.
    if (time.size() <= 18)
        return time;
    return time.mid(5, time.size() - 8);
}

QString elapsed(qint64 minutes)
{
    // 75 minutes reads as 1 hour 15 minutes, and 120 as 2 hours 0 minutes: the minutes part is
    // kept even when it is zero.
    if (minutes < 60)
        return QString::number(minutes) + Messages::text("takeaway_minutes_unit");
    return QString::number(minutes / 60) + Messages::text("takeaway_hours_unit") + QString::number(minutes % 60)
        + Messages::text("takeaway_minutes_unit");
}

QString countdown(qint64 remainingSeconds)
{
    // Clamping first keeps the division and remainder below from producing negative parts once the
    // time is over.
    const qint64 left = std::max<qint64>(0, remainingSeconds);
    const qint64 minutes = left / 60;
    const QString seconds = QStringLiteral("%1").arg(left % 60, 2, 10, QLatin1Char('0'));
    if (minutes < 1)
        return QStringLiteral("00:") + seconds;
    // 247 seconds give 4 minutes and a padded "07", so "04:07". The leading zero is fixed, so the
    // minutes have two digits only below 600 seconds; the 300 second accept time fits.
    return QStringLiteral("0") + QString::number(minutes) + QLatin1Char(':') + seconds;
}

qint64 secondsSince(const std::optional<QString> &orderTime, const QDateTime &now)
{
    const QString nowText = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // An absent or unreadable order time counts from the epoch.
    const QString placed = orderTime && CommonUtils::parseDateTime(*orderTime) ? *orderTime : QString();
    // The gap is in milliseconds. The current time was written without its fraction, so both ends
    // are whole seconds.
    return CommonUtils::twoDateStrGap(nowText, placed) / 1000;
}

QString stateIcon(const TakeAwayInfo &order, const QString &statusFilter)
{
    // The refund filter wins over the order's own status: on that tab a row is pictured by its
    // refund state even when its status is something else. An unknown refund state gets the same
    // picture as an unknown status.
    if (statusFilter == refund || is(order.status, refund)) {
        if (is(order.refundStatus, TakeawayRefundStatus::waiting))
            return QStringLiteral("daichuli_status_icon.png");
        if (is(order.refundStatus, TakeawayRefundStatus::refunded))
            return QStringLiteral("order_refunded_label_icon.png");
        if (is(order.refundStatus, TakeawayRefundStatus::refused))
            return QStringLiteral("yijujue_status_icon.png");
        return QStringLiteral("daijiedan_status_icon.png");
    }
    // Both kitchen stages share one picture here, while the detail pane's stampIcon() tells them
    // apart.
    if (is(order.status, toBeServed) || is(order.status, served))
        return QStringLiteral("daichucan_status_icon.png");
    if (is(order.status, toDeliver))
        return QStringLiteral("daipeisong_status_icon.png");
    if (is(order.status, delivering))
        return QStringLiteral("peisongzhong_status_icon.png");
    if (is(order.status, delivered) || is(order.status, finished))
        return QStringLiteral("yiwancheng_status_icon.png");
    if (is(order.status, cancelled))
        return QStringLiteral("order_cancelled_label_icon.png");
    return QStringLiteral("daijiedan_status_icon.png");
}

QString platformIcon(const std::optional<QString> &deliveryType)
{
    if (is(deliveryType, DeliveryPlatform::meituan))
        return QStringLiteral("assets/images/meituan_pic.png");
    if (is(deliveryType, DeliveryPlatform::taobao))
        return QStringLiteral("assets/images/pay_type_taobao_icon.png");
    if (is(deliveryType, DeliveryPlatform::douyin))
        return QStringLiteral("assets/images/pay_type_tiktok_icon.png");
    // Also reached for an absent or unknown platform code; platformNameKey() falls back the same
    // way, so picture and name agree.
    return QStringLiteral("assets/images/jd_waimai.png");
}

// Returns a translation key, not a text: callers pass it through Messages::text(). The title of
// the detail pane uses it too.
QString platformNameKey(const std::optional<QString> &deliveryType)
{
    if (is(deliveryType, DeliveryPlatform::meituan))
        return QStringLiteral("hc_meituan_takeout");
    if (is(deliveryType, DeliveryPlatform::taobao))
        return QStringLiteral("hc_taobao_fla_chase");
    if (is(deliveryType, DeliveryPlatform::douyin))
        return QStringLiteral("hc_douyin_takeout");
    return QStringLiteral("hc_jd_takeout");
}

QString timeLine(const TakeAwayInfo &order, const QString &statusFilter, bool historyTab, const QDateTime &now)
{
    const bool refunded = is(order.status, refund) && is(order.refundStatus, TakeawayRefundStatus::refunded);
    // Tested before the stage branches, so a closed order, or one listed under the history tab or
    // the "all" filter, shows when it finished and never a running elapsed time.
    if (refunded || statusFilter == all || is(order.status, cancelled) || historyTab)
        return Messages::text("takeaway_finish_time_label") + orDash(order.finishTime);
    // orDash() comes before shorten(), so an absent time stays "--" instead of becoming an empty
    // gap in the line.
    const QString delivery = shorten(orDash(order.deliveryTime));
    const QString placed = shorten(orDash(order.orderTime));
    const QString prepare = order.prepareTime.value_or(QString());
    const QString ordered = Messages::text("label_value").arg(Messages::text("orderTime"), placed);
    if (is(order.status, toBeServed) || is(order.status, toDeliver) || is(order.status, delivering)) {
        // Whole minutes, rounded down: an order placed 119 seconds ago reads as 1 minute.
        const QString since = Messages::text("takeaway_ordered_since") + elapsed(secondsSince(order.orderTime, now) / 60);
        if (is(order.status, toBeServed) && !prepare.isEmpty())
            return delivery + Messages::text("takeaway_prepare_before") + prepare
                + Messages::text("takeaway_prepare_after") + QLatin1Char(' ') + since;
        return delivery + QStringLiteral("  ") + since;
    }
    // Only these two stages name the preparation time together with the order time; without a
    // preparation time they use the plain line below.
    if ((is(order.status, pending) || is(order.status, served)) && !prepare.isEmpty())
        return delivery + Messages::text("takeaway_prepare_before") + prepare + QLatin1Char(' ') + ordered;
    return delivery + QStringLiteral("  ") + ordered;
}

} // namespace TakeAwayCardText

TakeAwayListTabState::TakeAwayListTabState(QObject *parent)
    : QObject(parent)
{
    // _list() registers a controller if there is none, so building a tab state can bring the
    // controller into being.
    if (TakeAwayListLogic *list = _list())
        _listConnection = connect(list, &TakeAwayListLogic::updated, this, &TakeAwayListTabState::_rebuild);
    _rebuild();
}

TakeAwayListTabState::~TakeAwayListTabState() { stop(); }

TakeAwayListLogic *TakeAwayListTabState::_list() const { return TakeAwayListLogic::to(); }

void TakeAwayListTabState::setTabIndex(int index)
{
    if (index == _tabIndex)
        return;
    _tabIndex = index;
    // The texts belong to the rows of the previous tab. With them gone, _rebuild() works out each
    // countdown itself until the next tick.
    _countdownRows.clear();
    Q_EMIT tabIndexChanged();
    _rebuild();
}

void TakeAwayListTabState::start()
{
    // Without this a second call would overwrite the pointers and leave the earlier timer running
    // as a child of this object, ticking twice.
    stop();
    // The kind is fixed here: a later index change does not swap a running timer, so start() has
    // to be called again for the new tab.
    if (_tabIndex == 0) {
        _countdown = new AppTimer(this);
        _countdown->setInterval(countdownMs);
        connect(_countdown, &AppTimer::timeout, this, &TakeAwayListTabState::tick);
        _countdown->start();
    } else if (_tabIndex >= 1 && _tabIndex <= 4) {
        _reload = new AppTimer(this);
        _reload->setInterval(reloadMs);
        connect(_reload, &AppTimer::timeout, this, [this] {
            if (TakeAwayListLogic *list = _list())
                list->load(true);
        });
        _reload->start();
    }
}

void TakeAwayListTabState::stop()
{
    // Deleting null does nothing, so stopping twice or before any start is harmless. The pointers
    // are cleared because timerRunning() and the next stop() read them.
    delete _countdown;
    _countdown = nullptr;
    delete _reload;
    _reload = nullptr;
}

bool TakeAwayListTabState::timerRunning() const
{
    return (_countdown && _countdown->isActive()) || (_reload && _reload->isActive());
}

void TakeAwayListTabState::tick()
{
    TakeAwayListLogic *list = _list();
    if (!list)
        return;
    const QDateTime now = AppClock::now();
    // Whole seconds, as the order times are written.
    const qint64 nowMs = now.toMSecsSinceEpoch() - now.time().msec();
    QList<QPair<QString, QString>> rows;
    bool reload = false;
    for (const TakeAwayInfo &order : list->orderList()) {
        const QString id = order.busiOrderId.value_or(QString());
        // An order placed at 12:00:00 has 300 - 70 = 230 seconds left at 12:01:10, shown as
        // "03:50". An unreadable time counts as 0 milliseconds, so such an order is over its time
        // at the first tick.
        const qint64 remaining = acceptSeconds - (nowMs - _placedMsOf(order.orderTime)) / 1000;
        rows.append({id, TakeAwayCardText::countdown(remaining)});
        // A late tick may jump past zero: an order over its time reloads once, whenever seen.
        if (remaining <= 0 && !_expired.contains(id)) {
            _expired.insert(id);
            if (list->selectedOrderId() == id)
                list->clearSelection();
            // Only noted here: load() may replace the very rows this loop is walking. One load
            // also serves several orders that run out in the same second.
            reload = true;
        }
    }
    // Stored before the load and the rebuild, since _rebuild() takes its countdown texts from
    // here.
    _countdownRows = rows;
    if (reload)
        list->load(true);
    _rebuild();
}

qint64 TakeAwayListTabState::_placedMsOf(const std::optional<QString> &orderTime)
{
    const QString text = orderTime.value_or(QString());
    // The key is the time's text, so orders placed in the same second share an entry. Unreadable
    // texts are kept too, as 0, and are not parsed again every second.
    if (const auto known = _placedMs.constFind(text); known != _placedMs.cend())
        return *known;
    // Only the list's own times are kept: a page holds a few hundred at most.
    if (_placedMs.size() > 2000)
        _placedMs.clear();
    const std::optional<QDateTime> placed = CommonUtils::parseDateTime(text);
    const qint64 ms = placed ? placed->toMSecsSinceEpoch() : 0;
    _placedMs.insert(text, ms);
    return ms;
}

// The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on without
// its task object.
void TakeAwayListTabState::pickRange() { pickRangeTask(); }

void TakeAwayListTabState::chooseStatus(int index)
{
    // The positions must match the entries of the drop-down. An index outside the table changes
    // nothing and loads nothing.
    static const QLatin1StringView codes[] = {TakeawayOrderStatus::all, TakeawayOrderStatus::finished,
                                              TakeawayOrderStatus::cancelled};
    if (TakeAwayListLogic *list = _list(); list && index >= 0 && index < int(std::size(codes))) {
        list->setStatus(QString(codes[index]));
        search();
    }
}

void TakeAwayListTabState::choosePlatform(int index)
{
    // Index 0 is the entry for all platforms; as above, the order is that of the drop-down.
    static const QLatin1StringView codes[] = {QLatin1StringView(""), DeliveryPlatform::meituan,
                                              DeliveryPlatform::taobao, DeliveryPlatform::jd};
    if (TakeAwayListLogic *list = _list(); list && index >= 0 && index < int(std::size(codes))) {
        list->setPlatformType(QString(codes[index]));
        search();
    }
}

void TakeAwayListTabState::search()
{
    if (TakeAwayListLogic *list = _list()) {
        list->clearSelection();
        list->load(true);
    }
}

QCoro::Task<> TakeAwayListTabState::pickRangeTask()
{
    // The controller may be destroyed while the picker is open, so it is held weakly and tested
    // again after the wait. Nothing after the wait touches this object, which may be gone by then
    // as well.
    QPointer<TakeAwayListLogic> list(_list());
    if (!list)
        co_return;
    const int dayIndex = list->dayIndex();
    const QString end = list->endTimeStr();
    const QString start = list->starTimeStr();
    // The end goes before the start in this call; both are strings, so a swap would compile.
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(dayIndex, end, start);
    if (!list || !picked)
        co_return;
    const SelectDateResult result = *picked;
    // The start has to be stored first, because updateEndTime() loads page one with the range as
    // it then stands.
    list->setStarTimeStr(result.starTimeStr);
    list->updateEndTime(result.endTimeStr);
    list->setDayIndex(result.dayIndex);
}

void TakeAwayListTabState::_rebuild()
{
    QVariantList cards;
    TakeAwayListLogic *list = _list();
    if (list) {
        const QDateTime now = AppClock::now();
        const QString filter = list->status();
        const QString selected = list->selectedOrderId();
        const bool history = _tabIndex == historyTab;
        const QList<TakeAwayInfo> &orders = list->orderList();
        cards.reserve(orders.size());
        for (qsizetype i = 0; i < orders.size(); ++i) {
            const TakeAwayInfo &order = orders[i];
            const QString id = order.busiOrderId.value_or(QString());
            QString countdown;
            // Row and id must both match: after a reload the same position can hold another order,
            // whose countdown must not be taken from the old one.
            if (i < _countdownRows.size() && _countdownRows[i].first == id) {
                countdown = _countdownRows[i].second;
            } else {
                // Before the first tick: the whole-minute form.
                const qint64 minutes = TakeAwayCardText::secondsSince(order.orderTime, now) / 60;
                // An order 130 seconds old counts as 2 minutes and shows "03:00"; the next tick
                // corrects it to the exact seconds.
                countdown = TakeAwayCardText::countdown(acceptSeconds - 60 * minutes);
            }
            QVariantMap card;
            card.insert(QStringLiteral("busiOrderId"), id);
            card.insert(QStringLiteral("platformIcon"), TakeAwayCardText::platformIcon(order.deliveryType));
            card.insert(QStringLiteral("platformName"), Messages::text(TakeAwayCardText::platformNameKey(order.deliveryType)));
            card.insert(QStringLiteral("daySeq"), QStringLiteral("#") + order.daySeq.value_or(QString()));
            card.insert(QStringLiteral("timeLine"), TakeAwayCardText::timeLine(order, filter, history, now));
            card.insert(QStringLiteral("pending"), is(order.status, TakeawayOrderStatus::pending));
            card.insert(QStringLiteral("countdown"), countdown);
            card.insert(QStringLiteral("customer"), orDash(order.userName) + QStringLiteral("  ") + orDash(order.userPhone));
            card.insert(QStringLiteral("stateIcon"), TakeAwayCardText::stateIcon(order, filter));
            card.insert(QStringLiteral("amount"), orDash(order.realAmt));
            // The emptiness test keeps an order without an id from being marked when the selected
            // id is empty too.
            card.insert(QStringLiteral("selected"), !selected.isEmpty() && selected == id);
            cards.append(card);
        }
    }
    _cards = cards;
    // Sent even when the cards are equal to the previous ones; without a controller the list is
    // empty.
    Q_EMIT cardsChanged();
}

#include "moc_take_away_list_tab_state.cpp"
