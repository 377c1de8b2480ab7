#include "net/request_loading_interceptor.h"

#include "net/net_ui_hooks.h"

void RequestLoadingInterceptor::onRequest(NetRequest &request)
{
    int handle = 0;
    if (request.extra.isEmpty()) {
        handle = NetUiHooks::instance().showLoading(true);
    } else {
        const bool show = request.extra.value(QStringLiteral("showLoading"), true).toBool();
        const bool dismissible = request.extra.value(QStringLiteral("barrierDismissible"), true).toBool();
        if (show)
            handle = NetUiHooks::instance().showLoading(dismissible);
    }
    request.extra.insert(QLatin1String(handleKey), handle);
}

void RequestLoadingInterceptor::_hide(NetRequest &request)
{
    const int handle = request.extra.take(QLatin1String(handleKey)).toInt();
    if (handle > 0)
        NetUiHooks::instance().hideLoading(handle);
}

void RequestLoadingInterceptor::onResponse(NetReply &reply) { _hide(reply.request); }

QCoro::Task<NetOutcome> RequestLoadingInterceptor::onError(NetFailure failure)
{
    _hide(failure.request);
    co_return std::unexpected(std::move(failure));
}
