#include "net/real_ip_interceptor.h"

#include "net/real_ip_collector.h"

void RealIpInterceptor::onRequest(NetRequest &request)
{
    const QString host = request.url.host();
    if (host.isEmpty())
        return;
    RealIpCollector &collector = RealIpCollector::instance();
    if (collector.needsRefresh(host))
        collector.resolveAndCache(host); // runs on by itself; the result lands in the cache
}
