/*
 * Runs the import dialog's three actions as coroutines that are started and not awaited: saving
 * the template, choosing a workbook, and uploading it. The choice leaves its path in a member that
 * the upload reads, so a file has to be chosen first. The dialog may be closed while any of them
 * waits, so each holds a QPointer to this object and tests it after waiting, before touching
 * members. A successful import also makes the management page and the goods browser load again.
 */
#include "module/commodity_manager/excel_import/excel_create_goods_dialog_state.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/commodity_manager/commodity_manager_main/logic/commodity_manager_main_logic.h"
#include "net/repository/device_api.h"
#include "net/repository/download_api.h"
#include "net/repository/goods_edit_api.h"
#include "pub/entity/goods/create_goods_entity.h"
#include "pub/entity/goods/excel_create_goods_entity.h"
#include "pub/image/image_utils.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "utils/app_toast.h"
#include "utils/deployment_config.h"
#include "pub/log/log_work.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {
void importToast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

// A deployment value under the key wins over the default, which is the image host plus the path.
// The slash is added only when the host lacks one, so the two join with a single slash either way.
QString templateAt(const char *key, const char *path)
{
    const QString host = ImageUtils::hostPrefix();
    const QString base = host.endsWith(u'/') ? host : host + u'/';
    return DeploymentConfig::instance().value(QString::fromLatin1(key), base + QString::fromLatin1(path));
}
} // namespace

ExcelCreateGoodsDialogState::ExcelCreateGoodsDialogState(QObject *parent) : QObject(parent) {}

ExcelCreateGoodsDialogState::~ExcelCreateGoodsDialogState()
{
    if (_cancelToken)
        _cancelToken->cancel();
}

QString ExcelCreateGoodsDialogState::getExampleUrl(const QString &countryCode)
{
    if (countryCode == QLatin1String("US"))
        return templateAt(templateEnKey, "SAAS/goods/image/2025/08/06/1754468118151/en_importTemplate20250001.xlsx");
    if (countryCode == QLatin1String("HK"))
        return templateAt(templateTwKey, "SAAS/goods/image/2025/08/06/1754468081798/tw_importTemplate20250001.xlsx");
    if (countryCode == QLatin1String("ES"))
        return templateAt(templateEsKey, "SAAS/goods/image/2025/08/06/1754468099787/es_importTemplate20250001.xlsx");
    return templateAt(templateZhKey, "SAAS/goods/image/2025/08/06/1754468062972/zh_importTemplate20250001.xlsx");
}

void ExcelCreateGoodsDialogState::downloadExample() { downloadTask(); }
void ExcelCreateGoodsDialogState::selectFile() { selectTask(); }

void ExcelCreateGoodsDialogState::upload()
{
    // One import at a time: a second press while the first still waits for the server is ignored,
    // so the same workbook is not sent twice.
    if (!_importing)
        uploadTask();
}

QCoro::Task<> ExcelCreateGoodsDialogState::downloadTask()
{
    QPointer<ExcelCreateGoodsDialogState> self(this);
    const QString title = Messages::text("commodity_selectStorageFileDirectory");
    const QString proposed = Messages::text("commodity_productImportTemplate") + QStringLiteral(".xlsx");
    const QStringList filters{QStringLiteral("xlsx")};
    const std::optional<QString> path = co_await FileDialogService::save(title, proposed, filters);
    // No path means there is nowhere to save; the task ends before any member has changed.
    if (!self || !path)
        co_return;
    const QString url = getExampleUrl(MessagesController::instance().countryCode());
    // The template is fetched only over a verified connection.
    if (QUrl(url).scheme() != QLatin1String("https")) {
        LogWork::writeLog(QStringLiteral("goods import: the template address is not https, not downloaded"), LogErrorType::netError);
        importToast("commodity_notGetFileDownloadFail");
        co_return;
    }
    // A newer download replaces the running one. The new token is kept both in the member, where
    // the destructor and the next download can cancel it, and in a local, by which this coroutine
    // later recognises whether it is still the current one.
    if (_cancelToken)
        _cancelToken->cancel();
    const CancelTokenPtr token = makeCancelToken();
    _cancelToken = token;
    _downloading = true;
    _progress = 0;
    Q_EMIT changed();
    const ServerArea::Progress onProgress = [self, token](qint64 received, qint64 total) {
        if (!self || token->isCancelled())
            return;
        // 50 of 200 bytes gives 0.25; a total of zero or less means the length is unknown and
        // gives -1, which also avoids a division by zero.
        self->_progress = total > 0 ? qreal(received) / qreal(total) : -1;
        Q_EMIT self->changed();
    };
    const std::optional<NetReply> reply =
        co_await DownloadApi::instance().downloadExampleUrl(url, *path, token, onProgress);
    // A closed dialog, or a download replaced by a newer one, reports nothing.
    if (!self || token->isCancelled() || self->_cancelToken != token)
        co_return;
    _downloading = false;
    // Without a reply the progress falls back to 0 and no success toast is shown.
    _progress = reply ? 1 : 0;
    Q_EMIT changed();
    if (reply)
        importToast("commodity_downloadSuccess");
}

QCoro::Task<> ExcelCreateGoodsDialogState::selectTask()
{
    QPointer<ExcelCreateGoodsDialogState> self(this);
    const QString title = Messages::text("commodity_selectFile");
    const QStringList filters{QStringLiteral("xlsx")};
    const std::optional<QString> path = co_await FileDialogService::open(title, filters);
    if (!self)
        co_return;
    // The ending is tested again although the picker was given a filter; "goods.XLSX" passes. A
    // refused or missing choice leaves the earlier file in place.
    if (!path || path->isEmpty() || !path->endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        importToast("commodity_getFileFail");
        co_return;
    }
    _filePath = *path;
    _fileName = QFileInfo(*path).fileName();
    Q_EMIT changed();
}

QCoro::Task<> ExcelCreateGoodsDialogState::uploadTask()
{
    if (_filePath.isEmpty()) {
        importToast("commodity_selectUploadFile");
        co_return;
    }
    QPointer<ExcelCreateGoodsDialogState> self(this);
    _importing = true;
    Q_EMIT changed();
    // A local copy, so choosing another file during the upload does not affect the one being sent.
    const QString filePath = _filePath;
    std::optional<ExcelCreateGoodsEntity> answer;
    const std::optional<CreateGoodsEntity> stored = co_await DeviceApi::instance().upload(filePath);
    // Two steps: the upload's answer carries a text that the create request needs. If the upload
    // fails or that text is empty, the second request is skipped and the answer stays empty.
    if (stored && stored->detail && !stored->detail->isEmpty())
        answer = co_await GoodsEditApi::instance().excelCreateGoods(*stored->detail);
    if (!self)
        co_return;
    _importing = false;
    Q_EMIT changed();
    if (!answer)
        co_return; // the request layer has told why; the file stays chosen for another try
    const std::optional<QStringList> failed = answer->detail ? answer->detail->errorGoodsList : std::nullopt;
    const bool someFailed = failed && !failed->isEmpty();
    // An answer without a failure list counts as a full success. With 2 failed goods and a success
    // number of 3 the lists are loaded again; with 2 failed and 0 or no number nothing was
    // created, so they are not.
    const bool created = !someFailed || (answer->detail->successNum && *answer->detail->successNum > 0);
    if (created) {
        if (CommodityManagerMainLogic *page = CommodityManagerMainLogic::to())
            page->getGoodListInfo();
        CommodityManagerMainLogic::refreshGoodsBrowser();
    }
    if (!someFailed)
        importToast("commodity_uploadSuccess");
    // Emitted before the failure list opens, so this dialog can close first. The code after it
    // uses only locals, and so does not depend on this object outliving the signal.
    Q_EMIT finished();
    if (someFailed) {
        CommodityManagerDialogs::ImportFailureInputs inputs;
        inputs.errorGoodsList = *failed;
        DialogUtils::open(CommodityManagerDialogs::excelCreateGoodsFail, std::move(inputs));
    }
}

#include "moc_excel_create_goods_dialog_state.cpp"
