#include "net/httpdns/http_dns_client.h"

#include "net/http_client.h"
#include "net/httpdns/http_dns_log.h"
#include "utils/app_clock.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <set>

namespace {

const QString noServiceIps = QStringLiteral("无法从任何启动IP获取服务IP列表");

NetRequest getRequest(const QUrl &url)
{
    NetRequest request;
    request.method = Method::GET;
    request.url = url;
    request.setHeader("User-Agent", "HttpDnsClient/1.0");
    request.connectTimeoutMs = HttpDnsClient::timeoutMs;
    request.sendTimeoutMs = HttpDnsClient::timeoutMs;
    request.receiveTimeoutMs = HttpDnsClient::timeoutMs;
    request.totalTimeoutMs = 0;
    return request;
}

QString setText(const QStringList &items) { return QStringLiteral("{") + items.join(QStringLiteral(", ")) + QStringLiteral("}"); }

QString elementText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// Adds the text form of each element of the array under `key`, keeping the first-seen order.
void addAll(const QJsonObject &body, const QString &key, QStringList &ordered, std::set<QString> &seen)
{
    for (const QJsonValue &v : body.value(key).toArray()) {
        const QString text = elementText(v);
        // A service address is written into the resolve request's URL.
        if (!httpdns::isAddressLiteral(text))
            continue;
        if (seen.insert(text).second)
            ordered << text;
    }
}

} // namespace

HttpDnsClient::HttpDnsClient(QStringList bootstrapIps, HttpDnsAccount account)
    : _bootstrapIps(std::move(bootstrapIps))
    , _account(std::move(account))
    , _http(std::make_unique<HttpClient>(QStringLiteral("httpdns"), QString()))
{
}

HttpDnsClient::~HttpDnsClient() = default;

QCoro::Task<std::expected<ServiceIpInfo, QString>> HttpDnsClient::getServiceIps()
{
    if (_serviceIpInfo && !_serviceIpInfo->isExpired())
        co_return *_serviceIpInfo;

    QStringList v4, v6;
    std::set<QString> seen4, seen6;
    for (const QString &address : _bootstrapIps) {
        const QUrl url(QStringLiteral("https://") + address + QLatin1Char('/') + _account.accountId + QStringLiteral("/ss"));
        const NetOutcome outcome = co_await _http->fetch(getRequest(url));
        if (!outcome) {
            writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 获取服务IP错误:从 ") + address + QStringLiteral(" 获取异常: ")
                            + _masked(outcome.error().describe()));
            continue;
        }
        if (outcome->statusCode != 200 || outcome->body.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(outcome->body);
        if (!doc.isObject()) {
            writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 获取服务IP错误:从 ") + address + QStringLiteral(" 获取异常: ")
                            + QStringLiteral("应答不是JSON对象"));
            continue;
        }
        writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 获取服务IP成功:启动IP: ") + address + QStringLiteral(" ,结果: ")
                        + QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
        addAll(doc.object(), QStringLiteral("service_ip"), v4, seen4);
        addAll(doc.object(), QStringLiteral("service_ipv6"), v6, seen6);
    }
    if (v4.isEmpty() && v6.isEmpty()) {
        writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 获取服务IP错误: ") + noServiceIps);
        co_return std::unexpected(noServiceIps);
    }
    writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 合并后的服务IP列表 - IPv4: ") + QString::number(v4.size())
                    + QStringLiteral("个,allIpv4List:") + setText(v4) + QStringLiteral(" \n IPv6: ")
                    + QString::number(v6.size()) + QStringLiteral("个,allIpv6List:") + setText(v6));
    ServiceIpInfo info;
    info.ipv4 = QStringList(seen4.begin(), seen4.end()); // std::set keeps text order
    info.ipv6 = QStringList(seen6.begin(), seen6.end());
    info.updateTime = AppClock::now();
    info.expireTime = info.updateTime.addSecs(ServiceIpInfo::defaultTtl);
    _serviceIpInfo = info;
    co_return info;
}

QString HttpDnsClient::_masked(QString text) const
{
    // Transport errors quote the URL, which carries the account id.
    if (!_account.accountId.isEmpty())
        text.replace(_account.accountId, QStringLiteral("***"));
    return text;
}

QString HttpDnsClient::_generateSignature(const QString &host, qint64 expiry) const
{
    const QByteArray text = (host + QLatin1Char('-') + _account.secret + QLatin1Char('-') + QString::number(expiry)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QCoro::Task<std::expected<DnsRecord, QString>> HttpDnsClient::resolveDomainWithServiceIp(QString host, QString serviceIp)
{
    const qint64 t = AppClock::currentMSecsSinceEpoch() / 1000 + signatureLifetimeSeconds;
    QUrl url(QStringLiteral("http://") + serviceIp + QLatin1Char('/') + _account.accountId + QStringLiteral("/sign_d"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("host"), host);
    query.addQueryItem(QStringLiteral("t"), QString::number(t));
    query.addQueryItem(QStringLiteral("s"), _generateSignature(host, t));
    url.setQuery(query);
    const NetOutcome outcome = co_await _http->fetch(getRequest(url));
    if (!outcome)
        co_return std::unexpected(_masked(outcome.error().describe()));
    const QString failed = QStringLiteral("域名解析失败：") + QString::number(outcome->statusCode);
    if (outcome->statusCode != 200 || outcome->body.isEmpty())
        co_return std::unexpected(failed);
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(outcome->body, &parseError);
    if (!doc.isObject())
        co_return std::unexpected(QStringLiteral("域名解析异常：") + (parseError.error != QJsonParseError::NoError
                                                                      ? parseError.errorString()
                                                                      : QStringLiteral("应答不是JSON对象")));
    const QJsonObject body = doc.object();
    const QJsonArray ips = body.value(QStringLiteral("ips")).toArray();
    if (ips.isEmpty())
        co_return std::unexpected(failed);
    DnsRecord record;
    record.host = host;
    for (const QJsonValue &ip : ips) {
        if (!ip.isString())
            co_return std::unexpected(QStringLiteral("域名解析异常：ips 的元素不是文本"));
        // The addresses go into the request's URL in place of the host name: only address
        // literals are taken.
        if (!httpdns::isAddressLiteral(ip.toString())) {
            writeHttpDnsLog(QStringLiteral("[HttpDnsClient] 解析结果不是IP地址，已忽略: ") + host + QStringLiteral(" -> \"")
                            + ip.toString().left(64) + QLatin1Char('"'));
            continue;
        }
        record.ips << ip.toString();
        record.isIpv6 = record.isIpv6 || ip.toString().contains(QLatin1Char(':'));
    }
    if (record.ips.isEmpty())
        co_return std::unexpected(failed);
    const QJsonValue ttl = body.value(QStringLiteral("ttl"));
    record.ttl = ttl.isDouble() ? ttl.toInt() : DnsRecord::defaultTtl;
    record.createTime = AppClock::now();
    record.expireTime = record.createTime.addSecs(record.ttl);
    co_return record;
}
