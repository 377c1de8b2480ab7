#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The records of the HTTP-DNS resolver: the service-address list learnt from the bootstrap
// addresses, and the addresses of one resolved host. Date-times are local; their JSON form is
// ISO-8601 local text with fractional seconds and no zone.

struct ServiceIpInfo {
    static constexpr int defaultTtl = 28800; // 8 hours

    QStringList ipv4;
    QStringList ipv6;
    QDateTime updateTime;
    QString networkType = QStringLiteral("unknown");
    QHash<QString, int> health;
    int ttl = defaultTtl;
    QDateTime expireTime;

    bool isExpired() const;
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const ServiceIpInfo &other) const;
};
size_t qHash(const ServiceIpInfo &info, size_t seed = 0);

struct DnsRecord {
    static constexpr int defaultTtl = 300;

    QString host;
    QStringList ips;
    int ttl = defaultTtl;
    QDateTime expireTime;
    QString source = QStringLiteral("httpdns");
    int priority = 0;
    bool isIpv6 = false;
    QDateTime createTime;

    bool isExpired() const;
    QJsonObject toJson() const;
    // None when a key has the wrong kind or a date cannot be read.
    static std::optional<DnsRecord> fromJson(const QJsonObject &json);
    QString toString() const;
    bool operator==(const DnsRecord &other) const;
};
size_t qHash(const DnsRecord &record, size_t seed = 0);

// The record cache's fixed settings.
struct CacheConfig {
    int maxMemoryItems = 1000;
    int defaultTtl = 300;       // seconds, for a stored record without an expiry
    int cleanupInterval = 1800; // seconds
    QString storagePrefix = QStringLiteral("httpdns_cache_");
    bool enableMemoryCache = true;
    bool enableLocalStorage = true;

    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const CacheConfig &other) const = default;
};

// The fallback settings the resolver holds (constant; the resolver's steps do not read them).
struct FallbackStrategy {
    bool enabled = true;
    int timeoutThreshold = 5000; // ms
    int errorThreshold = 3;
    bool autoRecovery = true;
    int recoveryCheckInterval = 60;
    bool smartFallback = true;

    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const FallbackStrategy &other) const = default;
};

namespace httpdns {
// ISO-8601 local text with milliseconds and no zone ("2026-12-17T04:50:00.000").
QString isoText(const QDateTime &time);
// Reads isoText (and any ISO-8601 text Qt understands); invalid when it cannot.
QDateTime parseIso(const QString &text);
// Two lists hold the same addresses (same count, every one of the other present).
bool sameAddresses(const QStringList &a, const QStringList &b);
// Whether an address from a resolver's answer can stand in a URL's authority: an IPv4 literal in
// dotted-quad form, optionally followed by ":" and a port (1 to 65535), or an IPv6 literal
// without a zone. Anything else (an empty text, "837.0.0.1", a host name) is not an address.
bool isAddressLiteral(const QString &text);
} // namespace httpdns
