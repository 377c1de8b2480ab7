#include "pub/widget/url_utils.h"

#include "intl/messages.h"
#include "net/apis.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>
#include <mutex>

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
    LogWork::writeLog(QStringLiteral("链接丢失了:") + UrlUtils::withoutQuery(url), LogErrorType::dataParserError);
}

// While the platform is asked to open an address, its own warnings about it (no browser found, a
// platform without the service) are dropped: they print the whole address to standard error.
// (Messages of other threads pass through the handler too: the address is read under its lock.)
QtMessageHandler g_outerHandler = nullptr;
std::mutex g_addressLock;
QString g_openedAddress;

void quietAboutTheAddress(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QString address;
    {
        const std::lock_guard<std::mutex> lock(g_addressLock);
        address = g_openedAddress;
    }
    if (type != QtDebugMsg && type != QtInfoMsg && !address.isEmpty() && text.contains(address))
        return;
    if (g_outerHandler)
        g_outerHandler(type, context, text);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

bool openQuietly(const QUrl &address)
{
    {
        const std::lock_guard<std::mutex> lock(g_addressLock);
        g_openedAddress = UrlUtils::withoutQuery(address.toString());
    }
    g_outerHandler = qInstallMessageHandler(quietAboutTheAddress);
    const bool opened = QDesktopServices::openUrl(address);
    qInstallMessageHandler(g_outerHandler);
    {
        const std::lock_guard<std::mutex> lock(g_addressLock);
        g_openedAddress.clear();
    }
    return opened;
}
} // namespace

QString UrlUtils::withoutQuery(const QString &url)
{
    const qsizetype end = url.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return end < 0 ? url : url.left(end);
}

QCoro::Task<bool> UrlUtils::launchUrls(QString url, bool toastRefusal)
{
    const QUrl address(url);
    // Nothing to open: the line says what was asked for, and no toast tells the cashier of a link
    // that never was one.
    if (url.trimmed().isEmpty() || !address.isValid()) {
        logLostUrl(url);
        co_return false;
    }
    if (openQuietly(address))
        co_return true;
    if (toastRefusal)
        AppToast::showToastCenter(Messages::text(QStringLiteral("tips_loss_url")));
    logLostUrl(url);
    co_return false;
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
