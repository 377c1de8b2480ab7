#pragma once

#include "net/net_interceptor.h"

// Sets the common request headers in a fixed order, over any header of the same name. The login
// headers ("accessToken", "Accept-Timezone", "Accept-Language") go only while a login token is held
// and only to the merchant-API origin (the client's base URL); the other seven always.
class HeaderInterceptor : public NetInterceptor {
public:
    explicit HeaderInterceptor(QString baseUrl);
    void onRequest(NetRequest &request) override;

private:
    QUrl _apiOrigin;
};
