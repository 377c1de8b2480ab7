/*
 * Keeps the filters (tab, range, staff member) as members and rebuilds the list from them. A
 * filter change writes its member first and then calls fetchApi(true), because runFetch reads the
 * members for its request. The reply goes through takeShiftPage into _dataList, and updated()
 * tells the view. Coroutines that touch members after an await hold a QPointer and check it first,
 * as the page may have closed meanwhile. Row actions work on a copy of the row, since a reply may
 * replace the list while they wait.
 */
#include "module/change_shift/change_shift_list_logic.h"

#include "intl/messages.h"
#include "module/change_shift/shift_util.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/change_shift/shift_page_rows.h"
#include "net/repository/login_api.h"
#include "net/repository/shift_api.h"
#include "pub/entity/codes/shift_codes.h"
#include "pub/manager/user_info_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QDateTime>
#include <QPointer>
#include <QScopeGuard>

namespace {
const QString kRecordDetailRoute = QStringLiteral("/changeShiftMingDetail");

// Started from a view and not awaited there.
void detachShiftListTask(QCoro::Task<> task)
{
    // The task is passed as a parameter, not captured: a parameter lives in the coroutine's frame,
    // while a capture would die with the temporary lambda at the end of this statement. QCoro
    // tasks start at once, so the code up to the first suspension has already run when this
    // returns.
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}
} // namespace

ChangeShiftListLogic::ChangeShiftListLogic(QObject *parent)
    : QObject(parent), _controlHelp(new JRefresherControlHelp(this)), _keyTypeController(new SelectedMenuController(this))
{
    // runFetch sends the same constant as its limit, so the helper that supplies the offset and
    // the request agree on the page size.
    _controlHelp->setPageSize(pageSize);
}

void ChangeShiftListLogic::registerType()
{
    ControllerRegistry::registerOnce<ChangeShiftListLogic, ControllerRegistry::Start::withOnInit>();
}

ChangeShiftListLogic *ChangeShiftListLogic::to() { return findPageController<ChangeShiftListLogic>(); }

void ChangeShiftListLogic::onInit()
{
    const QString today = CommonUtils::getDayStrByStep(0);
    _starTimeStr = today + QStringLiteral(" 00:00");
    _endTimeStr = today + QStringLiteral(" 23:59");
    // Only the staff list is requested here. _shiftStatus is still empty at this point; openWith
    // picks the tab and with it starts the first page.
    detachShiftListTask(getStaffList());
}

void ChangeShiftListLogic::openWith(const QVariantMap &arguments)
{
    const QVariant asked = arguments.value(QStringLiteral("currentIndex"));
    changeCurrentIndex(asked.isValid() ? asked.toInt() : 0);
}

void ChangeShiftListLogic::changeCurrentIndex(int index)
{
    _currentIndex = index;
    // Any index other than 1 shows the handed-over shifts. The status has to be set before the
    // fetch that sends it.
    _shiftStatus = index == 1 ? QString(ShiftStatus::notHandedOver) : QString(ShiftStatus::handedOver);
    fetchApi(true);
}

void ChangeShiftListLogic::fetchApi(bool isRefresh) { detachShiftListTask(runFetch(isRefresh)); }

QString ChangeShiftListLogic::withSeconds(const QString &time)
{
    // "yyyy-MM-dd HH:mm" is 16 characters; the picker's values carry their seconds already.
    return time.size() == 16 ? time + QStringLiteral(":00") : time;
}

QCoro::Task<> ChangeShiftListLogic::runFetch(bool isRefresh)
{
    QPointer<ChangeShiftListLogic> self(this);
    // Numbered before the first await, so numbers follow the order of the calls. If next page 4 is
    // out when a filter change starts refresh 5, _lastRefresh becomes 5 and reply 4 counts as
    // stale (4 < 5); a next page 6 asked afterwards is kept.
    const quint64 sequence = ++_sequence;
    if (isRefresh)
        _lastRefresh = sequence;
    co_await _controlHelp->requestData(isRefresh);
    if (!self)
        co_return;
    // Read after the await, so the request carries the filters as they are when it is sent. The
    // time range applies to handed-over shifts only; for open ones both ends are left out.
    const bool handedOver = _shiftStatus == ShiftStatus::handedOver;
    const std::optional<QString> begin = handedOver ? std::optional<QString>(withSeconds(_starTimeStr)) : std::nullopt;
    const std::optional<QString> end = handedOver ? std::optional<QString>(withSeconds(_endTimeStr)) : std::nullopt;
    const std::optional<QString> user = _handoverUserId;
    const std::optional<QString> status = _shiftStatus;
    const qint64 limit = pageSize;
    const qint64 offset = _controlHelp->offset();
    std::optional<PageHandoverShiftList> page =
        co_await ShiftApi::instance().pageHandoverShiftList(begin, end, user, limit, offset, status);
    if (!self)
        co_return;
    // A first page asked later decides the rows: this older reply is dropped.
    if (takeShiftPage(_dataList, page, isRefresh, sequence < _lastRefresh, *_controlHelp))
        Q_EMIT updated();
}

QCoro::Task<> ChangeShiftListLogic::getStaffList()
{
    QPointer<ChangeShiftListLogic> self(this);
    std::optional<StaffListEntity> reply = co_await LoginApi::instance().getallStaffList();
    if (!self)
        co_return;
    // A failed request keeps the names and entries of an earlier answer, so the two stay in step.
    if (reply) {
        _staffListEntity = std::move(reply);
        _staffNameList = {Messages::text("all")};
        // A nameless staff member still gets an empty entry: leaving it out would shift the
        // positions that changeStaff maps back to rows.
        if (_staffListEntity->rows)
            for (const StaffInfo &staff : *_staffListEntity->rows)
                _staffNameList << staff.staffName.value_or(QString());
    }
    Q_EMIT updated();
}

void ChangeShiftListLogic::changeStaff(int index)
{
    // Reset first, so position 0, a negative one or one past the list means no staff filter. "all"
    // takes position 0, hence the shift by one: position 3 is row 2.
    _handoverUserId.reset();
    if (index > 0 && _staffListEntity && _staffListEntity->rows && index - 1 < _staffListEntity->rows->size())
        _handoverUserId = _staffListEntity->rows->at(index - 1).staffId;
    fetchApi(true);
}

void ChangeShiftListLogic::updateEndTime(const QString &end)
{
    _endTimeStr = end;
    fetchApi(true);
    Q_EMIT updated();
}

void ChangeShiftListLogic::pickTime() { detachShiftListTask(runPickTime()); }

QCoro::Task<> ChangeShiftListLogic::runPickTime()
{
    QPointer<ChangeShiftListLogic> self(this);
    const int day = _dayIndex;
    const QString end = _endTimeStr;
    const QString start = _starTimeStr;
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(day, end, start);
    // A picker closed without a choice leaves the range as it was and fetches nothing.
    if (!self || !picked)
        co_return;
    const SelectDateResult result = *picked;
    // The start must be stored before updateEndTime, which starts the fetch for the new range. The
    // day index is no part of that request and can follow.
    _starTimeStr = result.starTimeStr;
    updateEndTime(result.endTimeStr);
    _dayIndex = result.dayIndex;
}

QString ChangeShiftListLogic::getSelectTime() const
{
    // Cuts the seconds a picked value carries: "yyyy-MM-dd HH:mm:ss" becomes "yyyy/MM/dd HH:mm",
    // the same length as a value held to the minute.
    const auto cut = [](QString time) { return time.replace(u'-', u'/').left(16); };
    return cut(_starTimeStr) + QStringLiteral("~") + cut(_endTimeStr);
}

QString ChangeShiftListLogic::getTimeStr(std::optional<qint64> msecs)
{
    if (!msecs)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*msecs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariantList ChangeShiftListLogic::rows() const
{
    const auto &login = UserInfoManager::instance().loginResponse();
    // Without a login this is empty. The "own" test below asks for a value first, because two
    // empty optionals compare equal and a row without a creator would otherwise count as one's
    // own.
    const std::optional<QString> me = login ? login->userId : std::nullopt;
    const CurrencySymbol &symbol = CurrencySymbol::instance();
    QVariantList out;
    for (const ShiftList &row : _dataList)
        out << QVariantMap{{QStringLiteral("start"), getTimeStr(row.handoverStartTime)},
                           {QStringLiteral("end"), getTimeStr(row.handoverEndTime)},
                           {QStringLiteral("shiftName"), row.shiftName.value_or(QString())},
                           {QStringLiteral("person"), row.createUserName.value_or(QString())},
                           {QStringLiteral("model"), ShiftUtil::getHandoverModel(row.handoverModel)},
                           {QStringLiteral("amount"), symbol.getMoneyStr(row.totalAmount)},
                           {QStringLiteral("cash"), symbol.getMoneyStr(row.handoverCashAmount)},
                           {QStringLiteral("own"), me.has_value() && row.createUser == me}};
    return out;
}

void ChangeShiftListLogic::reprint(int row)
{
    if (row >= 0 && row < _dataList.size())
        detachShiftListTask(runReprint(_dataList.at(row)));
}

QCoro::Task<> ChangeShiftListLogic::runReprint(ShiftList row)
{
    // One reprint at a time, from the tap to the answer: a tap meanwhile (its loading cover tapped
    // away) would print the ticket twice.
    if (_reprinting)
        co_return;
    _reprinting = true;
    QPointer<ChangeShiftListLogic> self(this);
    // Clears the flag on each way out: right refused, print failed or print done. It goes through
    // `self` because the controller may be gone by then.
    const auto done = qScopeGuard([self] {
        if (self)
            self->_reprinting = false;
    });
    const QString title = Messages::text("account_authorization_shiftRecordReprint");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::shiftRecordReprint))
        co_return;
    const std::optional<QString> id = row.shiftListId;
    if (co_await ShiftApi::instance().printHandoverShift(id))
        AppToast::showToast(Messages::text("reprintSuccessful"));
}

void ChangeShiftListLogic::openDetail(int row)
{
    if (row >= 0 && row < _dataList.size())
        detachShiftListTask(runOpenDetail(_dataList.at(row)));
}

QCoro::Task<> ChangeShiftListLogic::runOpenDetail(ShiftList row)
{
    const QString title = Messages::text("account_authorization_shiftRecordDetailQuery");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::shiftRecordDetailQuery))
        co_return;
    // The key must stay the one ChangeShiftMingDetailLogic::onInit reads its shift from.
    AppNavigator::instance().push(kRecordDetailRoute, {{QStringLiteral("shiftList"), QVariant::fromValue(row)}});
}

void ChangeShiftListLogic::goHandover() const { AppNavigator::instance().pop(); }

#include "moc_change_shift_list_logic.cpp"
