/*
 * Drives the print records tab: the controls' slots start coroutines that take the filters from
 * the state object, fetch a page and add it to the shared record list, then emit updated() so that
 * the view reads rows() again. init() fills the ticket name choices before it loads, because a
 * chosen position is looked up in that same list. A reprint first passes a staff permission query,
 * then goes to the local printing engine or to the server, depending on the record's connect type.
 * The loading coroutines test a QPointer to the controller after a wait, since it may have been
 * destroyed meanwhile.
 */
#include "module/config_manager/print_record_controller.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/print_api.h"
#include "net/repository/order_record_api.h"
#include "net/repository/stall_api.h"
#include "pub/entity/codes/print_flow_status.h"
#include "pub/entity/print/ticket_content.h"
#include "pub/entity/stall/edit_booth_entity.h"
#include "pub/log/log_work.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/key_board_utils.h"

#include <QDateTime>
#include <QPointer>
#include <QSignalBlocker>
#include <QVariantMap>

namespace {

QString recordText(const char *key) { return Messages::text(key); }
QString recordValue(const std::optional<QString> &value) { return value.value_or(QString()); }

// `reason` is read as UTF-8 because the callers pass Chinese literals. The record is added through
// rowText(), which keeps the ticket's content out of the log.
void logReprintFailure(const char *reason, const ListPrintFlow::Rows &row)
{
    LogWork::writeLog(QString::fromUtf8(reason) + PrintRecordController::rowText(row), LogErrorType::printerError);
}

// Every interface language's name of a ticket kind: the server names a record in the language of
// the register that printed it, which need not be the language shown now.
QStringList ticketNamesInEveryLanguage(const char *displayKey)
{
    QStringList names;
    const QString key = QString::fromLatin1(displayKey);
    // A language without this key is skipped, so an empty name never gets into the list, and
    // languages that share a wording give one entry.
    for (const auto &[table, texts] : Messages::instance().keys()) {
        const QString name = texts.value(key);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

// ---- the state ----

PrintRecordState::PrintRecordState(QObject *parent)
    : QObject(parent)
    , _pageHelp(new JRefresherControlHelp(this))
    , _tableNoController(new TextEditingController(this))
    , _shortCodeController(new TextEditingController(this))
    , _orderIdController(new TextEditingController(this))
    , _ticketTypeMenuController(new SelectedMenuController(this))
    , _ticketNameMenuController(new SelectedMenuController(this))
{
    // The same constant is the limit that listPrintFlow() sends, so the paging control and the
    // request work with pages of equal size.
    _pageHelp->setPageSize(PrintRecordController::pageSize);
}

void PrintRecordState::setTicketNameOptions(const QStringList &options)
{
    _ticketNameOptions = options;
    Q_EMIT ticketNameOptionsChanged();
}

QString PrintRecordState::resolvePrintState(const std::optional<QString> &status)
{
    // A missing status becomes an empty code and, like any unknown code, ends at "not printed"
    // below.
    const QString code = recordValue(status);
    if (code == PrintFlowStatus::sent)
        return recordText("print_sent");
    if (code == PrintFlowStatus::printed)
        return recordText("print_printSuccessfully");
    if (code == PrintFlowStatus::failed)
        return recordText("print_printFailed");
    return recordText("print_notPrinted");
}

QColor PrintRecordState::resolvePrintStateColor(const std::optional<QString> &status)
{
    // Every record that did not print stands out.
    return recordValue(status) == PrintFlowStatus::printed ? Theme::textPrimary()
                                                      : Theme::negativeBright();
}

void PrintRecordState::unFocus() { Q_EMIT focusCleared(); }

// The two strings are what the next request sends and the two menu controllers are what the
// drop-downs show, so both pairs are reset together; otherwise a menu could show one filter while
// another is sent. Nothing is loaded here.
void PrintRecordState::reset()
{
    unFocus();
    _tableNoController->clear();
    _shortCodeController->clear();
    _orderIdController->clear();
    ticketType.clear();
    ticketName.clear();
    _ticketTypeMenuController->reset();
    _ticketNameMenuController->reset();
}

void PrintRecordState::release()
{
    _ticketNameOptions.clear();
    Q_EMIT ticketNameOptionsChanged();
    records.clear();
    unFocus();
    _tableNoController->clear();
    _shortCodeController->clear();
    _orderIdController->clear();
}

// ---- the controller ----

PrintRecordController::PrintRecordController(QObject *parent)
    : QObject(parent)
    , _state(new PrintRecordState(this))
{
}

PrintRecordController::~PrintRecordController()
{
    // The views go with the controller: nothing is told of the release any more.
    const QSignalBlocker quiet(_state);
    // The state is a child of this object, so it still exists at this point; ~QObject deletes it
    // only after this body has run.
    onClose();
}

void PrintRecordController::registerType()
{
    ControllerRegistry::registerOnce<PrintRecordController>();
}

PrintRecordController *PrintRecordController::to() { return findPageController<PrintRecordController>(); }

QStringList PrintRecordController::getTicketTypeList()
{
    // The order is part of the filter: chooseTicketType() derives the code it sends from the
    // position in this list, so an entry put in the middle would shift the codes of those after
    // it.
    return {recordText("quanBu"), recordText("dangKou_shouYinXiaoPiao"), recordText("daYinJiLu_houChuXiaoPiao"),
            recordText("daYinJiLu_biaoQianXiaoPiao")};
}

QString PrintRecordController::createTimeText(const std::optional<qint64> &createTime)
{
    // The time is shown in the register's own time zone. A record without one shows the epoch, for
    // example 1970-01-01 08:00:00 at UTC+8.
    return QDateTime::fromMSecsSinceEpoch(createTime.value_or(0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString PrintRecordController::rowText(const ListPrintFlow::Rows &row)
{
    // This is a separate JSON value, so erasing the content leaves `row` intact for the reprint
    // that still needs it.
    auto json = row.toJson();
    json.erase("printContent");
    return QString::fromStdString(json.dump());
}

// The maps keep the order of `records`, because the view hands a row's index back to reprint(),
// which uses it on that list.
QVariantList PrintRecordController::rows() const
{
    QVariantList out;
    out.reserve(_state->records.size());
    for (const ListPrintFlow::Rows &r : _state->records)
        out << QVariantMap{{QStringLiteral("createTime"), createTimeText(r.createTime)},
                           {QStringLiteral("orderId"), recordValue(r.orderId)},
                           {QStringLiteral("tableNo"), recordValue(r.tableNo)},
                           {QStringLiteral("shortCode"), recordValue(r.shortCode)},
                           {QStringLiteral("ticketName"), recordValue(r.ticketName)},
                           {QStringLiteral("deviceName"), recordValue(r.deviceName)},
                           {QStringLiteral("statusText"), PrintRecordState::resolvePrintState(r.status)},
                           {QStringLiteral("statusColor"), PrintRecordState::resolvePrintStateColor(r.status)}};
    return out;
}

QCoro::Task<> PrintRecordController::init()
{
    QPointer<PrintRecordController> self(this);
    auto reply = co_await StallApi::instance().getListTicket();
    if (!self)
        co_return;
    QStringList options{recordText("quanBu")};
    // When the request fails, the choices hold just the "all" entry and the records are loaded all
    // the same; only a successful reply without templates ends early.
    if (reply) {
        const std::optional<EditBoothEntity> &page = reply->optional();
        const auto templates = page ? page->rows.value_or(QList<detail_stall::TicketInfos>{})
                                    : QList<detail_stall::TicketInfos>{};
        if (templates.isEmpty()) {
            // A shop without ticket templates has no records to show: the tab opens on its empty view.
            _state->setTicketNameOptions(options);
            Q_EMIT updated();
            co_return;
        }
        for (const detail_stall::TicketInfos &t : templates)
            options << t.ticketName.value_or(QStringLiteral("--"));
    }
    _state->setTicketNameOptions(options);
    co_await listPrintFlow(true);
}

QCoro::Task<bool> PrintRecordController::listPrintFlow(bool isRefresh)
{
    QPointer<PrintRecordController> self(this);
    JRefresherControlHelp *paging = _state->pageHelp();
    // The paging control has to finish its preparation first, as the offset sent with the request
    // is read from it afterwards.
    co_await paging->requestData(isRefresh);
    if (!self)
        co_return false;
    const qint64 offset = paging->offset();
    const qint64 limit = pageSize;
    // The filters as they stand now, named before the call (nothing built inside an awaited call).
    const ServerArea::Text orderId = _state->orderIdController()->text().trimmed();
    const ServerArea::Text shortCode = _state->shortCodeController()->text().trimmed();
    const ServerArea::Text tableNo = _state->tableNoController()->text().trimmed();
    const ServerArea::Text ticketName = _state->ticketName.trimmed();
    const ServerArea::Text ticketType = _state->ticketType.trimmed();
    auto reply = co_await PrintApi::instance().listPrintFlow(offset, limit, orderId, shortCode, tableNo,
                                                             ticketName, ticketType);
    if (!self)
        co_return false;
    // A failed load leaves `records` untouched, so the pages already shown stay; the paging
    // control is told, so that it can leave its loading state.
    if (!reply) {
        paging->requestDataFail();
        Q_EMIT updated();
        co_return false;
    }
    // Clearing waits until the reply has arrived. Done before the request, it would empty the list
    // during the wait and lose the old records on a failure.
    if (isRefresh)
        _state->records.clear();
    const std::optional<ListPrintFlow> &page = reply->optional();
    if (page && page->rows)
        _state->records.append(*page->rows);
    // A successful reply without a page reports a total of 0 and still counts as loaded.
    paging->requestDataSuccess(isRefresh, page ? PageTotal::of(page->total) : 0);
    Q_EMIT updated();
    co_return true;
}

// The returned task is dropped on purpose here and in the slots below: a QCoro task starts at once
// and runs on to its end without its Task object.
void PrintRecordController::start() { init(); }

void PrintRecordController::refresh() { listPrintFlow(true); }

void PrintRecordController::loadMore() { listPrintFlow(false); }

void PrintRecordController::query() { _query(); }

QCoro::Task<> PrintRecordController::_query()
{
    QPointer<PrintRecordController> self(this);
    _state->unFocus();
    DialogHandle loading;
    DialogUtils::showLoadingDialog(recordText("daYinJiLu_querying") + QStringLiteral("..."), false, &loading);
    if (self)
        co_await self->listPrintFlow(true);
    // The handle lives in the coroutine's frame, so the dialog is closed after a failed load too,
    // and even when the controller has gone in the meantime.
    loading.close();
}

void PrintRecordController::emptyRefresh() { _emptyRefresh(); }

// Loads with the filters as they stand, like _query(), but leaves the focus of the text fields
// alone.
QCoro::Task<> PrintRecordController::_emptyRefresh()
{
    QPointer<PrintRecordController> self(this);
    DialogHandle loading;
    DialogUtils::showLoadingDialog(recordText("commodity_loading"), true, &loading);
    if (self)
        co_await self->listPrintFlow(true);
    loading.close();
}

void PrintRecordController::chooseTicketType(int position)
{
    // Position 0 is "all" and sends an empty filter; the entries after it count from zero, so
    // position 1 sends "0" and position 3 sends "2".
    _state->ticketType = position <= 0 ? QString() : QString::number(position - 1);
}

void PrintRecordController::chooseTicketName(int position)
{
    const QStringList &options = _state->ticketNameOptions();
    // Here the name itself is the filter. Position 0 ("all") and a position beyond the current
    // choices both send none.
    _state->ticketName = position <= 0 || position >= options.size() ? QString() : options[position];
}

void PrintRecordController::reset()
{
    _state->reset();
    Q_EMIT updated();
}

void PrintRecordController::onClose() { _state->release(); }

void PrintRecordController::reprint(int index)
{
    if (index < 0 || index >= _state->records.size())
        return;
    // The record is passed by value: the coroutine waits for the permission, and a refresh may
    // clear the list during that time.
    _reprint(_state->records[index]);
}

QCoro::Task<> PrintRecordController::_reprint(ListPrintFlow::Rows row)
{
    QPointer<PrintRecordController> self(this);
    const QString title = recordText("account_authorization_printRecordReprint");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::printRecordReprint);
    if (!granted || !self)
        co_return;
    co_await self->printContent(std::move(row));
}

// Works only on its own copy of the record and on shared services, not on members, so it needs no
// check of the controller after its waits. Both fields tested first are required whichever way the
// ticket is printed.
QCoro::Task<> PrintRecordController::printContent(ListPrintFlow::Rows row)
{
    const QString connectType = recordValue(row.connectType);
    if (connectType.isEmpty()) {
        AppToast::showToastCenter(recordText("print_printFailed"));
        logReprintFailure("打印失败!connectType 为空，", row);
        co_return;
    }
    if (recordValue(row.ticketName).isEmpty()) {
        AppToast::showToastCenter(recordText("daYinJiLu_printingFailedBillNameIsEmptyToast"));
        logReprintFailure("打印失败!票据名称为空!，", row);
        co_return;
    }
    if (connectType != PrinterCodes::code(PrinterConnectType::cloud)) {
        // A printer this register drives: its stored job goes to the printing engine once more,
        // which reports the outcome to the server itself.
        DialogHandle loading;
        DialogUtils::showLoadingDialog(recordText("daYinJiLu_printingInProgress") + QStringLiteral("..."), false, &loading);
        PrinterManager::instance().checkRePrinterContent(row.printContent, rowText(row));
        // The engine call is not awaited, so the dialog stays up for a fixed time and closes
        // whatever the outcome of the print.
        co_await AppClock::sleep(localPrintDialogMs);
        loading.close();
        co_return;
    }
    // The server wants a ticket code while the record holds only a name, so the name is compared
    // with the wording of every language. A record printed under another interface language is
    // thus still found; an empty code means that no kind has this name.
    const QString code = TicketPrintH5Value::printCodeForName(recordValue(row.ticketName), &ticketNamesInEveryLanguage);
    if (code.isEmpty()) {
        AppToast::showToastCenter(recordText("print_printFailed"));
        logReprintFailure("打印失败!ticketType 为空，", row);
        co_return;
    }
    const QStringList typeList{code};
    auto reply = co_await OrderRecordApi::instance().printH5(row.orderId, typeList);
    // The toast needs both a successful call and a value in the reply; in other cases this method
    // shows nothing.
    if (reply && reply->has_value())
        AppToast::showToast(recordText("form_requestSuccess"));
}

void PrintRecordController::closeKeyBoard() { KeyBoardUtils::closeKeyBoard(); }

PrintRecordBinding::PrintRecordBinding(QObject *parent)
    : QObject(parent)
    , _controller(PrintRecordController::to())
{
}

#include "moc_print_record_controller.cpp"
