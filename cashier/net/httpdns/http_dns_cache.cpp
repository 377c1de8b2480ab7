#include "net/httpdns/http_dns_cache.h"

#include "net/local/sp_manager.h"
#include "utils/app_clock.h"

#include <QJsonDocument>
#include <QJsonObject>

const CacheConfig &CacheServiceImpl::config()
{
    static const CacheConfig c;
    return c;
}

bool CacheServiceImpl::_CacheItem::isExpired() const { return AppClock::now() > expireTime; }

QString CacheServiceImpl::_key(const QString &host) { return config().storagePrefix + host; }

void CacheServiceImpl::_addToMemoryCache(const QString &host, DnsRecord record, QDateTime expireTime)
{
    if (auto it = _index.find(host); it != _index.end()) {
        _order.erase(it.value());
        _index.erase(it);
    }
    if (int(_order.size()) >= config().maxMemoryItems) {
        _index.remove(_order.front().host);
        _order.pop_front();
    }
    _order.push_back({host, std::move(record), std::move(expireTime)});
    _index[host] = std::prev(_order.end());
}

QCoro::Task<> CacheServiceImpl::set(QString host, DnsRecord record, int ttlSeconds)
{
    const QDateTime expiry = AppClock::now().addSecs(ttlSeconds);
    const QJsonObject entry{{QStringLiteral("value"), record.toJson()},
                            {QStringLiteral("expireTime"), httpdns::isoText(expiry)}};
    _addToMemoryCache(host, std::move(record), expiry);
    co_await SpManager::getInstance();
    co_await SpManager::putString(_key(host), QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
}

QCoro::Task<std::optional<DnsRecord>> CacheServiceImpl::get(QString host)
{
    if (auto it = _index.find(host); it != _index.end() && !it.value()->isExpired()) {
        _order.splice(_order.end(), _order, it.value());
        co_return it.value()->value;
    }
    co_await SpManager::getInstance();
    const QString key = _key(host);
    const QString text = SpManager::getString(key);
    if (text.isEmpty())
        co_return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        co_return std::nullopt;
    const QJsonObject entry = doc.object();
    const QDateTime expiry = httpdns::parseIso(entry.value(QStringLiteral("expireTime")).toString());
    if (expiry.isValid() && expiry < AppClock::now()) {
        co_await SpManager::remove(key);
        co_return std::nullopt;
    }
    const QJsonValue value = entry.value(QStringLiteral("value"));
    const std::optional<DnsRecord> record = DnsRecord::fromJson(value.isObject() ? value.toObject() : entry);
    if (!record) {
        co_await SpManager::remove(key);
        co_return std::nullopt;
    }
    _addToMemoryCache(host, *record, expiry.isValid() ? expiry : AppClock::now().addSecs(config().defaultTtl));
    co_return record;
}

QCoro::Task<> CacheServiceImpl::cleanupExpired()
{
    for (auto it = _order.begin(); it != _order.end();) {
        if (it->isExpired()) {
            _index.remove(it->host);
            it = _order.erase(it);
        } else {
            ++it;
        }
    }
    co_await _cleanupExpiredStorage();
}

QCoro::Task<> CacheServiceImpl::_cleanupExpiredStorage()
{
    co_await SpManager::getInstance();
    const QDateTime now = AppClock::now();
    for (const QString &key : SpManager::keys()) {
        if (!key.startsWith(config().storagePrefix))
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(SpManager::getString(key).toUtf8());
        if (!doc.isObject())
            continue;
        const QDateTime expiry = httpdns::parseIso(doc.object().value(QStringLiteral("expireTime")).toString());
        if (expiry.isValid() && now > expiry)
            co_await SpManager::remove(key);
    }
}
