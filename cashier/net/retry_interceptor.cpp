#include "net/retry_interceptor.h"

#include "net/http_client.h"
#include "utils/app_clock.h"

RetryInterceptor::RetryInterceptor(HttpClient *client)
    : _client(client)
{
}

int RetryInterceptor::delayMs(int attempt)
{
    static const int delays[] = {1000, 3000, 5000};
    return delays[std::clamp(attempt, 1, 3) - 1];
}

QCoro::Task<NetOutcome> RetryInterceptor::onError(NetFailure failure)
{
    if (!failure.request.retryEnabled)
        co_return std::unexpected(std::move(failure));
    const int attempt = failure.request.retryAttempts + 1;
    if (attempt > maxRetries || !_evaluator.evaluate(failure, attempt))
        co_return std::unexpected(std::move(failure));

    // No try may start after the call's end.
    if (failure.request.callEndsAtMs > 0
        && AppClock::currentMSecsSinceEpoch() + delayMs(attempt) >= failure.request.callEndsAtMs)
        co_return std::unexpected(std::move(failure));
    NetRequest again = failure.request;
    again.retryAttempts = attempt;
    co_await AppClock::sleep(delayMs(attempt));
    if (again.cancelToken && again.cancelToken->isCancelled())
        co_return std::unexpected(std::move(failure));
    co_return co_await _client->fetch(std::move(again));
}
