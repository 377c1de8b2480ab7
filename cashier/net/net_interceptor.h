#pragma once

#include "net/net_request.h"

#include <QCoro/QCoroTask>

// One link of a client's interceptor chain. Request hooks run in chain order before sending, reply
// hooks in chain order after a reply, failure hooks in chain order after a failure. A failure hook
// passes the failure on (returns it, possibly changed) or ends the chain with a reply.
class NetInterceptor {
public:
    virtual ~NetInterceptor() = default;

    virtual void onRequest(NetRequest &request) { (void)request; }
    virtual void onResponse(NetReply &reply) { (void)reply; }
    // Only called when handlesErrors() is true.
    virtual QCoro::Task<NetOutcome> onError(NetFailure failure)
    {
        co_return std::unexpected(std::move(failure));
    }
    virtual bool handlesErrors() const { return false; }
};
