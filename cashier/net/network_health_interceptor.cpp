/*
 * Passes likely network faults to one callback shared by all interceptor instances, then forwards
 * the failure unchanged.
 */
#include "net/network_health_interceptor.h"

namespace {
std::function<void(const NetFailure &)> &monitor()
{
    // A function-local static is built at first use, so the callback can be set at any point of
    // start-up.
    static std::function<void(const NetFailure &)> callback;
    return callback;
}
} // namespace

void NetworkHealthInterceptor::setMonitor(std::function<void(const NetFailure &)> callback)
{
    monitor() = std::move(callback);
}

bool NetworkHealthInterceptor::isPossibleNetworkIssue(const NetFailure &failure)
{
    switch (failure.kind) {
    case NetFailureKind::connectionTimeout:
    case NetFailureKind::sendTimeout:
    case NetFailureKind::receiveTimeout:
    case NetFailureKind::badCertificate:
    case NetFailureKind::connectionError:
        return true;
    case NetFailureKind::unknown:
        // A reply shows that the server was reached, so an unknown failure counts only without
        // one.
        return !failure.reply.has_value();
    case NetFailureKind::badResponse:
    case NetFailureKind::cancel:
        return false;
    }
    return false;
}

QCoro::Task<NetOutcome> NetworkHealthInterceptor::onError(NetFailure failure)
{
    if (monitor() && isPossibleNetworkIssue(failure)) {
        try {
            // Runs before the failure is moved out below; the callback gets a reference and must
            // copy whatever it keeps.
            monitor()(failure);
        } catch (...) {
            // The monitor's troubles never change the call's outcome.
        }
    }
    co_return std::unexpected(std::move(failure));
}

SeamEntries NetworkHealthInterceptor::seamEntries()
{
    return {{QStringLiteral("NetworkHealthInterceptor.monitor"), bool(monitor())}};
}
