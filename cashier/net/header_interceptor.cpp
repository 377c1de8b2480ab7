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
    const bool login = !token.accessToken.isEmpty() && toApi;
    bool changed = false;
    if (login) {
        changed |= _token.update(token.accessToken);
        changed |= _timeZone.update(token.timeZone);
        changed |= _language.update(identity.acceptLanguage());
    }
    // "appVersion" is the version, "." and the build number; "appOsVersion" is "windows_" and the
    // system's version.
    const bool versionChanged = _version.update(identity.version());
    const bool buildChanged = _buildNumber.update(identity.buildNumber());
    if (versionChanged || buildChanged)
        _appVersion = _version.bytes + '.' + _buildNumber.bytes;
    const bool osChanged = _osVersion.update(identity.osVersion());
    if (osChanged)
        _appOsVersion = "windows_" + _osVersion.bytes;
    changed |= versionChanged || buildChanged || osChanged;
    changed |= _packageName.update(identity.packageName());

    // Requests of one session come with the same headers and get the same ones set: the list made
    // for the last of them is shared, and the client that compares it with the list it made its Qt
    // request from finds the very same list.
    if (_last && !changed && _last->login == login && _last->given == request.headers) {
        request.headers = _last->headers;
        return;
    }
    const NetHeaders given = request.headers;
    request.headers.reserve(request.headers.size() + 10);
    if (login) {
        request.setHeader(QByteArrayLiteral("accessToken"), _token.bytes);
        request.setHeader(QByteArrayLiteral("Accept-Timezone"), _timeZone.bytes);
        request.setHeader(QByteArrayLiteral("Accept-Language"), _language.bytes);
    }
    // Names and fixed values are literals: a C string would be copied into new bytes for each
    // request.
    request.setHeader(QByteArrayLiteral("appVersion"), _appVersion);
    request.setHeader(QByteArrayLiteral("appOs"), QByteArrayLiteral("windows"));
    request.setHeader(QByteArrayLiteral("appOsVersion"), _appOsVersion);
    request.setHeader(QByteArrayLiteral("platform"), QByteArrayLiteral("CASHIER"));
    request.setHeader(QByteArrayLiteral("packageName"), _packageName.bytes);
    request.setHeader(QByteArrayLiteral("channel"), QByteArrayLiteral("1"));
    request.setHeader(QByteArrayLiteral("appType"), QByteArrayLiteral("1"));
    _last = Last{given, request.headers, login};
}
