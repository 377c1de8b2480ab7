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

bool HeaderInterceptor::Utf8Value::update(const QString &value)
{
    if (set && value == text)
        return false;
    text = value;
    bytes = value.toUtf8();
    set = true;
    return true;
}

void HeaderInterceptor::onRequest(NetRequest &request)
{
    const TokenManager &token = TokenManager::instance();
    const RequestIdentity &identity = RequestIdentity::instance();
    const bool toApi = request.url.scheme().compare(_apiOrigin.scheme(), Qt::CaseInsensitive) == 0
                       && request.url.host().compare(_apiOrigin.host(), Qt::CaseInsensitive) == 0
                       && defaultPort(request.url) == defaultPort(_apiOrigin);
    request.headers.reserve(request.headers.size() + 10);
    if (!token.accessToken.isEmpty() && toApi) {
        request.setHeader(QByteArrayLiteral("accessToken"), _token.of(token.accessToken));
        request.setHeader(QByteArrayLiteral("Accept-Timezone"), _timeZone.of(token.timeZone));
        request.setHeader(QByteArrayLiteral("Accept-Language"), _language.of(identity.acceptLanguage()));
    }
    // "appVersion" is the version, "." and the build number; "appOsVersion" is "windows_" and the
    // system's version. Names and fixed values are literals: a C string would be copied into new
    // bytes for each request.
    const bool versionChanged = _version.update(identity.version());
    const bool buildChanged = _buildNumber.update(identity.buildNumber());
    if (versionChanged || buildChanged)
        _appVersion = _version.bytes + '.' + _buildNumber.bytes;
    if (_osVersion.update(identity.osVersion()))
        _appOsVersion = "windows_" + _osVersion.bytes;
    request.setHeader(QByteArrayLiteral("appVersion"), _appVersion);
    request.setHeader(QByteArrayLiteral("appOs"), QByteArrayLiteral("windows"));
    request.setHeader(QByteArrayLiteral("appOsVersion"), _appOsVersion);
    request.setHeader(QByteArrayLiteral("platform"), QByteArrayLiteral("CASHIER"));
    request.setHeader(QByteArrayLiteral("packageName"), _packageName.of(identity.packageName()));
    request.setHeader(QByteArrayLiteral("channel"), QByteArrayLiteral("1"));
    request.setHeader(QByteArrayLiteral("appType"), QByteArrayLiteral("1"));
}
