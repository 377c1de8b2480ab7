#pragma once

#include "net/httpdns/http_dns_records.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <expected>
#include <memory>
#include <optional>

class HttpClient;

// The account at the HTTP-DNS service (deployment settings; the secret is never logged).
struct HttpDnsAccount {
    QString accountId;
    QString secret;
};

// The wire client of the HTTP-DNS service: learns the service addresses from the bootstrap
// addresses ("https://<bootstrap>/<account>/ss") and resolves a host at one service address with a
// signed request ("http://<service>/<account>/sign_d"). Plain HTTP is acceptable for the signed
// request only because the addresses it answers are then connected to with the certificate checked
// against the requested host name. Its own client: 10 s per stage, no interceptors.
class HttpDnsClient {
public:
    static constexpr int timeoutMs = 10000;
    static constexpr qint64 signatureLifetimeSeconds = 43200;

    HttpDnsClient(QStringList bootstrapIps, HttpDnsAccount account);
    ~HttpDnsClient();

    QCoro::Task<std::expected<ServiceIpInfo, QString>> getServiceIps();
    QCoro::Task<std::expected<DnsRecord, QString>> resolveDomainWithServiceIp(QString host, QString serviceIp);
    QString _generateSignature(const QString &host, qint64 expiry) const;

    const std::optional<ServiceIpInfo> &serviceIpInfo() const { return _serviceIpInfo; }
    const QStringList &bootstrapIps() const { return _bootstrapIps; }

private:
    QString _masked(QString text) const;

    QStringList _bootstrapIps;
    HttpDnsAccount _account;
    std::unique_ptr<HttpClient> _http;
    std::optional<ServiceIpInfo> _serviceIpInfo;
};
