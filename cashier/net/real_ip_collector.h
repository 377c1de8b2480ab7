#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include "utils/device_ip_util.h"

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class AsyncLock;


// Keeps the address at which the program reaches the merchant-API host and the MQTT broker: a host
// is resolved at most once a minute (through HTTP-DNS when that is on, else the system resolver),
// the first address is cached per host, failures are remembered for a minute, and the address of a
// successful HTTP-DNS direct connection is recorded.
class RealIpCollector : public QObject {
    Q_OBJECT
public:
    static RealIpCollector &instance();
    ~RealIpCollector() override;

    using Lookup = std::function<QCoro::Task<std::expected<QStringList, QString>>(const QString &host)>;

    // The resolvers (the system's and HTTP-DNS's) and the inputs read from other services. Tests and
    // the HTTP-DNS service replace them.
    Lookup _systemLookup;
    Lookup _httpDnsResolve;
    std::function<bool()> _useHttpDns;
    std::function<QString()> _mqttHost;

    static constexpr qint64 ttlMs = 60 * 1000;
    static constexpr qint64 failWindowMs = 60 * 1000;

    QCoro::Task<std::optional<QString>> resolveAndCache(QString host, IpSource source = IpSource::http);
    bool needsRefresh(const QString &host) const;
    std::optional<QString> httpIp(const QString &host) const;
    void recordHttpDirectIp(const QString &host, const QString &ip);
    QCoro::Task<std::optional<QString>> refreshMqttIp();

    std::optional<QString> mqttIp;

    // Forgets every entry (tests).
    void reset();

Q_SIGNALS:
    // _changes: an address was found or recorded.
    void changed();

private:
    RealIpCollector();

    struct _CacheEntry {
        QString ip;
        qint64 resolvedAtMs = 0; // since the epoch: a staleness check needs no local time
    };

    bool _isStale(const _CacheEntry &entry) const;
    bool _inFailWindow(const QString &key) const;
    QCoro::Task<std::optional<QString>> _resolveHost(QString host, IpSource source);
    QCoro::Task<QStringList> _resolveViaHttpDns(QString host, IpSource source);
    QCoro::Task<QStringList> _system(QString host);
    void _log(const QString &text);

    QHash<QString, _CacheEntry> _cache;
    QHash<QString, qint64> _failedAt; // milliseconds since the epoch
    QHash<QString, std::shared_ptr<AsyncLock>> _locks;
    bool _httpDnsDowngradeLogged = false;
};
