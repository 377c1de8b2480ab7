// Log upload by mail: the archive, the mail body and the SMTP send.

#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/shop_type.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"
#include "utils/file_utils.h"
#include "utils/mail_address.h"
#include "utils/package_info_utils.h"
#include "utils/smtp_mailer.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

// Holds the one provider slot of the process. It is handed out by reference, so setShopProvider
// writes the same object that currentShop and seamEntries read, and it is built on first use,
// whatever the start-up order of other statics.
LogHelper::ShopProvider &shopProvider()
{
    static LogHelper::ShopProvider provider;
    return provider;
}

// The shop from the installed provider, asked anew on each call. Without a provider the gap is
// reported by name and the answer is empty; the upload then still goes on, with an empty archive
// name and blank shop rows.
std::optional<LogHelper::ShopIdentity> currentShop()
{
    if (!shopProvider()) {
        UnsetSeamLog::once(QStringLiteral("LogHelper::setShopProvider"));
        return std::nullopt;
    }
    return shopProvider()();
}

QString yesNo(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// `key` is a translation id, looked up only when the toast is shown. Callers pass their own
// isToast on, so an upload without toasts takes the same paths in silence.
void toast(bool isToast, const char *key)
{
    if (isToast)
        AppToast::showToastCenter(qtTrId(key));
}

// Monotonic time of the last accepted remote request; empty until there is one, which lets the
// first request through.
std::optional<qint64> &lastRemoteUploadMs()
{
    static std::optional<qint64> at;
    return at;
}

} // namespace

void LogHelper::setShopProvider(ShopProvider provider) { shopProvider() = std::move(provider); }

QString LogHelper::netStatus()
{
    // The connectivity poller's network kind, as the log header shows it; "unknown" while no
    // poller reports one.
    const QString kind = LogConfig::networkStateProvider().networkKind();
    return kind.isEmpty() ? QStringLiteral("unknown") : kind;
}

// Drops everything but ASCII letters, digits, underscores and Chinese characters from a copy of
// the text: "Shop-1 (东店)" becomes "Shop1东店". A text made only of other characters comes back
// empty.
QString LogHelper::retainAlphanumericAndChinese(const QString &text)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_\\x{4e00}-\\x{9fa5}]"));
    QString out = text;
    return out.remove(other);
}

QString LogHelper::_buildMailBodyText()
{
    const QString separator = QStringLiteral("---------------------------------");
    QStringList rows;
    // Each row brings the rule below it, so the table needs just one extra rule on top, added
    // before the first row.
    const auto row = [&rows, &separator](const QString &line) { rows << line << separator; };
    const std::optional<ShopIdentity> shop = currentShop();
    const QString shopType = LocalRepository::instance().readShopType();
    // Any stored type other than the two named ones, an empty one included, is shown as the mixed
    // mode.
    const QString mode = shopType == ShopType::payFirst   ? QStringLiteral("快餐模式")
                         : shopType == ShopType::payAfter ? QStringLiteral("正餐模式")
                                                          : QStringLiteral("混合经营模式");
    const auto text = [](const char *key, const char *fallback = "") {
        return SpManager::getString(QString::fromLatin1(key), QString::fromLatin1(fallback));
    };
    // The fallback is applied again to the result, since getBool can still answer with no value.
    const auto flag = [](const char *key, bool fallback) {
        return yesNo(SpManager::getBool(QString::fromLatin1(key), fallback).value_or(fallback));
    };
    DeviceInfoUtil &device = DeviceInfoUtil::instance();

    rows << separator;
    row(QStringLiteral("追加信息名称    |    详情描述"));
    row(QStringLiteral("netStatus     |    ") + netStatus());
    row(QStringLiteral("shopName      |    ") + (shop ? shop->name : QString()));
    row(QStringLiteral("shopId        |    ") + (shop ? shop->id : QString()));
    row(QStringLiteral("appName       |    ") + PackageInfoUtils::appName);
    row(QStringLiteral("version       |    ") + PackageInfoUtils::version);
    row(QStringLiteral("buildNo       |    ") + PackageInfoUtils::buildNumber + buildSuffix);
    row(QStringLiteral("branSn        |    ") + device.branSn);
    row(QStringLiteral("deviceSn      |    ") + device.getDeviceId());
    row(QStringLiteral("deviceId(cashierId)    |    ") + LocalRepository::instance().getCashierId());
    row(QStringLiteral("platformInfo  |    ") + device.deviceDetail);
    row(QStringLiteral("经营模式       |    ") + mode);
    row(QStringLiteral("前置摄像头是否启用     |    ") + yesNo(text(SpKeys::frontCamera) == Flag::yes));
    row(QStringLiteral("副屏是否启用          |    ") + yesNo(text(SpKeys::subScreen, "0") == Flag::yes));
    row(QStringLiteral("收银机结账是否播报          |    ") + flag(SpKeys::cashierPaymentVoicePlaySwitch, true));
    row(QStringLiteral("订单来单是否播报          |    ") + flag(SpKeys::orderSourceVoicePlaySwitch, true));
    row(QStringLiteral("收银秤是否启用          |    ") + flag(SpKeys::electronicScaleSwitch, false));
    row(QStringLiteral("数字客显是否启用          |    ") + flag(SpKeys::digitalDisplaySwitch, false));
    row(QStringLiteral("自动结账是否启用          |    ") + yesNo(text(SpKeys::spAutoPayType, "1") == Flag::yes));
    rows << QStringLiteral("附件信息如下：\n");
    return rows.join(QLatin1Char('\n'));
}

QCoro::Task<bool> LogHelper::upLoadedLog(bool isToast)
{
    // A second call during a running upload gives up at once, without a toast. There is no
    // co_await between this test and taking the flag, so another coroutine on the same thread
    // cannot slip in between.
    if (!uploadFree)
        co_return false;
    uploadFree = false;
    // Gives the flag back on every way out below, failures included; without it one early
    // co_return would block all later uploads.
    struct Release {
        LogHelper *self;
        ~Release() { self->uploadFree = true; }
    } release{this};

    const std::optional<ShopIdentity> shop = currentShop();
    const QString name = retainAlphanumericAndChinese(shop ? shop->name : QString());
    // The files as they are archived: only these are deleted after the send, and only when they did
    // not change meanwhile, so entries written during the upload survive.
    const auto listed = co_await FileUtils::getFileList();
    const auto archive = co_await FileUtils::zipFiles(name);
    if (!archive || !listed) {
        toast(isToast, "logUploadError");
        co_return false;
    }
    // The archiving worked but gave no archive: there is nothing to send, which counts as success.
    if (!archive->has_value()) {
        toast(isToast, "noLogUpload");
        co_return true;
    }

    const MailAddress &mail = MailAddress::instance();
    if (!mail.isComplete()) {
        toast(isToast, "logUploadError");
        co_return false;
    }
    MailMessage message;
    message.from = mail.sender();
    message.to = mail.recipient();
    message.cc = mail.mailAddress();
    message.subject = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') + qtTrId("cashier")
                      + QLatin1Char(' ') + qtTrId("errorLogUpload") + QLatin1Char(' ');
    message.text = _buildMailBodyText();
    message.attachmentPath = (*archive)->absoluteFilePath();
    SmtpMailer::Account account;
    account.url = mail.smtpUrl();
    account.user = mail.sender();
    account.password = mail.password();
    // The account and the message are moved into the send and must not be used afterwards. On
    // failure the function returns before the deletion below, so the logs stay for another try.
    const auto sent = co_await SmtpMailer::send(std::move(account), std::move(message), mailLimitMs);
    if (!sent) {
        toast(isToast, "logUploadError");
        co_return false;
    }
    toast(isToast, "logUploadSuccess");
    for (const QFileInfo &file : *listed) {
        // A new QFileInfo reads the file's present state to compare with the listed one. A file
        // listed with 2000 bytes that now has 2300 is kept for the next upload.
        const QFileInfo now(file.absoluteFilePath());
        const QString suffix = now.suffix();
        if ((suffix == QLatin1String("log") || suffix == QLatin1String("dmp")) && now.lastModified() == file.lastModified()
            && now.size() == file.size())
            QFile::remove(now.absoluteFilePath());
    }
    // The files kept open for writing may be among the removed ones: their space goes with them.
    _kept.clear();
    co_return true;
}

QCoro::Task<bool> LogWork::upLoadedLog(bool isToast)
{
    // Queued entries must be in the files before these are listed and archived, or the mail would
    // lack the latest ones.
    co_await LogHelper::instance().flushAll();
    co_return co_await LogHelper::instance().upLoadedLog(isToast);
}

QCoro::Task<bool> LogWork::upLoadedLogFromRemote()
{
    const qint64 now = AppClock::monotonicMs();
    // With the interval of 600000 ms, a request 500000 ms after the last accepted one is dropped
    // and one after exactly 600000 ms passes. A dropped request does not move the window.
    if (lastRemoteUploadMs() && now - *lastRemoteUploadMs() < remoteUploadIntervalMs) {
        writeLog(QStringLiteral("远程日志上传请求过于频繁，已忽略"), LogErrorType::mqttMessage);
        co_return false;
    }
    // Set before the upload is awaited, so a request arriving while it runs is dropped too. A
    // failed upload also uses up the window.
    lastRemoteUploadMs() = now;
    co_return co_await upLoadedLog(false);
}

void LogWork::_resetRemoteUploadWindow() { lastRemoteUploadMs().reset(); }

// Reports whether a shop provider is installed at the time of the call.
SeamEntries LogHelper::seamEntries()
{
    return {{QStringLiteral("LogHelper.shopProvider"), bool(shopProvider())}};
}
