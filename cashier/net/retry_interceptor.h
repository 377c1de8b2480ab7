#pragma once

#include "net/custom_retry_evaluator.h"
#include "net/net_interceptor.h"

#include <QList>

class HttpClient;

// Tries a failed request again, at most 3 times, after 1 s, 3 s and 5 s, when the request's retry
// switch is on and the evaluator agrees. A retry goes through the whole chain of the same client.
class RetryInterceptor : public NetInterceptor {
public:
    explicit RetryInterceptor(HttpClient *client);

    QCoro::Task<NetOutcome> onError(NetFailure failure) override;
    bool handlesErrors() const override { return true; }

    static constexpr int maxRetries = 3;
    static int delayMs(int attempt);

private:
    HttpClient *_client;
    CustomRetryEvaluator _evaluator;
};
