#include "net/header_interceptor.h"

#include "net/request_identity.h"
#include "net/token_manager.h"

namespace {
int defaultPort(const QUrl &url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }
}

HeaderInterceptor::HeaderInterceptor(QString baseUrl)
    : _apiOrigin(QUrl(baseUrl))
{
}

void HeaderInterceptor::onRequest(NetRequest &request)
{
    const TokenManager &token = TokenManager::instance();
    const RequestIdentity &identity = RequestIdentity::instance();
    const bool toApi = request.url.scheme().compare(_apiOrigin.scheme(), Qt::CaseInsensitive) == 0
                       && request.url.host().compare(_apiOrigin.host(), Qt::CaseInsensitive) == 0
                       && defaultPort(request.url) == defaultPort(_apiOrigin);
    if (!token.accessToken.isEmpty() && toApi) {
        request.setHeader("accessToken", token.accessToken.toUtf8());
        request.setHeader("Accept-Timezone", token.timeZone.toUtf8());
        request.setHeader("Accept-Language", identity.acceptLanguage().toUtf8());
    }
    request.setHeader("appVersion", identity.appVersion().toUtf8());
    request.setHeader("appOs", "windows");
    request.setHeader("appOsVersion", ("windows_" + identity.osVersion()).toUtf8());
    request.setHeader("platform", "CASHIER");
    request.setHeader("packageName", identity.packageName().toUtf8());
    request.setHeader("channel", "1");
    request.setHeader("appType", "1");
}
