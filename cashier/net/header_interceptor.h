#pragma once

#include "net/net_interceptor.h"

#include <optional>

// Sets the common request headers in a fixed order, over any header of the same name. The login
// headers ("accessToken", "Accept-Timezone", "Accept-Language") go only while a login token is held
// and only to the merchant-API origin (the client's base URL); the other seven always.
class HeaderInterceptor : public NetInterceptor {
public:
    explicit HeaderInterceptor(QString baseUrl);
    void onRequest(NetRequest &request) override;

private:
    // A header value's bytes, converted again only when its text changes (the values change at a
    // login or a change of language, far more rarely than requests go out).
    struct Utf8Value {
        QString text;
        QByteArray bytes;
        bool set = false;
        // Takes the current text; whether it changed.
        bool update(const QString &value);
    };

    QUrl _apiOrigin;
    Utf8Value _token;
    Utf8Value _timeZone;
    Utf8Value _language;
    Utf8Value _version;
    Utf8Value _buildNumber;
    Utf8Value _osVersion;
    Utf8Value _packageName;
    QByteArray _appVersion;
    QByteArray _appOsVersion;
    // The headers a request came with and those it left with, last time.
    struct Last {
        NetHeaders given;
        NetHeaders headers;
        bool login = false;
    };
    std::optional<Last> _last;
};
