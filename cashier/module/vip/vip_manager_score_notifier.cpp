/*
 * Holds the filters, rows and loading flag of the member score list and loads it page by page. All
 * state sits in one value that is replaced through copyWith() and _set(), which emits changed()
 * for the views. The filter setters only store their value; the next first-page load puts it to
 * use. fetchApi() freezes the filters in _queried, so that later pages match the rows already
 * shown. A generation number lets a newer query or a reset overrule a load still under way. The
 * display helpers turn records and filters into translated text.
 */
#include "module/vip/vip_manager_score_notifier.h"

#include "intl/messages.h"
#include "module/vip/vip_rows.h"
#include "net/repository/member_api.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/date_type.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/refresher/page_total.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/key_board_utils.h"

#include <QDateTime>
#include <QPointer>

#include <array>

namespace {
// The event filter's entries in EventType order.
constexpr std::array<const char *, 11> kEventKeys{
    "vip_score_all_event_types", "vip_score_register_gift", "vip_score_charge_gift", "vip_score_consume_gift",
    "vip_score_charge_return",   "vip_score_consume_return", "vip_score_consume_cancel", "vip_score_manual",
    "vip_score_consume",         "vip_score_consume_return_cancel", "vip_score_order_reverse"};

// The query kinds in QueryType order: selector text, hint.
struct QueryKindText {
    // Both are message keys, translated at each lookup through Messages::text().
    const char *name;
    const char *hint;
};
constexpr std::array<QueryKindText, 3> kQueryKinds{{{"vip_score_phone", "vip_score_enter_phone"},
                                                     {"vip_score_name", "vip_score_enter_name"},
                                                     {"vip_score_card_no", "vip_score_enter_card_no"}}};

} // namespace

// Only the fields that are set in the changes replace the current ones. What counts is presence,
// not value: isLoading set to false or an empty searchText is applied, while an untouched field
// keeps its old value.
VipManagerScoreState VipManagerScoreState::copyWith(const Changes &changes) const
{
    VipManagerScoreState next = *this;
    if (changes.records)
        next.records = *changes.records;
    if (changes.startTime)
        next.startTime = *changes.startTime;
    if (changes.endTime)
        next.endTime = *changes.endTime;
    if (changes.queryType)
        next.queryType = *changes.queryType;
    if (changes.searchText)
        next.searchText = *changes.searchText;
    if (changes.eventType)
        next.eventType = *changes.eventType;
    if (changes.isLoading)
        next.isLoading = *changes.isLoading;
    return next;
}

// The server's codes start one below the filter positions, and "all" sends no code. Position 3,
// for example, is sent as "2"; eventTypeDisplayName() does the reverse.
std::optional<QString> eventTypeCode(EventType type)
{
    if (type == EventType::all)
        return std::nullopt;
    return QString::number(int(type) - 1);
}

QString EventTypeExtension::displayName(EventType type)
{
    // A negative value turns into a huge unsigned one, so the single comparison below covers both
    // ends of the table.
    const auto position = std::size_t(type);
    return position < kEventKeys.size() ? Messages::text(kEventKeys[position]) : QString();
}

VipManagerScoreNotifier::VipManagerScoreNotifier() : _state(initialState()), _controlHelp(new JRefresherControlHelp(this))
{
    _controlHelp->setPageSize(20);
}

VipManagerScoreNotifier &VipManagerScoreNotifier::vipManagerScoreProvider()
{
    // Created at the first call and never deleted; C++ callers and QML share this one object.
    static auto *notifier = new VipManagerScoreNotifier();
    return *notifier;
}

VipManagerScoreNotifier *VipManagerScoreNotifier::create(QQmlEngine *, QJSEngine *)
{
    VipManagerScoreNotifier *n = &vipManagerScoreProvider();
    // Without this the QML engine could take ownership of the object and delete it while C++ still
    // refers to it.
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

VipManagerScoreState VipManagerScoreNotifier::initialState()
{
    // The day is asked for at each call, so a reset uses the day of the reset and not the one on
    // which the notifier was made.
    const QString today = CommonUtils::getDayStrByStep(0);
    VipManagerScoreState state;
    state.startTime = today + QStringLiteral(" 00:00:00");
    state.endTime = today + QStringLiteral(" 23:59:59");
    return state;
}

void VipManagerScoreNotifier::_set(const VipManagerScoreState &state)
{
    _state = state;
    Q_EMIT changed();
}

// Starts the load without waiting for it, so that callers that are not coroutines can use it.
void VipManagerScoreNotifier::refresh(bool isRefresh) { VipRows::detach(fetchApi(isRefresh)); }

// Loads the first page (true) or the next one (false). The filters, the generation and the guard
// pointer are taken before the first co_await, because a setter, a reset or another load may run
// while this one is suspended.
QCoro::Task<> VipManagerScoreNotifier::fetchApi(bool isRefresh)
{
    if (_state.isLoading) {
        // A next page waits for the load under way; a query replaces it, so that the rows that
        // come are those of the filters asked for last.
        if (!isRefresh)
            co_return;
        ++_generation;
    }
    // A refresh takes the filters as they are now; a next page goes on with those of its rows.
    if (isRefresh || !_queried)
        _queried = Filters{_state.startTime, _state.endTime, _state.queryType, _state.searchText, _state.eventType};
    // A copy, since a reset or a newer query may change _queried during the awaits.
    const Filters filters = *_queried;
    QPointer<VipManagerScoreNotifier> self(this);
    // Read after the increment above, so this load carries the newest number and the one it
    // replaces no longer matches.
    const quint64 generation = _generation;
    VipManagerScoreState::Changes loading;
    loading.isLoading = true;
    _set(_state.copyWith(loading));
    co_await _controlHelp->requestData(isRefresh);
    if (!self)
        co_return;
    const std::optional<LoginResponseEntity> &login = UserInfoManager::instance().loginResponse();
    // Without a login that has both ids no request is sent; reply stays empty and the load ends in
    // the failure branch below.
    const bool ready = login && login->merchId && login->shopId;
    std::optional<NetResult<MemberScore>> reply;
    if (ready) {
        MemberScoreRequestEntity request;
        request.merchId = login->merchId;
        request.shopId = login->shopId;
        request.start = filters.startTime;
        request.end = filters.endTime;
        request.pageNum = _controlHelp->pageNum();
        request.pageSize = _controlHelp->pageSize();
        const QString text = filters.searchText;
        // An empty text sets none of the three search fields, so the request is not narrowed by
        // member. Otherwise exactly one is set, the card number being the fallback.
        if (!text.isEmpty()) {
            if (filters.queryType == QueryType::phone)
                request.tel = text;
            else if (filters.queryType == QueryType::name)
                request.memberName = text;
            else
                request.cardNo = text;
        }
        request.eventType = eventTypeCode(filters.eventType);
        reply = co_await MemberApi::instance().pageMemberScore(request);
        if (!self)
            co_return;
    }
    // A reset since this load began owns the rows and the loading flag now.
    if (generation != _generation) {
        // This load leaves _state alone: clearing the flag here would let a next page start while
        // the newer load is still running.
        _controlHelp->abandonLoad();
        co_return;
    }
    // The order matters, as each test makes the next dereference valid: a request was made, it
    // succeeded, it has a body, the body has data.
    if (!reply || !*reply || !(*reply)->has_value() || !(***reply).data) {
        _controlHelp->requestDataFail();
        // Only the loading flag changes, so the rows already on screen survive a failed load.
        VipManagerScoreState::Changes ended;
        ended.isLoading = false;
        _set(_state.copyWith(ended));
        co_return;
    }
    const MemberScoreData &data = *(***reply).data;
    // A refresh starts from an empty list, a next page from the rows shown: 20 rows plus a page of
    // 5 give 25. A page without a record list adds nothing.
    QList<MemberScoreRecord> rows = isRefresh ? QList<MemberScoreRecord>() : _state.records;
    rows.append(data.records.value_or(QList<MemberScoreRecord>()));
    VipManagerScoreState::Changes taken;
    taken.records = rows;
    taken.isLoading = false;
    _set(_state.copyWith(taken));
    _controlHelp->requestDataSuccess(isRefresh, PageTotal::of(data.total));
    // The records that could be read are shown; the cashier learns that the page lacks some.
    if (data.unreadRecords > 0)
        AppToast::showToastCenter(Messages::text(QStringLiteral("list_rows_unreadable"), {QString::number(data.unreadRecords)}));
}

void VipManagerScoreNotifier::updateEventType(EventType type)
{
    VipManagerScoreState::Changes changes;
    changes.eventType = type;
    _set(_state.copyWith(changes));
}

void VipManagerScoreNotifier::updateEventTypeAt(int position)
{
    // Positions outside the table, such as the -1 of an empty selection, are ignored before the
    // cast to the enum.
    if (position >= 0 && position < int(kEventKeys.size()))
        updateEventType(EventType(position));
}

void VipManagerScoreNotifier::updateSearchText(const QString &text)
{
    // An unchanged text emits nothing, so a view that writes the state's own text back does not
    // cause another round of changed().
    if (text == _state.searchText)
        return;
    VipManagerScoreState::Changes changes;
    changes.searchText = text;
    _set(_state.copyWith(changes));
}

void VipManagerScoreNotifier::updateStartTime(const QString &time)
{
    VipManagerScoreState::Changes changes;
    changes.startTime = time;
    _set(_state.copyWith(changes));
}

void VipManagerScoreNotifier::updateEndTime(const QString &time)
{
    VipManagerScoreState::Changes changes;
    changes.endTime = time;
    _set(_state.copyWith(changes));
}

void VipManagerScoreNotifier::updateQueryType(QueryType type)
{
    VipManagerScoreState::Changes changes;
    changes.queryType = type;
    // A text typed for one kind is not carried over to another, where a phone number would be
    // searched as a name. Choosing the same kind again clears it too.
    changes.searchText = QString();
    _set(_state.copyWith(changes));
}

void VipManagerScoreNotifier::updateQueryTypeAt(int position)
{
    // This bound also keeps the at() lookups of the name and the hint within the table.
    if (position >= 0 && position < int(kQueryKinds.size()))
        updateQueryType(QueryType(position));
}

void VipManagerScoreNotifier::resetCondition()
{
    // Raised here because initialState() replaces the loading flag, by which fetchApi() decides
    // whether to raise it. An older load then finds a different number and drops its reply.
    ++_generation;
    _queried.reset();
    _set(initialState());
    Q_EMIT eventFilterReset();
    // Comes after the state is replaced, so that the load takes the initial filters.
    refresh(true);
}

void VipManagerScoreNotifier::onQuery() { refresh(true); }

// Puts the event filter back to "all" and reloads; the range, the search kind and the text stay as
// they were.
void VipManagerScoreNotifier::openTab()
{
    if (_state.eventType != EventType::all) {
        updateEventType(EventType::all);
        Q_EMIT eventFilterReset();
    }
    if (!_state.isLoading)
        refresh(true);
}

void VipManagerScoreNotifier::pickTime() { VipRows::detach(runPickTime()); }

QCoro::Task<> VipManagerScoreNotifier::runPickTime()
{
    KeyBoardUtils::closeKeyBoard();
    QPointer<VipManagerScoreNotifier> self(this);
    const QString end = _state.endTime;
    const QString start = _state.startTime;
    const int dateType = int(DateType::yymmddhhmmss);
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(-1, end, start, dateType);
    // A picker closed without a choice leaves the range as it is. A chosen range is stored without
    // a reload.
    if (!self || !picked)
        co_return;
    const SelectDateResult result = *picked;
    updateStartTime(result.starTimeStr);
    updateEndTime(result.endTimeStr);
}

QStringList VipManagerScoreNotifier::getEventTypeList() const
{
    QStringList names;
    for (const char *key : kEventKeys)
        names << Messages::text(key);
    return names;
}

QStringList VipManagerScoreNotifier::getQueryTypeList() const
{
    QStringList names;
    for (const QueryKindText &kind : kQueryKinds)
        names << Messages::text(kind.name);
    return names;
}

QString VipManagerScoreNotifier::getQueryTypeDisplayName() const
{
    return Messages::text(kQueryKinds.at(std::size_t(_state.queryType)).name);
}

QString VipManagerScoreNotifier::getHintText() const
{
    return Messages::text(kQueryKinds.at(std::size_t(_state.queryType)).hint);
}

QString VipManagerScoreNotifier::getTimeDisplayText() const
{
    // Takes the time by value, since replace() changes it in place. "2024-05-01 23:59:59" becomes
    // "2024/05/01 23:59": the first 16 characters end at the minutes.
    const auto cut = [](QString time) { return time.replace(u'-', u'/').left(16); };
    return cut(_state.startTime) + QStringLiteral("~") + cut(_state.endTime);
}

QString VipManagerScoreNotifier::eventTypeDisplayName(const std::optional<QString> &code)
{
    // The record's code is the filter's position minus one.
    bool ok = false;
    const int value = code ? code->toInt(&ok) : -1;
    // Comparing the number's text with the code rejects spellings that toInt() accepts, such as
    // "01" or "+1". "9" is the last known code, at position 10; "10" gives dashes.
    if (!ok || value < 0 || value + 1 >= int(kEventKeys.size()) || QString::number(value) != *code)
        return QStringLiteral("--");
    return Messages::text(kEventKeys[std::size_t(value + 1)]);
}

QVariantMap VipManagerScoreNotifier::cellsOf(const MemberScoreRecord &record)
{
    // The redeemed amount is in yuan; nothing redeemed reads as none, as does an amount that is no
    // whole fen.
    const std::optional<qint64> fen =
        record.scoreAmt ? IntFormating::serverFenOfYuan(*record.scoreAmt) : std::optional<qint64>(0);
    const QString amount = IntFormating::serverYuanMoney(record.scoreAmt);
    // Only a fen value that is present and 0 counts as none. An empty one compares unequal, and
    // the cell then keeps the text from serverYuanMoney().
    const bool noAmount = fen == std::optional<qint64>(0);
    // The change keeps the sign the server writes ("+20").
    QString change = IntFormating::serverCount(record.changeScore);
    // The sign is looked for in the raw text, with outer spaces ignored. The placeholder figure
    // for an unusable count gets no plus.
    if (record.changeScore && record.changeScore->trimmed().startsWith(u'+') && change != QLatin1String(IntFormating::kNoMoneyFigure))
        change.prepend(u'+');
    return {{QStringLiteral("tel"), VipRows::orDash(record.memberTel)},
            {QStringLiteral("name"), VipRows::orDash(record.memberName)},
            {QStringLiteral("event"), eventTypeDisplayName(record.eventType)},
            {QStringLiteral("change"), change},
            {QStringLiteral("balance"), IntFormating::serverCount(record.scoreBalance)},
            {QStringLiteral("amount"), noAmount ? QStringLiteral("--") : amount},
            {QStringLiteral("operator"), VipRows::orDash(record.optUser)},
            {QStringLiteral("time"), QDateTime::fromMSecsSinceEpoch(record.createTime.value_or(0))
                                         .toLocalTime()
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
}

// Builds the cells of all loaded records anew at each call, in the order in which the pages were
// appended.
QVariantList VipManagerScoreNotifier::rows() const
{
    QVariantList out;
    out.reserve(_state.records.size());
    for (const MemberScoreRecord &record : _state.records)
        out << cellsOf(record);
    return out;
}

#include "moc_vip_manager_score_notifier.cpp"
