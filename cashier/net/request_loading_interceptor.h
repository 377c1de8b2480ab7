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
    // The request's extra values the overlay follows, which the request's caller sets: whether it
    // shows, and whether a tap beside it dismisses it.
    static const QString &showKey();
    static const QString &dismissibleKey();

private:
    static void _hide(NetRequest &request);
};
