/*
 * Holds the chosen range and time type of a report tab and drives its requests, date picker and
 * spreadsheet export. start runs onInit once, which sets today's range and calls the tab's own
 * firstRequests; later changes come through the picker, the time choice or the query button.
 * Range, labels and request texts all derive from the same three strings, and updated tells the
 * view to read them again. Work that waits runs in coroutines, which check that the tab still
 * exists before touching its members again.
 */
#include "module/management/management_tab_logic.h"

#include "intl/messages.h"
#include "net/repository/download_api.h"
#include "net/repository/login_api.h"
#include "net/repository/shift_api.h"
#include "net/repository_hooks.h"
#include "pub/entity/codes/order_query_time_type.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/dialog/select_date_result.h"
#include "pub/widget/dialog/spreadsheet_export.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/key_board_utils.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only the two time labels differ for businessAnalysis. Any code that is neither order time nor
// checkout time falls through to the business date label.
QString label(TimeType type, QLatin1StringView code)
{
    const bool dates = type == TimeType::businessAnalysis;
    if (code == OrderQueryTimeTypes::orderTime)
        return Messages::text(dates ? "order_date" : "orderTime");
    if (code == OrderQueryTimeTypes::checkoutTime)
        return Messages::text(dates ? "checkout_date" : "checkout_time");
    return Messages::text("businessDate");
}

QVariantMap choice(TimeType type, QLatin1StringView code)
{
    // The code goes out as a number, and changeQueryTimeType turns it back into text: "3" becomes
    // 3 and then "3" again, which the comparisons with the type constants rely on.
    return {{QStringLiteral("label"), label(type, code)}, {QStringLiteral("code"), QString(code).toInt()}};
}

} // namespace

ManagementTabLogic::ManagementTabLogic(Kind kind, QObject *parent)
    : QObject(parent)
    , _kind(kind)
    , _queryTimeType(defaultQueryTimeType())
{
}

ManagementTabLogic::~ManagementTabLogic() = default;

QString ManagementTabLogic::defaultQueryTimeType()
{
    return QString(ShopManager::instance().isNotBeiJinZoneTime ? OrderQueryTimeTypes::orderTime
                                                               : OrderQueryTimeTypes::businessDate);
}

QVariantList ManagementTabLogic::timeTypeChoicesFor(TimeType type, bool overseas)
{
    if (overseas)
        return {choice(type, OrderQueryTimeTypes::orderTime), choice(type, OrderQueryTimeTypes::checkoutTime)};
    return {choice(type, OrderQueryTimeTypes::businessDate), choice(type, OrderQueryTimeTypes::checkoutTime),
            choice(type, OrderQueryTimeTypes::orderTime)};
}

QVariantList ManagementTabLogic::timeTypeChoices() const
{
    return timeTypeChoicesFor(_kind.timeType, ShopManager::instance().isNotBeiJinZoneTime);
}

void ManagementTabLogic::onInit()
{
    // Read again here, since the shop's zone flag may differ from what it was at construction.
    _queryTimeType = defaultQueryTimeType();
    const QString today = CommonUtils::getDayStrByStep(0);
    _starTimeStr = today + QStringLiteral(" 00:00:00");
    _endTimeStr = today + QStringLiteral(" 23:59:59");
    // Emitted before the requests, so the view shows the new range while the replies are still
    // pending.
    Q_EMIT updated();
    firstRequests();
}

void ManagementTabLogic::firstRequests() { query(); }

void ManagementTabLogic::start()
{
    if (_started)
        return;
    // Set before onInit, so a start call made in response to updated cannot initialise the tab
    // twice.
    _started = true;
    onInit();
}

// The task is not awaited; it goes on after this returns. The business-day window is not asked for
// again here, as the button does not change the dates.
void ManagementTabLogic::query() { fetchApi(); }

bool ManagementTabLogic::dataValidity()
{
    // Equal bounds give a gap of 0 and pass. A refusal shows a toast, so each call with a reversed
    // range tells the user again.
    if (CommonUtils::twoDateStrGap(_endTimeStr, _starTimeStr) >= 0)
        return true;
    AppToast::showToastCenter(Messages::text("form_endTimeNotLessThanStartTime"));
    return false;
}

QCoro::Task<> ManagementTabLogic::queryBusinessTimeRange()
{
    QPointer<ManagementTabLogic> self(this);
    const quint64 sequence = beginRequest(businessTimeRangeRequest);
    // Ten characters are the "yyyy-MM-dd" part. Note the argument order of the call below: end
    // first, then start.
    const ServerArea::Text end = _endTimeStr.left(10);
    const ServerArea::Text start = _starTimeStr.left(10);
    std::optional<QueryBusinessTimeRangeEntity> reply =
        co_await ShiftApi::instance().queryBusinessTimeRange(end, start);
    if (!self || !isLatest(businessTimeRangeRequest, sequence))
        co_return;
    // An empty reply replaces the old window as well, so the text falls back to the bare label
    // instead of showing the window of other dates.
    _businessTimeRange = std::move(reply);
    Q_EMIT updated();
}

QString ManagementTabLogic::getSelectTime() const
{
    // 10 characters keep "yyyy-MM-dd" and 16 keep "yyyy-MM-dd HH:mm", dropping the seconds. This
    // must agree with pickerDateType, or the text shows a precision that was not picked.
    const int length = (_kind.timeType == TimeType::businessAnalysis
                        || _queryTimeType == QString(OrderQueryTimeTypes::businessDate))
                           ? 10
                           : 16;
    QString text = _starTimeStr.left(length) + QStringLiteral("~") + _endTimeStr.left(length);
    return text.replace(QLatin1Char('-'), QLatin1Char('/'));
}

QString ManagementTabLogic::getSelectTimeTitle() const
{
    if (_queryTimeType == QString(OrderQueryTimeTypes::orderTime))
        return label(_kind.timeType, OrderQueryTimeTypes::orderTime);
    if (_queryTimeType == QString(OrderQueryTimeTypes::checkoutTime))
        return label(_kind.timeType, OrderQueryTimeTypes::checkoutTime);
    return label(_kind.timeType, OrderQueryTimeTypes::businessDate);
}

void ManagementTabLogic::changeQueryTimeType(int code)
{
    // Sends no request: the figures keep the old type until the next query, while the range text,
    // the picker's precision and the request texts follow the new type at once.
    _queryTimeType = QString::number(code);
    Q_EMIT updated();
}

QCoro::Task<> ManagementTabLogic::updateEndTime(QString endTime)
{
    _endTimeStr = endTime;
    Q_EMIT updated();
    co_await fetchApi();
}

DateType::Type ManagementTabLogic::pickerDateType() const
{
    // Also decides how requestStartTime and requestEndTime cut their strings, so picker and
    // requests keep the same precision. The stored strings are not shortened by a change of type.
    if (_kind.timeType == TimeType::businessAnalysis || _queryTimeType == QString(OrderQueryTimeTypes::businessDate))
        return DateType::yymmdd;
    return DateType::yymmddhhmmss;
}

QString ManagementTabLogic::requestStartTime() const
{
    return pickerDateType() == DateType::yymmdd ? _starTimeStr.left(10) : _starTimeStr;
}

QString ManagementTabLogic::requestEndTime() const
{
    return pickerDateType() == DateType::yymmdd ? _endTimeStr.left(10) : _endTimeStr;
}

void ManagementTabLogic::pickRange() { pickRangeTask(); }

QCoro::Task<> ManagementTabLogic::pickRangeTask()
{
    if (_kind.closesKeyboardBeforePicking)
        KeyBoardUtils::closeKeyBoard();
    QPointer<ManagementTabLogic> self(this);
    const int dayIndex = _dayIndex;
    const QString end = _endTimeStr;
    const QString start = _starTimeStr;
    const int dateType = int(pickerDateType());
    const std::optional<SelectDateResult> picked = co_await DialogUtils::showCustomDatePicker(dayIndex, end, start, dateType);
    // A dismissed picker changes nothing and queries nothing.
    if (!self || !picked)
        co_return;
    const SelectDateResult result = *picked;
    // No signal yet: updateEndTime emits once both bounds are set, so the view is not told of a
    // new start beside an old end.
    _starTimeStr = result.starTimeStr;
    co_await updateEndTime(result.endTimeStr);
    if (!self)
        co_return;
    // Reached once the tab's query has ended, also when the range was refused. The window request
    // therefore follows the query here, whereas a tab's firstRequests may start both together.
    _dayIndex = result.dayIndex;
    Q_EMIT updated();
    co_await queryBusinessTimeRange();
}

QString ManagementTabLogic::exportFileName(const QString &title, const QDateTime &at)
{
    return title + at.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".xls");
}

void ManagementTabLogic::reportProgress(qint64 received, qint64 total, qint64 nowMs, qint64 &lastToastMs)
{
    // Also keeps the division below from a zero total.
    if (total <= 0)
        return;
    const double ratio = double(received) / double(total);
    const bool last = ratio >= 1.0;
    // A negative lastToastMs means no toast has been shown yet. After one at 1000 ms, a call at
    // 1200 is skipped and one at 1250 passes; a ratio of 1 or more ignores the gap. 512 of 2048
    // bytes shows "25.00%".
    if (!last && lastToastMs >= 0 && nowMs - lastToastMs < progressToastGapMs)
        return;
    lastToastMs = nowMs;
    AppToast::showToastCenter(Messages::text("exportProgress") + QStringLiteral(":")
                              + QString::number(ratio * 100, 'f', 2) + QStringLiteral("%"));
}

void ManagementTabLogic::exportWithPermission() { exportWithPermissionTask(); }

QCoro::Task<> ManagementTabLogic::exportWithPermissionTask()
{
    QPointer<ManagementTabLogic> self(this);
    const QString title = Messages::text("account_authorization_reportExport");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::reportExport);
    // The tab may close while permission is being asked, so a grant alone is not enough to go on.
    if (!granted || !self)
        co_return;
    co_await outputExcel();
}

entity::Json ManagementTabLogic::exportExtra() const { return entity::Json::object(); }

QCoro::Task<> ManagementTabLogic::outputExcel()
{
    // One export at a time: a second tap while the dialog or the transfer runs starts nothing.
    if (_exporting)
        co_return;
    // Each later exit that leaves the tab alive must clear this flag, or the export button stays
    // dead.
    _exporting = true;
    QPointer<ManagementTabLogic> self(this);
    const QString proposed = exportFileName(Messages::text(_kind.exportTitleKey), AppClock::now());
    const QString dialogTitle = Messages::text("pleaseSelectTheDirectoryToStoreTheFile");
    const QStringList filters{QStringLiteral("xls")};
    const std::optional<QString> path = co_await FileDialogService::save(dialogTitle, proposed, filters);
    if (!self)
        co_return;
    if (!path || !SpreadsheetExport::prepareFolder(*path, QStringLiteral("report"))) {
        _exporting = false;
        co_return;
    }
    entity::Json body = entity::Json::object();
    if (_kind.exportsShopId) {
        RepositoryHooks &hooks = RepositoryHooks::instance();
        // The hook may be unset, so it is tested before the call. Without a login or shop id the
        // key is still sent, with a null value.
        const std::optional<LoginResponseEntity> login = hooks.loginResponse ? hooks.loginResponse() : std::nullopt;
        if (login && login->shopId)
            body["shopId"] = login->shopId->toStdString();
        else
            body["shopId"] = nullptr;
    }
    // Read after the save dialog has closed, so the file covers the range and type set at that
    // moment, while the proposed name carries the time from before the dialog.
    body["startTime"] = requestStartTime().toStdString();
    body["endTime"] = requestEndTime().toStdString();
    body["queryTimeType"] = _queryTimeType.toStdString();
    const entity::Json extra = exportExtra();
    // Added last, so a tab's extra key replaces a common one of the same name. The named local
    // keeps the object alive while items() walks it.
    for (const auto &[key, value] : extra.items())
        body[key] = value;
    CancelTokenPtr token = makeCancelToken();
    // Shared, because the callback needs a value that lasts from one call to the next; -1 lets the
    // first progress toast through.
    auto lastToast = std::make_shared<qint64>(-1);
    // Captures no tab, and reportProgress is static, so progress can still be reported after the
    // tab is gone.
    ServerArea::Progress progress = [token, lastToast](qint64 received, qint64 total) {
        if (token->isCancelled())
            return;
        reportProgress(received, total, AppClock::monotonicMs(), *lastToast);
    };
    const QString exportPath = QString::fromLatin1(_kind.exportPath);
    const QString filePath = *path;
    const std::optional<NetReply> reply =
        co_await DownloadApi::instance().downloadExcelUrl(exportPath, filePath, body, token, progress);
    // Only a file that was written and kept is done.
    if (SpreadsheetExport::keep(reply, filePath, QStringLiteral("report")))
        AppToast::showToastCenter(Messages::text("downloadComplete"));
    if (self)
        _exporting = false;
}

bool ManagementTabLogic::showsBusinessTimeRange() const
{
    return _queryTimeType == QString(OrderQueryTimeTypes::businessDate);
}

QString ManagementTabLogic::businessTimeRangeText() const
{
    // A window that has not arrived and a reply without detail look the same: the label with its
    // colon and no value.
    if (!_businessTimeRange || !_businessTimeRange->detail)
        return Messages::text("label_colon").arg(Messages::text("query_time_range"));
    return Messages::text("label_value")
        .arg(Messages::text("query_time_range"), _businessTimeRange->detail->startDateTime.value_or(QString())
                                                     + QStringLiteral(" - ")
                                                     + _businessTimeRange->detail->endDateTime.value_or(QString()));
}

QVariantMap ManagementTabLogic::pair(const char *labelKey, const QString &value, const char *colon)
{
    // fromUtf8 lets a caller pass a colon outside ASCII.
    return {{QStringLiteral("label"), Messages::text(labelKey) + QString::fromUtf8(colon)},
            {QStringLiteral("value"), value}};
}

#include "moc_management_tab_logic.cpp"
