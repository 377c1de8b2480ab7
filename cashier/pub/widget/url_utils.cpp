#include "pub/widget/url_utils.h"

#include "intl/messages.h"
#include "net/apis.h"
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

namespace {
QString urlComponent(const QString &text)
{
    // Qt keeps letters, digits and -._~ already; the rest of what a URL component may hold as it is.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}
} // namespace

QString UrlUtils::getUrlByParams(const Params &params, const QString &path)
{
    if (params.isEmpty())
        return QString();
    QStringList pairs;
    pairs.reserve(params.size());
    for (const auto &[key, value] : params)
        pairs << urlComponent(key) + u'=' + urlComponent(value);
    return Apis::baseUrl() + path + u'?' + pairs.join(u'&');
}
