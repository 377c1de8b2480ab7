#include "net/request_time_interceptor.h"

#include "pub/log/log_work.h"
#include "utils/app_clock.h"

namespace {

// The key as a text made once: a key given as Latin-1 is converted for every look-up.
const QString &requestTimeStampKey()
{
    static const QString key = QLatin1String(RequestTimeInterceptor::timeStampKey);
    return key;
}

// The two operations whose duration is logged; every other request goes without a stamp.
bool requestTimeLogged(const NetRequest &request)
{
    const QString &path = request.path;
    return (request.method == Method::POST && path.contains(QLatin1String("/shop/tessaryBusi/v1/orderView")))
           || path.contains(QLatin1String("shop/goodsSearch/v1/listGoodsSpu"));
}

} // namespace

void RequestTimeInterceptor::onRequest(NetRequest &request)
{
    if (requestTimeLogged(request))
        request.extra.insert(requestTimeStampKey(), QVariant::fromValue<qint64>(AppClock::currentMSecsSinceEpoch()));
}

void RequestTimeInterceptor::onResponse(NetReply &reply)
{
    const auto stored = reply.request.extra.constFind(requestTimeStampKey());
    if (stored == reply.request.extra.constEnd())
        return;
    qint64 elapsed = 0;
    if (stored->typeId() == QMetaType::LongLong || stored->typeId() == QMetaType::Int)
        elapsed = AppClock::currentMSecsSinceEpoch() - stored->toLongLong();
    if (elapsed == 0)
        return;
    const QString &path = reply.request.path;
    LogWork::writeLog(QStringLiteral("接口请求耗时：") + QString::number(elapsed) + QStringLiteral(" ms, path: ") + path,
                      LogErrorType::netTime);
}
