/*
 * Keeps a list of call numbers in step with the server and carries out the calling and collecting
 * of its rows. A timer, the view's first setup and each accepted status change lead to one fetch,
 * which replaces the rows and repeats an active search. A button press passes the permission gate,
 * then the voice manager, then the status update. The history runs the same code with other
 * statuses, texts and rights. Because the controller can be destroyed during any wait, the
 * coroutines hold a guarded pointer and test it before touching members again.
 */
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_login_ids.h"
#include "module/call_food_pick_up/call_food_pick_up_number_search_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_voice_play_manager.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/kitchen_display_api.h"
#include "pub/entity/codes/call_number_codes.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QDateTime>
#include <QPointer>
#include <QVariantMap>

namespace {

void toastCenter(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

// The unfiltered registry of live current lists, filled by the constructor and emptied by the
// destructor.
QList<CallFoodPickUpListViewLogic *> &currentLists()
{
    static QList<CallFoodPickUpListViewLogic *> lists;
    return lists;
}

} // namespace

CallFoodPickUpListViewLogic::CallFoodPickUpListViewLogic(const CallFoodPickUpListSet &set, QObject *parent)
    : CallFoodPickUpListViewLogic(set, false, parent)
{
}

CallFoodPickUpListViewLogic::CallFoodPickUpListViewLogic(const CallFoodPickUpListSet &set, bool history, QObject *parent)
    : QObject(parent)
    , _set(set)
    , _history(history)
{
    // The history stays out, so numbers pushed as newly made never reach it.
    if (!_history)
        currentLists() << this;
}

CallFoodPickUpListViewLogic::~CallFoodPickUpListViewLogic()
{
    // Does nothing for a history, which was never added.
    currentLists().removeOne(this);
    onClose();
}

void CallFoodPickUpListViewLogic::registerType()
{
    ControllerRegistry::registerOnce<CallFoodPickUpListViewLogic, ControllerRegistry::Start::withOnInit>();
}

CallFoodPickUpListViewLogic *CallFoodPickUpListViewLogic::to()
{
    // The cast yields null when the registry holds no such controller.
    return qobject_cast<CallFoodPickUpListViewLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

// Returns a copy of the registry as it is at the call. Its pointers are not guarded, so use them
// at once and do not keep them across a wait.
QList<CallFoodPickUpListViewLogic *> CallFoodPickUpListViewLogic::openCurrentLists() { return currentLists(); }

CallFoodPickUpNumberSearchLogic *CallFoodPickUpListViewLogic::_keypad() const
{
    // Asked of the set at each use, so the page and the pop-up each reach their own keypad.
    return _history ? _set.historySearch() : _set.search();
}

void CallFoodPickUpListViewLogic::onInit()
{
    // Starts the timer only; the first rows come from viewReady, as the timer first fires after a
    // full minute.
    _callNumberList.clear();
    queryCallNumberList();
}

void CallFoodPickUpListViewLogic::queryCallNumberList()
{
    // A second call leaves the running timer alone, so there are never two refreshes per period.
    if (_refreshTimer)
        return;
    _refreshTimer = new AppTimer(this);
    _refreshTimer->setSingleShot(false);
    _refreshTimer->setInterval(refreshPeriodMs);
    connect(_refreshTimer, &AppTimer::timeout, this, [this] { fetchListCallNumber(false); });
    _refreshTimer->start();
}

void CallFoodPickUpListViewLogic::onClose()
{
    if (!_refreshTimer)
        return;
    _refreshTimer->stop();
    delete _refreshTimer;
    // Clearing the pointer makes a repeated close harmless, which matters because the destructor
    // closes again, and lets a later start create a new timer.
    _refreshTimer = nullptr;
}

bool CallFoodPickUpListViewLogic::refreshing() const { return _refreshTimer && _refreshTimer->isActive(); }

QCoro::Task<> CallFoodPickUpListViewLogic::fetchListCallNumber(bool showLoading)
{
    QPointer<CallFoodPickUpListViewLogic> self(this);
    // Taken before the wait, so each fetch knows its place in the order of sending.
    const quint64 seq = ++_fetchSeq;
    const CallFoodPickUpLoginIds ids = CallFoodPickUpLoginIds::current();
    const QStringList statuses =
        _history ? QStringList{QString(CallNumberCodes::statusPickedUp), QString(CallNumberCodes::statusFinished)}
                 : QStringList{QString(CallNumberCodes::statusWaiting), QString(CallNumberCodes::statusCalled)};
    const QString sortType(_history ? CallNumberCodes::sortHistory : CallNumberCodes::sortCurrent);
    const std::optional<CallFoodPickUpCallNumberModel> reply =
        co_await KitchenDisplayApi::instance().listCallNumber(ids.shopId, ids.merchId, statuses, sortType, showLoading);
    // If fetch 4 is slow and fetch 5 is sent meanwhile, reply 4 finds the counter at 5 and is
    // dropped. The pointer is tested first, since the counter is a member.
    if (!self || seq != _fetchSeq)
        co_return;
    // A failed reply or one without rows keeps the rows already shown; the signal below is still
    // sent.
    if (reply && reply->detail) {
        _callNumberList = *reply->detail;
        if (_isSearch) {
            CallFoodPickUpNumberSearchLogic *keypad = _keypad();
            // The new rows are filtered again by what the keypad holds now. Without a keypad the
            // text is empty, which ends the search. The search sends the signal itself, hence the
            // early return.
            searchCallNumber(keypad ? keypad->inputNumber() : QString());
            co_return;
        }
    }
    Q_EMIT listViewChanged();
}

void CallFoodPickUpListViewLogic::searchCallNumber(const QString &text)
{
    _searchList.clear();
    // An empty text switches back to the full list.
    _isSearch = !text.isEmpty();
    if (_isSearch) {
        // Rows without a number never match. Typing 12 keeps 12, 112 and 120, but not 102.
        for (const Detail &row : _callNumberList)
            if (row.callNumber && !row.callNumber->isEmpty() && row.callNumber->contains(text, Qt::CaseSensitive))
                _searchList << row;
    }
    Q_EMIT listViewChanged();
}

void CallFoodPickUpListViewLogic::refreshListCallNumber(const Detail &row)
{
    // A pushed row needs an order id, as that is what tells a duplicate; a second push of the same
    // order changes nothing.
    if (!row.busiOrderId || row.busiOrderId->isEmpty() || sourceDetailIsExist(*row.busiOrderId))
        return;
    _callNumberList << row;
    Q_EMIT listViewChanged();
}

bool CallFoodPickUpListViewLogic::sourceDetailIsExist(const QString &busiOrderId) const
{
    for (const Detail &row : _callNumberList)
        if (row.busiOrderId && !row.busiOrderId->isEmpty() && *row.busiOrderId == busiOrderId)
            return true;
    return false;
}

QCoro::Task<bool> CallFoodPickUpListViewLogic::startCallNumber(Detail row)
{
    // Nothing is announced for a row without a number; the user is told, and false stops the
    // callers before any status change.
    if (!row.callNumber || row.callNumber->isEmpty()) {
        toastCenter("call_food_pick_up_call_number_missing");
        co_return false;
    }
    const QString number = *row.callNumber;
    co_return co_await CallFoodPickUpVoicePlayManager::_instance().startCallNumber(number);
}

QCoro::Task<> CallFoodPickUpListViewLogic::updateCallStatus(QString callNumberId, QString callStatus)
{
    QPointer<CallFoodPickUpListViewLogic> self(this);
    const std::optional<QString> id = callNumberId;
    const std::optional<QString> status = callStatus;
    // Read before the wait, like the ids, so the request depends on no member afterwards.
    const bool loading = !_history;
    const auto result = co_await KitchenDisplayApi::instance().updateCallStatus(id, status, loading);
    // A failed update leaves the rows as they are and starts no refresh.
    if (!self || !result)
        co_return;
    if (_history) {
        fetchListCallNumber(false);
        co_return;
    }
    co_await fetchListCallNumber(true);
}

// The success toast, and the row set called: on the current list at once, on the history only
// when the toast has gone.
QCoro::Task<> CallFoodPickUpListViewLogic::_announceCalled(Detail row)
{
    const QString id = row.callNumberId.value_or(QString());
    const QString status(CallNumberCodes::statusCalled);
    if (_history) {
        QPointer<CallFoodPickUpListViewLogic> self(this);
        // The callback may run after the list has gone, so it captures the guarded pointer and
        // copies of the id and status.
        AppToast::showToastCenter(Messages::text("call_food_pick_up_call_number_success"), std::nullopt, [self, id, status] {
            if (self)
                self->updateCallStatus(id, status);
        });
        co_return;
    }
    toastCenter("call_food_pick_up_call_number_success");
    co_await updateCallStatus(id, status);
}

QCoro::Task<> CallFoodPickUpListViewLogic::finishPickUpFood(QString callNumber, QString callNumberId, QString callStatus)
{
    // A row without a status is neither announced nor changed. The value is used for this test
    // alone; the status sent is the picked-up one.
    if (callStatus.isEmpty())
        co_return;
    QPointer<CallFoodPickUpListViewLogic> self(this);
    const bool told = co_await CallFoodPickUpVoicePlayManager::_instance().finishPickUpFood(callNumber);
    // The status changes only after the voice manager reports success, so a failed announcement
    // leaves the row in place.
    if (!self || !told)
        co_return;
    const QString pickedUp(CallNumberCodes::statusPickedUp);
    co_await updateCallStatus(callNumberId, pickedUp);
}

QCoro::Task<bool> CallFoodPickUpListViewLogic::callSearchNumber(QString input)
{
    const std::optional<Detail> row = _verifySearchNumberIsCanCall(input);
    if (!row) {
        toastCenter("call_food_pick_up_call_number_not_support");
        co_return false;
    }
    QPointer<CallFoodPickUpListViewLogic> self(this);
    const Detail called = *row;
    // The wait is evaluated before the pointer, so the test sees whether the list survived the
    // call.
    if (!co_await startCallNumber(called) || !self)
        co_return false;
    // Kept in a local because the member may be gone by the final return.
    const bool current = !_history;
    co_await _announceCalled(called);
    // The page may have closed while the call was recorded; this controller is gone then.
    co_return self && current;
}

std::optional<CallFoodPickUpListViewLogic::Detail>
CallFoodPickUpListViewLogic::_verifySearchNumberIsCanCall(const QString &input) const
{
    // Without an active search there is no filtered list to choose from.
    if (!_isSearch)
        return std::nullopt;
    // The first match in list order wins: if 112 stands before 12, the input 12 picks 112.
    for (const Detail &row : _searchList)
        if (row.callNumber && row.callNumber->contains(input))
            return row;
    return std::nullopt;
}

QString CallFoodPickUpListViewLogic::goodsTotalDesc(const std::optional<QList<GoodsLine>> &lines)
{
    // No goods lines at all give an empty text, while an empty list gives 0. Lines of 2 and 3
    // pieces give 5.
    if (!lines)
        return QString();
    qint64 total = 0;
    for (const GoodsLine &line : *lines)
        total += line.skuNum.value_or(0);
    return QString::number(total);
}

QString CallFoodPickUpListViewLogic::goodsDetailDesc(const std::optional<QList<GoodsLine>> &lines)
{
    if (!lines)
        return QString();
    QStringList out;
    // One line of text per goods line, such as "Rice x 2"; a missing name is left blank and a
    // missing quantity counts as 0.
    for (const GoodsLine &line : *lines)
        out << line.spuName.value_or(QString()) + QStringLiteral(" x ") + QString::number(line.skuNum.value_or(0));
    return out.join(u'\n');
}

QString CallFoodPickUpListViewLogic::createTimeDesc(std::optional<qint64> epochMs)
{
    if (!epochMs)
        return QString();
    // Shown in the terminal's local time: at UTC+8, the value 0 gives 01/01 08:00.
    return QDateTime::fromMSecsSinceEpoch(*epochMs).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

QString CallFoodPickUpListViewLogic::serviceTypeDesc(const std::optional<QString> &code)
{
    if (!code)
        return QString();
    const char *key = CallNumberCodes::nameKeyOf(CallNumberCodes::serviceTypes, *code);
    // An empty key means the code has no name, and the text stays empty.
    return *key ? Messages::text(key) : QString();
}

QStringList CallFoodPickUpListViewLogic::serviceTypeKeys()
{
    QStringList keys;
    for (const CallNumberCodes::Row &row : CallNumberCodes::serviceTypes)
        keys << QString::fromLatin1(row.nameKey);
    return keys;
}

QVariantList CallFoodPickUpListViewLogic::rows() const
{
    QVariantList out;
    for (const Detail &row : shownRows()) {
        // Decoded once per row and used for both the detail and the total.
        const std::optional<QList<GoodsLine>> goods = CallFoodPickUpCallNumberDetailModel::goodsOfCallDetail(row.callDetail);
        out << QVariantMap{
            {QStringLiteral("headLine"), serviceTypeDesc(row.serviceType) + u' ' + createTimeDesc(row.orderTime)},
            {QStringLiteral("callNumber"), row.callNumber.value_or(QString())},
            {QStringLiteral("goodsDetail"), goodsDetailDesc(goods)},
            {QStringLiteral("goodsTotal"), goodsTotalDesc(goods)},
        };
    }
    return out;
}

void CallFoodPickUpListViewLogic::viewReady() { fetchListCallNumber(true); }

void CallFoodPickUpListViewLogic::callRow(int index) { callRowTask(index); }

void CallFoodPickUpListViewLogic::collectRow(int index) { collectRowTask(index); }

QCoro::Task<> CallFoodPickUpListViewLogic::callRowTask(int index)
{
    // The index refers to the rows shown now, filtered or not; with three rows, 0 to 2 pass.
    if (index < 0 || index >= shownCount())
        co_return;
    QPointer<CallFoodPickUpListViewLogic> self(this);
    // Copied before the first wait, since a refresh during the permission query can replace the
    // list and put another row at this index.
    const Detail row = shownRows().at(index);
    const QString title = Messages::text(_history ? "account_authorization_callNumAgain" : "account_authorization_callNum");
    const StaffPermissionType right = _history ? StaffPermissionType::callNumAgain : StaffPermissionType::callNum;
    // A refusal ends the press before anything is announced or changed.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, right) || !self)
        co_return;
    if (!co_await startCallNumber(row) || !self)
        co_return;
    co_await _announceCalled(row);
}

QCoro::Task<> CallFoodPickUpListViewLogic::collectRowTask(int index)
{
    if (index < 0 || index >= shownCount())
        co_return;
    QPointer<CallFoodPickUpListViewLogic> self(this);
    // A copy for the same reason as in callRowTask: the row pressed must be the row collected.
    const Detail row = shownRows().at(index);
    const QString title = Messages::text("account_authorization_callNumTakeOut");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::callNumTakeOut) || !self)
        co_return;
    const QString number = row.callNumber.value_or(QString());
    const QString id = row.callNumberId.value_or(QString());
    // A missing status becomes an empty text, on which finishPickUpFood returns without doing
    // anything.
    const QString status = row.callStatus.value_or(QString());
    co_await finishPickUpFood(number, id, status);
}

#include "moc_call_food_pick_up_list_view_logic.cpp"
