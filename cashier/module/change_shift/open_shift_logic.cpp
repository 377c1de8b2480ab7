/*
 * Holds the shift status and summary for the shift page and runs its server round trips as
 * coroutines. A status reply of "open" leads on to the summary request, and updated() tells QML to
 * read every notifying property again. Opening a shift and starting a handover both pass the staff
 * permission query first; the handover then asks for the unsettled orders before it leaves for the
 * detail page. Replies may arrive after the page is gone, so each coroutine holds a QPointer to
 * this object and checks it before touching members.
 */
#include "module/change_shift/open_shift_logic.h"
#include "pub/constants/flag_codes.h"

#include "intl/messages.h"
#include "module/change_shift/open_shift_data_view.h"
#include "module/change_shift/open_shift_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/shift_api.h"
#include "pub/entity/shift/begin_handover_shift_entity.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/query_open_shift_status.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <QPointer>

namespace {
const QString kDetailRoute = QStringLiteral("/changeShiftMingDetail");
const QString kHistoryRoute = QStringLiteral("/changeShiftListView");
} // namespace

OpenShiftLogic::OpenShiftLogic(QObject *parent) : QObject(parent) {}

void OpenShiftLogic::registerType()
{
    ControllerRegistry::registerOnce<OpenShiftLogic>();
}

OpenShiftLogic *OpenShiftLogic::to() { return findPageController<OpenShiftLogic>(); }

const QueryOpenShiftList::Detail *OpenShiftLogic::detail() const
{
    // Points into _openShiftList and is valid only until the next summary replaces it. Copy what
    // is needed before a co_await instead of keeping the pointer.
    return _openShiftList && _openShiftList->detail ? &*_openShiftList->detail : nullptr;
}

QString OpenShiftLogic::notHandoverShiftNum() const
{
    const auto *d = detail();
    // A known count of zero gives "0"; only a missing summary or a missing count gives an empty
    // text.
    return d && d->notHandoverShiftNum ? QString::number(*d->notHandoverShiftNum) : QString();
}

QString OpenShiftLogic::startTime() const
{
    const auto *d = detail();
    return OpenShiftDataView::getTimeStr(d ? d->handoverStartTime : std::nullopt);
}

QString OpenShiftLogic::startDay() const
{
    const auto *d = detail();
    return OpenShiftDataView::getDayTimeStr(d ? d->handoverStartTime : std::nullopt);
}

QString OpenShiftLogic::endTime() const
{
    const auto *d = detail();
    return OpenShiftDataView::getTimeStr(d ? d->handoverEndTime : std::nullopt);
}

QString OpenShiftLogic::endDay() const
{
    const auto *d = detail();
    return OpenShiftDataView::getDayTimeStr(d ? d->handoverEndTime : std::nullopt);
}

QString OpenShiftLogic::shiftPerson() const
{
    const auto *d = detail();
    return d ? d->createUserName.value_or(QString()) : QString();
}

QString OpenShiftLogic::finishOrderNum() const
{
    const auto *d = detail();
    return d && d->finishOrderNum ? QString::number(*d->finishOrderNum) : QString();
}

QString OpenShiftLogic::avatarUrl()
{
    const auto &login = UserInfoManager::instance().loginResponse();
    const QString logo = login ? login->userLogo.value_or(QString()) : QString();
    // The text "null" anywhere in the value counts as no picture, since a missing picture can
    // arrive as that word and not only as an absent field.
    if (logo.isEmpty() || logo.contains(QLatin1String("null")))
        return {};
    return logo;
}

// The returned task is dropped on purpose of the void signature: the coroutine runs on by itself
// and can outlive both this call and the controller.
void OpenShiftLogic::queryOpenShiftStatus() { runQueryStatus(); }

QCoro::Task<> OpenShiftLogic::runQueryStatus()
{
    QPointer<OpenShiftLogic> self(this);
    const std::optional<QueryOpenShiftStatus> status = co_await ShiftApi::instance().queryOpenShiftStatus();
    // No reply leaves the former status and summary as they were and emits nothing.
    if (!self || !status)
        co_return;
    _openShiftStatus = status->detail;
    // Comparing the optional with true is false both for a closed shift and for an absent value,
    // so only a confirmed open shift asks for the summary. In that case runQueryList emits
    // updated(), once the summary is stored.
    if (_openShiftStatus == true) {
        co_await runQueryList();
        co_return;
    }
    Q_EMIT updated();
}

void OpenShiftLogic::queryOpenShiftList() { runQueryList(); }

QCoro::Task<> OpenShiftLogic::runQueryList()
{
    QPointer<OpenShiftLogic> self(this);
    std::optional<QueryOpenShiftList> list = co_await ShiftApi::instance().queryOpenShiftList();
    if (!self || !list)
        co_return;
    _openShiftList = std::move(list);
    Q_EMIT updated();
}

void OpenShiftLogic::openShift() { runOpenShift(); }

QCoro::Task<> OpenShiftLogic::runOpenShift()
{
    QPointer<OpenShiftLogic> self(this);
    const QString title = Messages::text("account_authorization_shift");
    // A refusal ends here with nothing changed. No check of self is needed before the dialog,
    // because showOpenShiftDialog is static and uses no member of this object.
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::shift))
        co_return;
    co_await OpenShiftDialogUtils::showOpenShiftDialog();
    // The dialog does not tell whether a shift was opened: the server does.
    if (self)
        self->queryOpenShiftStatus();
}

void OpenShiftLogic::beginHandover() { runBeginHandover(); }

QCoro::Task<> OpenShiftLogic::runBeginHandover()
{
    QPointer<OpenShiftLogic> self(this);
    const QString title = Messages::text("account_authorization_shift");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::shift))
        co_return;
    if (!self)
        co_return;
    // The three values are copied out before the next co_await, during which a new summary could
    // replace what d points to.
    const auto *d = detail();
    const std::optional<qint64> end = d ? d->handoverEndTime : std::nullopt;
    const std::optional<qint64> start = d ? d->handoverStartTime : std::nullopt;
    const std::optional<QString> id = d ? d->shiftListId : std::nullopt;
    // End comes before start, here and in the ShiftList constructor below. Both are optional
    // numbers of the same type, so swapping them would compile without a complaint.
    const std::optional<BeginHandoverShiftEntity> reply =
        co_await ShiftApi::instance().beginHandoverShift(end, start, id);
    if (!self)
        co_return;
    // Without an answer nothing is known about unsettled orders: the page stays (the request has
    // shown its error) rather than handing over as if there were none.
    if (!reply)
        co_return;
    // A reply without detail or without a count is read as zero unsettled orders, which is
    // different from no reply at all.
    const qint64 unsettled = reply->detail ? reply->detail->notFinishOrderNum.value_or(0) : 0;
    // Three outcomes follow. A count of 0 goes straight to the detail page; 3 with the flag at
    // Flag::yes asks whether to continue; 3 with any other flag shows a notice that can only be
    // acknowledged.
    if (unsettled < 1) {
        openDetail();
        co_return;
    }
    const QString count = QString::number(unsettled);
    // Detail is certainly present here: without it the count would be 0 and the branch above would
    // have returned.
    if (reply->detail->notFinishedOrderFlag == Flag::yes) {
        DialogUtils::NewAlertOptions options;
        options.positiveDes = Messages::text("hc_continue_jiao_ban");
        options.negativeDes = Messages::text("hc_shao_back_jiao_ban");
        // Postponing only closes the dialog; the shift page stays as it is.
        options.negative = DialogAction([](const DialogHandle &handle) { handle.close(); });
        const QString message = Messages::text("change_shift_unsettled_continue", {count});
        // This callback runs after the coroutine has finished, possibly when the page is gone, so
        // it captures the QPointer and not this. The dialog is closed before the route is
        // replaced.
        DialogUtils::showNewAlertControllerDialog(DialogAction([self](const DialogHandle &handle) {
                                                      handle.close();
                                                      if (self)
                                                          self->openDetail();
                                                  }),
                                                  message, options);
        co_return;
    }
    DialogUtils::NewAlertOptions options;
    options.positiveDes = Messages::text("hc_wo_notice_dao_le");
    options.singleButton = true;
    const QString message = Messages::text("change_shift_unsettled_block", {count});
    DialogUtils::showNewAlertControllerDialog(DialogAction([](const DialogHandle &handle) { handle.close(); }), message,
                                              options);
}

void OpenShiftLogic::openDetail()
{
    // Read afresh and not taken from the handover request, so a summary that arrived while the
    // question was on screen is the one passed on. Without a summary the shift goes out with all
    // three values absent.
    const auto *d = detail();
    const ShiftList shift(d ? d->handoverEndTime : std::nullopt, d ? d->handoverStartTime : std::nullopt,
                          d ? d->shiftListId : std::nullopt);
    AppNavigator::instance().replace(kDetailRoute, {{QStringLiteral("shiftList"), QVariant::fromValue(shift)}});
}

void OpenShiftLogic::openHistory(bool notHandedOver) const
{
    QVariantMap arguments;
    // True passes currentIndex 1; false passes an empty map and leaves the choice of tab to the
    // history page.
    if (notHandedOver)
        arguments.insert(QStringLiteral("currentIndex"), 1);
    AppNavigator::instance().push(kHistoryRoute, arguments);
}

#include "moc_open_shift_logic.cpp"
