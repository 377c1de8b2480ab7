#pragma once

#include "net/net_interceptor.h"

// Times the two slow operations (order view and the goods search list) and logs their duration.
class RequestTimeInterceptor : public NetInterceptor {
public:
    void onRequest(NetRequest &request) override;
    void onResponse(NetReply &reply) override;

    static constexpr const char *timeStampKey = "_pdl_timeStamp_interceptor";
};
