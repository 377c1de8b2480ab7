#include "global/app_update/update_manager_dialog_state.h"

#include "global/app_update/update_installer.h"
#include "global/app_update/windows_update_progress_controller.h"
#include "global/app_update/windows_update_progress_dialog.h"
#include "global/global.h"
#include "net/http_client.h"
#include "net/local/local_repository.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#include <expected>

namespace {

// The installer may be large; a reply past this is not an installer.
constexpr qint64 kMaxInstallerBytes = qint64(4) * 1024 * 1024 * 1024;
constexpr qint64 kMaxSignatureBytes = qint64(1024) * 1024;

QString updateText(const char *key)
{
    return qtTrId(key);
}

NetRequest updateRequest(const QString &url)
{
    NetRequest request;
    request.method = Method::GET;
    request.path = url;
    request.connectTimeoutMs = UpdateManagerDialogState::connectTimeoutMs;
    request.receiveTimeoutMs = UpdateManagerDialogState::receiveTimeoutMs;
    // A large installer on a slow line may take long; only a stalled transfer ends it.
    request.totalTimeoutMs = 0;
    return request;
}

// The progress dialog of one download, closed once whatever happens.
struct ProgressView {
    UpdateProgress shown;
    void close()
    {
        if (shown.controller)
            shown.controller->dispose();
        WindowsUpdateProgressDialog::dismiss(shown);
        shown = {};
    }
};

QString launchText(const UpdateInstaller::Launch &launch)
{
    QStringList parts{launch.program};
    parts += launch.arguments;
    return parts.join(QLatin1Char(' '));
}

// Fetches, checks and runs the installer; the reason when any step failed.
QCoro::Task<std::expected<void, QString>> downloadAndInstall(QString url, ProgressView *progress)
{
    using Failure = std::unexpected<QString>;
    UpdateInstaller &installer = UpdateInstaller::current();
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("cashier_update"));
    if (!QDir().mkpath(folder))
        co_return Failure(QStringLiteral("无法创建更新目录: ") + folder);
    const QString name = UpdateManagerDialogState::installerFileName(url, installer.installerSuffix());
    const QString filePath = QDir(folder).filePath(name);
    UpdateManagerDialogState::writeLog(QStringLiteral("开始下载安装程序: ") + url + QStringLiteral(" -> ") + filePath);

    progress->shown = WindowsUpdateProgressDialog::show();
    QPointer<WindowsUpdateProgressController> controller = progress->shown.controller;

    HttpClient client(QStringLiteral("update"), QString());
    NetRequest request = updateRequest(url);
    request.savePath = filePath;
    request.maxReplyBytes = kMaxInstallerBytes;
    const QString downloading = updateText("update_downloading");
    request.onProgress = [controller, downloading](qint64 received, qint64 total) {
        if (controller && total > 0)
            controller->updateProgressValue(double(received) / double(total), downloading);
    };
    const NetOutcome fetched = co_await client.fetch(request);
    if (!fetched)
        co_return Failure(fetched.error().describe());
    if (!QFileInfo::exists(filePath))
        co_return Failure(QStringLiteral("下载的文件不存在: ") + filePath);

    NetRequest signatureRequest = updateRequest(url + QStringLiteral(".sig"));
    signatureRequest.maxReplyBytes = kMaxSignatureBytes;
    const NetOutcome signature = co_await client.fetch(signatureRequest);
    if (!signature) {
        QFile::remove(filePath);
        co_return Failure(QStringLiteral("安装程序的签名无法下载: ") + signature.error().describe());
    }
    const QString refused = installer.verify(filePath, signature->body);
    if (!refused.isEmpty()) {
        QFile::remove(filePath);
        UpdateManagerDialogState::writeLog(QStringLiteral("安装程序签名校验失败，已删除: ") + filePath);
        co_return Failure(QStringLiteral("安装程序签名校验失败: ") + refused);
    }
    UpdateManagerDialogState::writeLog(QStringLiteral("安装程序签名校验通过"));

    if (controller)
        controller->updateProgressValue(1.0, updateText("update_launching"));
    co_await AppClock::sleep(500);

    const UpdateInstaller::Launch launch = installer.launchFor(filePath);
    UpdateManagerDialogState::writeLog(QStringLiteral("准备启动安装程序..."));
    UpdateManagerDialogState::writeLog(QStringLiteral("执行安装命令: ") + launchText(launch));
    UpdateManagerDialogState::writeLog(QStringLiteral("文件路径: ") + filePath);
    UpdateManagerDialogState::writeLog(QStringLiteral("文件大小: %1 bytes").arg(QFileInfo(filePath).size()));
    UpdateManagerDialogState::writeLog(QStringLiteral("安装参数列表: [")
                                       + launch.arguments.join(QStringLiteral(", ")) + QLatin1Char(']'));
    UpdateManagerDialogState::writeLog(QStringLiteral("安装参数字符串: ") + launch.arguments.join(QLatin1Char(' ')));
    const std::expected<int, QString> ran = co_await installer.run(launch);
    if (!ran)
        co_return Failure(QStringLiteral("无法启动安装程序: ") + ran.error());
    UpdateManagerDialogState::writeLog(QStringLiteral("安装程序退出码: %1").arg(*ran));
    if (*ran != 0)
        co_return Failure(QStringLiteral("安装程序退出码: %1").arg(*ran));
    co_return std::expected<void, QString>();
}

} // namespace

UpdateManagerDialogState::UpdateManagerDialogState(QObject *parent)
    : QObject(parent)
{
}

void UpdateManagerDialogState::decline()
{
    const QString today = AppClock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    LocalRepository::instance().saveUpdateTime(today);
}

void UpdateManagerDialogState::downloadWindows(const QString &url)
{
    runDownload(url);
}

void UpdateManagerDialogState::writeLog(const QString &text)
{
    LogWork::writeLog(text, LogErrorType::updateVersion);
}

QString UpdateManagerDialogState::installerFileName(const QString &url, const QString &suffix)
{
    const QString fallback = QStringLiteral("cashier_update") + suffix;
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || suffix.isEmpty())
        return fallback;
    // The last segment as sent, then decoded: an encoded separator inside it cannot split it.
    const QString encodedPath = parsed.path(QUrl::FullyEncoded);
    const QString encodedSegment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString segment = QUrl::fromPercentEncoding(encodedSegment.toUtf8());
    // Only a plain file name is kept: nothing that names another folder or drive.
    if (segment.isEmpty() || !segment.endsWith(suffix) || segment == suffix || segment.contains(QLatin1Char('\\'))
        || segment.contains(QLatin1Char('/')) || segment.contains(QLatin1Char(':')) || segment.contains(QLatin1String(".."))
        || segment.contains(QChar(0)))
        return fallback;
    return segment;
}

QCoro::Task<bool> UpdateManagerDialogState::runDownload(QString url)
{
    ProgressView progress;
    const std::expected<void, QString> installed = co_await downloadAndInstall(url, &progress);
    if (!installed) {
        progress.close();
        writeLog(QStringLiteral("下载或安装失败: ") + installed.error());
        AppToast::showToast(updateText("update_failed") + installed.error());
        co_return false;
    }
    writeLog(QStringLiteral("✓ 安装程序已启动"));
    progress.close();
    co_await AppClock::sleep(1000);
    writeLog(QStringLiteral("安装程序已启动，当前应用即将被关闭..."));
    AppToast::showToast(updateText("update_installer_started"));
    co_await AppClock::sleep(500);
    writeLog(QStringLiteral("正在退出当前应用..."));
    co_await Global::instance().exitApp();
    co_return true;
}

#include "moc_update_manager_dialog_state.cpp"
