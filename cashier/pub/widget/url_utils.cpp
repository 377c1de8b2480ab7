#include "pub/widget/url_utils.h"

#include "intl/messages.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"

#include <QDesktopServices>
#include <QUrl>

UrlUtils *UrlUtils::_instance = nullptr;

UrlUtils &UrlUtils::instance()
{
    if (!_instance)
        _instance = new UrlUtils();
    return *_instance;
}

namespace {
void logLostUrl(const QString &url)
{
    LogWork::writeLog(QStringLiteral("链接丢失了:") + url, LogErrorType::dataParserError);
}
} // namespace

QCoro::Task<> UrlUtils::launchUrls(QString url)
{
    const QUrl address(url);
    // Nothing to open: the line says what was asked for, and no toast tells the cashier of a link
    // that never was one.
    if (url.trimmed().isEmpty() || !address.isValid()) {
        logLostUrl(url);
        co_return;
    }
    if (QDesktopServices::openUrl(address))
        co_return;
    AppToast::showToastCenter(Messages::text(QStringLiteral("tips_loss_url")));
    logLostUrl(url);
}
