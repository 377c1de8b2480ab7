#include "net/request_error_interceptor.h"

#include "net/api_client_manager.h"
#include "net/http_client.h"

QCoro::Task<NetOutcome> RequestErrorInterceptor::onError(NetFailure failure)
{
    const bool eligible = failure.kind == NetFailureKind::badCertificate || failure.kind == NetFailureKind::unknown;
    if (!eligible || failure.request.extra.value(QLatin1String(resendKey)).toBool())
        co_return std::unexpected(std::move(failure));

    ApiClientManager &manager = ApiClientManager::instance();
    manager.ignoreCertificate();
    NetRequest again = failure.request;
    again.extra.insert(QLatin1String(resendKey), true);
    again.url = QUrl(); // joined again with the second client's base URL
    if (again.path.isEmpty())
        again.url = failure.request.url;
    co_return co_await manager.icClient().fetch(std::move(again));
}
