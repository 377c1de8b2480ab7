#include "net/httpdns/http_dns_records.h"

#include "utils/app_clock.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QRegularExpression>

namespace httpdns {

QString isoText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QDateTime parseIso(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    return time;
}

bool isAddressLiteral(const QString &text)
{
    static const QRegularExpression v4(QStringLiteral(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?::(\d{1,5}))?$)"));
    if (const QRegularExpressionMatch m = v4.match(text); m.hasMatch()) {
        for (int part = 1; part <= 4; ++part)
            if (m.captured(part).toInt() > 255)
                return false;
        if (m.hasCaptured(5)) {
            const int port = m.captured(5).toInt();
            return port >= 1 && port <= 65535;
        }
        return true;
    }
    if (!text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('%')))
        return false;
    for (QChar c : text)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' || c == u'.'))
            return false;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool sameAddresses(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (const QString &ip : b)
        if (!a.contains(ip))
            return false;
    return true;
}

} // namespace httpdns

namespace {

QString listText(const QStringList &list) { return QStringLiteral("[") + list.join(QStringLiteral(", ")) + QStringLiteral("]"); }

} // namespace

bool ServiceIpInfo::isExpired() const { return AppClock::now() > expireTime; }

QJsonObject ServiceIpInfo::toJson() const
{
    QJsonObject healthJson;
    for (auto it = health.cbegin(); it != health.cend(); ++it)
        healthJson.insert(it.key(), it.value());
    // QJsonObject sorts its keys; the order of the keys is not part of what is read back.
    return QJsonObject{{QStringLiteral("ipv4"), QJsonArray::fromStringList(ipv4)},
                       {QStringLiteral("ipv6"), QJsonArray::fromStringList(ipv6)},
                       {QStringLiteral("updateTime"), httpdns::isoText(updateTime)},
                       {QStringLiteral("networkType"), networkType},
                       {QStringLiteral("health"), healthJson},
                       {QStringLiteral("ttl"), ttl},
                       {QStringLiteral("expireTime"), httpdns::isoText(expireTime)}};
}

QString ServiceIpInfo::toString() const
{
    return QStringLiteral("ServiceIpInfo(ipv4: ") + listText(ipv4) + QStringLiteral(", ipv6: ") + listText(ipv6)
           + QStringLiteral(", networkType: ") + networkType + QStringLiteral(", updateTime: ")
           + httpdns::isoText(updateTime) + QStringLiteral(")");
}

bool ServiceIpInfo::operator==(const ServiceIpInfo &other) const
{
    return httpdns::sameAddresses(ipv4, other.ipv4) && httpdns::sameAddresses(ipv6, other.ipv6)
           && updateTime == other.updateTime;
}

size_t qHash(const ServiceIpInfo &info, size_t seed)
{
    return qHashMulti(seed, info.ipv4, info.ipv6, info.updateTime, info.networkType);
}

bool DnsRecord::isExpired() const { return AppClock::now() > expireTime; }

QJsonObject DnsRecord::toJson() const
{
    return QJsonObject{{QStringLiteral("host"), host},
                       {QStringLiteral("ips"), QJsonArray::fromStringList(ips)},
                       {QStringLiteral("ttl"), ttl},
                       {QStringLiteral("expireTime"), httpdns::isoText(expireTime)},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("priority"), priority},
                       {QStringLiteral("isIpv6"), isIpv6},
                       {QStringLiteral("createTime"), httpdns::isoText(createTime)}};
}

std::optional<DnsRecord> DnsRecord::fromJson(const QJsonObject &json)
{
    DnsRecord record;
    const QJsonValue host = json.value(QStringLiteral("host"));
    const QJsonValue ips = json.value(QStringLiteral("ips"));
    if (!host.isString() || !ips.isArray())
        return std::nullopt;
    record.host = host.toString();
    for (const QJsonValue &ip : ips.toArray()) {
        if (!ip.isString() || !httpdns::isAddressLiteral(ip.toString()))
            return std::nullopt;
        record.ips << ip.toString();
    }
    record.ttl = json.value(QStringLiteral("ttl")).toInt(defaultTtl);
    record.expireTime = httpdns::parseIso(json.value(QStringLiteral("expireTime")).toString());
    record.createTime = httpdns::parseIso(json.value(QStringLiteral("createTime")).toString());
    if (!record.expireTime.isValid() || !record.createTime.isValid())
        return std::nullopt;
    record.source = json.value(QStringLiteral("source")).toString(QStringLiteral("httpdns"));
    record.priority = json.value(QStringLiteral("priority")).toInt(0);
    record.isIpv6 = json.value(QStringLiteral("isIpv6")).toBool(false);
    return record;
}

QString DnsRecord::toString() const
{
    return QStringLiteral("DnsRecord(host: ") + host + QStringLiteral(", ips: ") + listText(ips)
           + QStringLiteral(", ttl: ") + QString::number(ttl) + QStringLiteral(", expireTime: ")
           + httpdns::isoText(expireTime) + QStringLiteral(", source: ") + source + QStringLiteral(")");
}

bool DnsRecord::operator==(const DnsRecord &other) const
{
    return host == other.host && httpdns::sameAddresses(ips, other.ips) && ttl == other.ttl
           && expireTime == other.expireTime;
}

size_t qHash(const DnsRecord &record, size_t seed)
{
    return qHashMulti(seed, record.host, record.ips, record.ttl, record.expireTime, record.source);
}

QJsonObject CacheConfig::toJson() const
{
    return QJsonObject{{QStringLiteral("maxMemoryItems"), maxMemoryItems},
                       {QStringLiteral("defaultTtlMinutes"), defaultTtl / 60},
                       {QStringLiteral("cleanupIntervalMinutes"), cleanupInterval / 60},
                       {QStringLiteral("storagePrefix"), storagePrefix},
                       {QStringLiteral("enableMemoryCache"), enableMemoryCache},
                       {QStringLiteral("enableLocalStorage"), enableLocalStorage}};
}

QString CacheConfig::toString() const
{
    return QStringLiteral("CacheConfig(maxMemoryItems: ") + QString::number(maxMemoryItems)
           + QStringLiteral(", defaultTtl: ") + QString::number(defaultTtl / 60) + QStringLiteral("min, cleanupInterval: ")
           + QString::number(cleanupInterval / 60) + QStringLiteral("min)");
}

QJsonObject FallbackStrategy::toJson() const
{
    return QJsonObject{{QStringLiteral("enabled"), enabled},
                       {QStringLiteral("timeoutThreshold"), timeoutThreshold},
                       {QStringLiteral("errorThreshold"), errorThreshold},
                       {QStringLiteral("autoRecovery"), autoRecovery},
                       {QStringLiteral("recoveryCheckInterval"), recoveryCheckInterval},
                       {QStringLiteral("smartFallback"), smartFallback}};
}

QString FallbackStrategy::toString() const
{
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("FallbackStrategy(enabled: ") + b(enabled) + QStringLiteral(", timeout: ")
           + QString::number(timeoutThreshold) + QStringLiteral("ms, errorThreshold: ") + QString::number(errorThreshold)
           + QStringLiteral(", autoRecovery: ") + b(autoRecovery) + QStringLiteral(")");
}
