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

} // namespace

void RequestTimeInterceptor::onRequest(NetRequest &request)
{
    request.extra.insert(requestTimeStampKey(), QVariant::fromValue<qint64>(AppClock::currentMSecsSinceEpoch()));
}

void RequestTimeInterceptor::onResponse(NetReply &reply)
{
    const QVariant stored = reply.request.extra.value(requestTimeStampKey());
    qint64 elapsed = 0;
    if (stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int)
        elapsed = AppClock::currentMSecsSinceEpoch() - stored.toLongLong();
    if (elapsed == 0)
        return;
    const QString &path = reply.request.path;
    if ((reply.request.method == Method::POST && path.contains(QLatin1String("/shop/tessaryBusi/v1/orderView")))
        || path.contains(QLatin1String("shop/goodsSearch/v1/listGoodsSpu"))) {
        LogWork::writeLog(QStringLiteral("接口请求耗时：") + QString::number(elapsed) + QStringLiteral(" ms, path: ") + path,
                          LogErrorType::netTime);
    }
}
