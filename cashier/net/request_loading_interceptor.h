#pragma once

#include "net/net_interceptor.h"

// Shows the loading overlay while a request runs, one overlay handle per request: the reply or
// failure of a request closes that request's overlay only.
class RequestLoadingInterceptor : public NetInterceptor {
public:
    void onRequest(NetRequest &request) override;
    void onResponse(NetReply &reply) override;
    QCoro::Task<NetOutcome> onError(NetFailure failure) override;
    bool handlesErrors() const override { return true; }

    static constexpr const char *handleKey = "_loadingHandle";

private:
    static void _hide(NetRequest &request);
};
