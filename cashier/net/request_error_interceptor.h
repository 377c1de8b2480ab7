#pragma once

#include "net/net_interceptor.h"

// After a certificate or unknown failure, moves the pipeline to its second client and sends the
// request once more through it (certificates are still checked there). A re-send that fails ends
// the call with that failure.
class RequestErrorInterceptor : public NetInterceptor {
public:
    QCoro::Task<NetOutcome> onError(NetFailure failure) override;
    bool handlesErrors() const override { return true; }

    static constexpr const char *resendKey = "_requestErrorResend";
};
