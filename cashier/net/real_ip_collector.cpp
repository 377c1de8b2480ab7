#include "net/real_ip_collector.h"

#include "net/net_settings.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/async_lock.h"

#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QHostInfo>

namespace {

// Waits for one QHostInfo look-up.
class HostLookup : public QObject {
    Q_OBJECT
public:
    void start(const QString &host)
    {
        QHostInfo::lookupHost(host, this, [this](const QHostInfo &info) {
            QStringList out;
            if (info.error() == QHostInfo::NoError)
                for (const QHostAddress &a : info.addresses())
                    out << a.toString();
            else
                _error = info.errorString();
            _result = out;
            Q_EMIT done();
        });
    }
    std::optional<QStringList> _result;
    QString _error;

Q_SIGNALS:
    void done();
};

QCoro::Task<std::expected<QStringList, QString>> systemLookup(const QString &host)
{
    HostLookup lookup;
    lookup.start(host);
    if (!lookup._result)
        co_await qCoro(&lookup, &HostLookup::done);
    if (!lookup._error.isEmpty())
        co_return std::unexpected(lookup._error);
    co_return *lookup._result;
}

QCoro::Task<std::expected<QStringList, QString>> httpDnsNotStarted(const QString &)
{
    co_return std::unexpected(QStringLiteral("HTTPDNS模块未初始化"));
}

bool isIpAddress(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text);
}

} // namespace

RealIpCollector &RealIpCollector::instance()
{
    static RealIpCollector *collector = new RealIpCollector(); // lives until exit
    return *collector;
}

RealIpCollector::RealIpCollector()
    : _systemLookup(systemLookup)
    , _httpDnsResolve(httpDnsNotStarted)
    , _useHttpDns([] { return NetSettings::instance().readUseHTTPDNSFlag(); })
    , _mqttHost([] { return QString(); })
{
}

RealIpCollector::~RealIpCollector() = default;

void RealIpCollector::reset()
{
    _cache.clear();
    _failedAt.clear();
    mqttIp.reset();
    _httpDnsDowngradeLogged = false;
}

void RealIpCollector::_log(const QString &text)
{
    try {
        LogWork::writeLog(text, LogErrorType::realIp);
    } catch (...) {
    }
}

bool RealIpCollector::_isStale(const _CacheEntry &entry) const
{
    return AppClock::currentMSecsSinceEpoch() - entry.resolvedAtMs > ttlMs;
}

bool RealIpCollector::_inFailWindow(const QString &key) const
{
    auto it = _failedAt.constFind(key);
    return it != _failedAt.constEnd() && AppClock::currentMSecsSinceEpoch() - it.value() < failWindowMs;
}

bool RealIpCollector::needsRefresh(const QString &host) const
{
    auto it = _cache.constFind(host.toLower());
    return it == _cache.constEnd() || _isStale(it.value());
}

std::optional<QString> RealIpCollector::httpIp(const QString &host) const
{
    auto it = _cache.constFind(host.toLower());
    if (it == _cache.constEnd())
        return std::nullopt;
    return it.value().ip;
}

QCoro::Task<std::optional<QString>> RealIpCollector::resolveAndCache(QString host, IpSource source)
{
    if (host.isEmpty())
        co_return std::nullopt;
    const QString key = host.toLower();
    auto quick = [this, &key]() -> std::optional<std::optional<QString>> {
        auto it = _cache.constFind(key);
        if (it != _cache.constEnd() && !_isStale(it.value()))
            return std::optional<QString>(it.value().ip);
        if (_inFailWindow(key))
            return it != _cache.constEnd() ? std::optional<QString>(it.value().ip) : std::optional<QString>();
        return std::nullopt;
    };
    if (auto answer = quick())
        co_return *answer;

    std::shared_ptr<AsyncLock> &slot = _locks[key];
    if (!slot)
        slot = std::make_shared<AsyncLock>();
    std::shared_ptr<AsyncLock> lock = slot;
    co_await lock->lock();
    AsyncLockGuard guard(*lock);
    if (auto answer = quick())
        co_return *answer;

    const std::optional<QString> ip = co_await _resolveHost(host, source);
    if (!ip) {
        _failedAt.insert(key, AppClock::currentMSecsSinceEpoch());
    } else {
        _cache.insert(key, _CacheEntry{*ip, AppClock::currentMSecsSinceEpoch()});
        _failedAt.remove(key);
        _log(QStringLiteral("RealIpCollector 解析成功 host:") + host + QStringLiteral(" ip:") + *ip
             + QStringLiteral(" source:") + IpSourceValue::name(source));
        Q_EMIT changed();
    }
    co_return ip;
}

QCoro::Task<QStringList> RealIpCollector::_system(QString host)
{
    auto result = co_await _systemLookup(host);
    co_return result ? *result : QStringList();
}

QCoro::Task<std::optional<QString>> RealIpCollector::_resolveHost(QString host, IpSource source)
{
    QStringList list;
    if (_useHttpDns && _useHttpDns()) {
        list = co_await _resolveViaHttpDns(host, source);
    } else {
        auto result = co_await _systemLookup(host);
        if (!result) {
            _log(QStringLiteral("RealIpCollector 域名解析失败 host:") + host + QStringLiteral(" err:") + result.error()
                 + QStringLiteral(" source:") + IpSourceValue::name(source));
            co_return std::nullopt;
        }
        list = *result;
    }
    if (list.isEmpty())
        co_return std::nullopt;
    co_return list.first();
}

QCoro::Task<QStringList> RealIpCollector::_resolveViaHttpDns(QString host, IpSource source)
{
    const auto answer = co_await _httpDnsResolve(host);
    if (answer) {
        QStringList ips;
        for (const QString &a : *answer)
            if (isIpAddress(a))
                ips << a;
        if (!ips.isEmpty())
            co_return ips;
        _log(QStringLiteral("RealIpCollector HTTPDNS返回非IP(降级域名),改用系统DNS host:") + host
             + QStringLiteral(" source:") + IpSourceValue::name(source));
        co_return co_await _system(host);
    }
    if (answer.error().contains(QStringLiteral("HTTPDNS模块未初始化"))) {
        if (!_httpDnsDowngradeLogged) {
            _httpDnsDowngradeLogged = true;
            _log(QStringLiteral("RealIpCollector HTTPDNS模块未初始化,已降级系统DNS host:") + host
                 + QStringLiteral(" source:") + IpSourceValue::name(source));
        }
        co_return co_await _system(host);
    }
    _log(QStringLiteral("RealIpCollector HTTPDNS解析失败,降级系统DNS host:") + host + QStringLiteral(" err:")
         + answer.error() + QStringLiteral(" source:") + IpSourceValue::name(source));
    co_return co_await _system(host);
}

void RealIpCollector::recordHttpDirectIp(const QString &host, const QString &ip)
{
    if (host.isEmpty() || ip.isEmpty())
        return;
    const QString key = host.toLower();
    const QString previous = _cache.value(key).ip;
    _cache.insert(key, _CacheEntry{ip, AppClock::currentMSecsSinceEpoch()});
    if (previous != ip)
        _log(QStringLiteral("RealIpCollector HTTPDNS直连回写成功 host:") + host + QStringLiteral(" ip:") + ip
             + QStringLiteral(" source:httpdns"));
    Q_EMIT changed();
}

QCoro::Task<std::optional<QString>> RealIpCollector::refreshMqttIp()
{
    const QString host = _mqttHost ? _mqttHost() : QString();
    const std::optional<QString> ip = co_await resolveAndCache(host, IpSource::mqtt);
    mqttIp = ip;
    if (ip)
        Q_EMIT changed();
    co_return ip;
}

#include "real_ip_collector.moc"

#include "moc_real_ip_collector.cpp"
