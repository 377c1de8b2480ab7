/*
 * Keeps the filter of the credit orders list, supplies the query for its bills and exports them as
 * a spreadsheet. The filter object sends nothing itself: the list object reads its state in
 * query() and again when an export starts. The search text is kept apart from the filter, in the
 * list object, while an export takes its own as an argument.
 */
#include "module/account_manager/account_orders_providers.h"

#include "intl/messages.h"
#include "module/account_manager/kept_for_the_run.h"
#include "net/repository/download_api.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "pub/widget/dialog/spreadsheet_export.h"
#include "utils/app_clock.h"

#include <QRegularExpression>

AccountManagerSelectProvider &AccountManagerSelectProvider::instance()
{
    static AccountManagerSelectProvider *provider = new AccountManagerSelectProvider;
    return keptForTheRun(provider);
}

void AccountManagerSelectProvider::initData()
{
    // The fields are cleared one by one but a single signal follows, so watchers see the filter
    // only when it is wholly reset.
    _state.startTime.reset();
    _state.endTime.reset();
    _state.creditUserId.reset();
    _state.type.reset();
    _state.status.reset();
    _state.dayIndex = 0;
    Q_EMIT stateChanged();
}

void AccountManagerSelectProvider::changeSelectType(std::optional<QString> type) { _state.type = std::move(type); }

AccountManagerDetailListProvider &AccountManagerDetailListProvider::instance()
{
    static AccountManagerDetailListProvider *provider = new AccountManagerDetailListProvider;
    return keptForTheRun(provider);
}

QCoro::Task<> AccountManagerDetailListProvider::getList(bool refresh, QString nameOrMobile)
{
    // Stored before the base class runs, because query() takes no arguments and finds the text
    // here. A next page also replaces it, so the caller must pass the same text for each page of
    // one list.
    _nameOrMobile = std::move(nameOrMobile);
    co_await CreditBillListProvider::getList(refresh);
}

CreditBillListProvider::Query AccountManagerDetailListProvider::query() const
{
    Query next{accountManagerSelectProvider().state(), {}};
    // Every customer's bills: no customer and no status, whatever the state holds.
    next.options.type = next.filter.type;
    next.options.nameOrMobile = _nameOrMobile;
    return next;
}

QString AccountManagerDetailListProvider::exportFileName()
{
    // The pattern removes colons, blanks and hyphens, so a time of 14:07:09 ends up as 140709.
    // Windows does not allow a colon in a file name.
    const QString stamp = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).remove(QRegularExpression(QStringLiteral("[: -]")));
    return Messages::text("debtor_detail") + stamp + QStringLiteral(".xls");
}

QCoro::Task<> AccountManagerDetailListProvider::exportListCashierOrder(QString nameOrMobile)
{
    // Copied before the save dialog opens, so a filter changed while it is up does not alter this
    // export.
    const AccountState filter = accountManagerSelectProvider().state();
    const QString dialogTitle = Messages::text("pleaseSelectTheDirectoryToStoreTheFile");
    const QString proposed = exportFileName();
    const QStringList filters{QStringLiteral("xls")};
    const std::optional<QString> path = co_await FileDialogService::save(dialogTitle, proposed, filters);
    // The path is tested first, since it is dereferenced right after. Without a path or a prepared
    // folder the export ends before a request is sent.
    if (!path || !SpreadsheetExport::prepareFolder(*path, QStringLiteral("credit orders")))
        co_return;
    entity::Json body = entity::Json::object();
    // Unset fields are left out of the body instead of being sent empty. Customer and status are
    // not copied, in line with query().
    if (filter.startTime)
        body["startTime"] = filter.startTime->toStdString();
    if (filter.endTime)
        body["endTime"] = filter.endTime->toStdString();
    if (filter.type)
        body["type"] = filter.type->toStdString();
    if (!nameOrMobile.isEmpty())
        body["nameOrMobile"] = nameOrMobile.toStdString();
    // One token is shared by the progress toasts and the download, so both refer to the same
    // transfer.
    CancelTokenPtr token = makeCancelToken();
    ServerArea::Progress progress = SpreadsheetExport::progressToasts(token);
    const QString exportPath = QStringLiteral("order/orderSale/v1/exportCreditListList");
    const QString filePath = *path;
    const std::optional<NetReply> reply =
        co_await DownloadApi::instance().exportExcelUrl(exportPath, filePath, token, body, progress);
    SpreadsheetExport::keep(reply, filePath, QStringLiteral("credit orders"));
}

AccountManagerSelectProvider &accountManagerSelectProvider() { return AccountManagerSelectProvider::instance(); }
AccountManagerDetailListProvider &accountManagerDetailListProvider() { return AccountManagerDetailListProvider::instance(); }

#include "moc_account_orders_providers.cpp"
