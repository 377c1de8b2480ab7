#pragma once

#include "net/httpdns/http_dns_cache.h"
#include "net/httpdns/http_dns_client.h"

#include <QObject>

#include <functional>
#include <memory>

class AppTimer;

// Reports changes of the platform's connectivity (QNetworkInformation) to one callback.
class NetworkMonitor : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    void start(Callback callback);
    // One change event with the current connection kinds; an empty list is ignored.
    void onChange(const QStringList &kinds);

Q_SIGNALS:
    // Every reported connection kind (no part of the program listens).
    void changed(const QString &kind);

private:
    Callback _callback;
    bool _subscribed = false;
};

// Turns a host name into the addresses to try: a valid cached record first, then each IPv4 service
// address in turn, and the host name alone when none answers. Keeps the service-address list fresh
// (every 8 hours and after a network change) and cleans the cache every 30 minutes.
class HttpDnsService : public QObject {
    Q_OBJECT
public:
    static constexpr int refreshIntervalMs = 28800 * 1000;
    static constexpr int cleanupIntervalMs = 1800 * 1000;

    HttpDnsService(QStringList bootstrapIps, HttpDnsAccount account, QObject *parent = nullptr);
    ~HttpDnsService() override;

    QCoro::Task<> initialize();
    QCoro::Task<std::expected<QStringList, QString>> resolve(QString host);
    QCoro::Task<> updateServiceIps();
    static QStringList _fallbackResolve(const QString &host) { return {host}; }

    bool isInitialized() const { return _isInitialized; }
    CacheServiceImpl &cache() { return _cache; }
    HttpDnsClient &client() { return _client; }
    NetworkMonitor &networkMonitor() { return _networkMonitor; }
    const FallbackStrategy &fallbackStrategy() const { return _fallbackStrategy; }

private:
    CacheServiceImpl _cache;
    HttpDnsClient _client;
    NetworkMonitor _networkMonitor;
    const FallbackStrategy _fallbackStrategy;
    bool _isInitialized = false;
    AppTimer *_refreshTimer = nullptr;
    AppTimer *_cleanupTimer = nullptr;
};
