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
#include <QTemporaryDir>
#include <QUrl>

#include <expected>

#include <sys/stat.h>
#include <unistd.h>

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

// What the signature check saw of the installer: the file it read, by identity. The file is run only
// while the path still names that same file, unchanged, in the folder made for this download.
struct CheckedFile {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // The modification time can be set back by whoever may write the file; the change time
    // cannot (setting either time sets it to now), so an in-place rewrite always shows in it.
    timespec changed{};
};

// The program's own private folder: a real folder (not a link) of this user that nobody else may
// enter. Empty when it is; otherwise why not.
QString privateFolderRefusal(const QString &folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return QStringLiteral("更新目录不存在: ") + folder;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("更新目录不属于本程序: ") + folder;
    return QString();
}

// The installer as it is on disk now: a plain file of this user (not a link, one name only) that
// only this user may write. Empty with `checked` filled when it is.
QString ownFileRefusal(const QString &path, CheckedFile *checked)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("下载的文件不存在: ") + path;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1
        || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("安装程序不属于本程序: ") + path;
    *checked = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    return QString();
}

// Whether the path still names the file that was checked, unchanged since.
QString changedSinceCheck(const QString &folder, const QString &path, const CheckedFile &checked)
{
    if (const QString refused = privateFolderRefusal(folder); !refused.isEmpty())
        return refused;
    CheckedFile now;
    if (const QString refused = ownFileRefusal(path, &now); !refused.isEmpty())
        return refused;
    if (now.device != checked.device || now.inode != checked.inode || now.size != checked.size
        || now.modified.tv_sec != checked.modified.tv_sec || now.modified.tv_nsec != checked.modified.tv_nsec
        || now.changed.tv_sec != checked.changed.tv_sec || now.changed.tv_nsec != checked.changed.tv_nsec)
        return QStringLiteral("安装程序在校验后被改动: ") + path;
    return QString();
}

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
    // A folder made fresh for this download, that only this user may enter: a shared, fixed folder
    // could be made beforehand by anyone, who could then swap the installer after its check.
    QTemporaryDir privateFolder(QDir(QDir::tempPath()).filePath(QStringLiteral("cashier_update-XXXXXX")));
    if (!privateFolder.isValid())
        co_return Failure(QStringLiteral("无法创建更新目录: ") + privateFolder.errorString());
    const QString folder = privateFolder.path();
    if (const QString refused = privateFolderRefusal(folder); !refused.isEmpty())
        co_return Failure(refused);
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
    // Read-only from here on: what is checked next is what runs.
    if (!QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        co_return Failure(QStringLiteral("安装程序无法设为只读: ") + filePath);
    CheckedFile checked;
    if (const QString refused = ownFileRefusal(filePath, &checked); !refused.isEmpty())
        co_return Failure(refused);

    NetRequest signatureRequest = updateRequest(url + QStringLiteral(".sig"));
    signatureRequest.maxReplyBytes = kMaxSignatureBytes;
    const NetOutcome signature = co_await client.fetch(signatureRequest);
    if (!signature)
        co_return Failure(QStringLiteral("安装程序的签名无法下载: ") + signature.error().describe());
    const QString refused = installer.verify(filePath, signature->body);
    if (!refused.isEmpty()) {
        UpdateManagerDialogState::writeLog(QStringLiteral("安装程序签名校验失败，已删除: ") + filePath);
        co_return Failure(QStringLiteral("安装程序签名校验失败: ") + refused);
    }
    // The check read whatever the path named while it ran: it counts only if that is still the
    // file seen before it.
    if (const QString moved = changedSinceCheck(folder, filePath, checked); !moved.isEmpty())
        co_return Failure(moved);
    UpdateManagerDialogState::writeLog(QStringLiteral("安装程序签名校验通过"));

    if (controller)
        controller->updateProgressValue(1.0, updateText("update_launching"));
    co_await AppClock::sleep(500);

    if (const QString moved = changedSinceCheck(folder, filePath, checked); !moved.isEmpty())
        co_return Failure(moved);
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
    // The installer ran to its end: the folder stays for what it may have left to finish.
    privateFolder.setAutoRemove(false);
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
