#pragma once

#include "net/httpdns/http_dns_client.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <expected>
#include <functional>
#include <memory>

class HttpDnsService;
class NetworkMonitor;

// The deployment settings of the HTTP-DNS resolver (cashier.conf group [httpdns]; none is built
// in and none is logged): "bootstrap_ips" and "hosts" are comma-separated lists, "account_id" and
// "secret" the service account. Without hosts, the host of the merchant-API base URL is resolved.
struct HttpDnsSettings {
    static QStringList bootstrapIps();
    static QStringList hosts();
    static HttpDnsAccount account();
};

// The process-wide facade of the HTTP-DNS resolver.
class HttpDnsManager {
public:
    static HttpDnsManager &instance();

    static inline const QString notInitialized = QStringLiteral("HTTPDNS模块未初始化，请先调用initialize()方法");

    QCoro::Task<> initialize(QStringList bootstrapIps);
    QCoro::Task<std::expected<QStringList, QString>> resolve(QString host);
    bool isInitialized() const { return _isInitialized; }
    HttpDnsService *service() const { return _service.get(); }

    // Forgets the service so that the next initialize starts afresh (tests).
    void _resetForTests();

private:
    HttpDnsManager();
    ~HttpDnsManager();

    std::unique_ptr<HttpDnsService> _service;
    std::unique_ptr<NetworkMonitor> _networkMonitor;
    bool _isInitialized = false;
    bool _initializing = false;
};

// The network access manager of a client when HTTP-DNS is on. Requests to one of `hosts` are sent
// to the resolved addresses in turn, with "Host" set to the host name and the certificate checked
// against the host name; the first address that answers at all (any status) gives the reply, and
// `onDirectIp` learns which address it was. When nothing is resolved or every address fails, the
// request goes unchanged to the host name. A request sent once (SendOnceBody) goes on to the next
// address, or to the host name, only when the connection to the one before was never made.
// Requests to other hosts pass through untouched. Idle connections are closed after 3 s.
class HttpDnsClientAdapter : public QNetworkAccessManager {
    Q_OBJECT
public:
    using DirectIpCallback = std::function<void(const QString &host, const QString &ip)>;
    using Resolver = std::function<QCoro::Task<std::expected<QStringList, QString>>(QString host)>;

    static constexpr int idleConnectionSeconds = 3;

    HttpDnsClientAdapter(QStringList hosts, DirectIpCallback onDirectIp, QObject *parent = nullptr);

    // The facade's resolve by default.
    Resolver resolver;
    const QStringList &hosts() const { return _hosts; }

    // Hands one request to the plain transport (the base manager), as it is.
    QNetworkReply *_inner(Operation op, const QNetworkRequest &request, const QByteArray &body);
    void _directIp(const QString &host, const QString &ip) const
    {
        if (_onDirectIp)
            _onDirectIp(host, ip);
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override;

private:
    QStringList _hosts;
    DirectIpCallback _onDirectIp;
};

// Binds the resolver into the request pipeline: each API client made while "sp_use_httpdns" is
// on gets an adapter for the configured hosts whose direct addresses go to the real-IP collector,
// and the collector resolves through the facade. Called once at start.
void installHttpDns();
