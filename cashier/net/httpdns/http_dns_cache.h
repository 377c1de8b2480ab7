#pragma once

#include "net/httpdns/http_dns_records.h"

#include <QCoro/QCoroTask>

#include <list>
#include <optional>
#include <QHash>

// The resolved-host records in two levels: an LRU map of at most 1000 entries in memory, and one
// entry per host in the device's key-value store ("httpdns_cache_" + host) so that records outlive
// a restart until they expire. Store failures are swallowed: memory still answers.
class CacheServiceImpl {
public:
    static const CacheConfig &config();

    QCoro::Task<> set(QString host, DnsRecord record, int ttlSeconds);
    QCoro::Task<std::optional<DnsRecord>> get(QString host);
    QCoro::Task<> cleanupExpired();

    int memorySize() const { return int(_order.size()); }
    bool inMemory(const QString &host) const { return _index.contains(host); }
    void _addToMemoryCache(const QString &host, DnsRecord record, QDateTime expireTime);

private:
    struct _CacheItem {
        QString host;
        DnsRecord value;
        QDateTime expireTime;
        bool isExpired() const;
    };
    using Order = std::list<_CacheItem>;

    QCoro::Task<> _cleanupExpiredStorage();
    static QString _key(const QString &host);

    // First is the least recently stored or read.
    Order _order;
    QHash<QString, Order::iterator> _index;
};
