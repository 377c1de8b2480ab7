#include "net/request_loading_interceptor.h"

#include "net/net_ui_hooks.h"

namespace {

// The keys as texts made once: a key given as Latin-1 is converted for every look-up.
const QString &loadingHandleKey()
{
    static const QString key = QLatin1String(RequestLoadingInterceptor::handleKey);
    return key;
}

} // namespace

const QString &RequestLoadingInterceptor::showKey()
{
    static const QString key = QStringLiteral("showLoading");
    return key;
}

const QString &RequestLoadingInterceptor::dismissibleKey()
{
    static const QString key = QStringLiteral("barrierDismissible");
    return key;
}

void RequestLoadingInterceptor::onRequest(NetRequest &request)
{
    int handle = 0;
    if (request.extra.isEmpty()) {
        handle = NetUiHooks::instance().showLoading(true);
    } else {
        const bool show = request.extra.value(showKey(), true).toBool();
        const bool dismissible = request.extra.value(dismissibleKey(), true).toBool();
        if (show)
            handle = NetUiHooks::instance().showLoading(dismissible);
    }
    request.extra.insert(loadingHandleKey(), handle);
}

void RequestLoadingInterceptor::_hide(NetRequest &request)
{
    const int handle = request.extra.take(loadingHandleKey()).toInt();
    if (handle > 0)
        NetUiHooks::instance().hideLoading(handle);
}

void RequestLoadingInterceptor::onResponse(NetReply &reply) { _hide(reply.request); }

QCoro::Task<NetOutcome> RequestLoadingInterceptor::onError(NetFailure failure)
{
    _hide(failure.request);
    co_return std::unexpected(std::move(failure));
}
