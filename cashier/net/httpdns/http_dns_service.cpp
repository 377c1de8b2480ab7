#include "net/httpdns/http_dns_service.h"

#include "net/httpdns/http_dns_log.h"
#include "utils/app_clock.h"

#include <QNetworkInformation>

namespace {

QString mediumText(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet: return QStringLiteral("ethernet");
    case QNetworkInformation::TransportMedium::Cellular: return QStringLiteral("mobile");
    case QNetworkInformation::TransportMedium::WiFi: return QStringLiteral("wifi");
    case QNetworkInformation::TransportMedium::Bluetooth: return QStringLiteral("bluetooth");
    default: return QStringLiteral("other");
    }
}

} // namespace

void NetworkMonitor::start(Callback callback)
{
    _callback = std::move(callback);
    if (_subscribed)
        return;
    _subscribed = true;
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability
                                                         | QNetworkInformation::Feature::TransportMedium)) {
        writeHttpDnsLog(QStringLiteral("监听网络状态变化异常:") + QStringLiteral("没有可用的网络状态来源"));
        return;
    }
    QNetworkInformation *info = QNetworkInformation::instance();
    const auto report = [this, info] {
        if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
            onChange({QStringLiteral("none")});
        else
            onChange({mediumText(info->transportMedium())});
    };
    connect(info, &QNetworkInformation::reachabilityChanged, this, report);
    connect(info, &QNetworkInformation::transportMediumChanged, this, report);
}

void NetworkMonitor::onChange(const QStringList &kinds)
{
    if (kinds.isEmpty())
        return;
    writeHttpDnsLog(QStringLiteral("监听网络状态变化:") + kinds.first());
    Q_EMIT changed(kinds.first());
    if (_callback)
        _callback();
}

HttpDnsService::HttpDnsService(QStringList bootstrapIps, HttpDnsAccount account, QObject *parent)
    : QObject(parent)
    , _client(std::move(bootstrapIps), std::move(account))
{
}

HttpDnsService::~HttpDnsService() = default;

QCoro::Task<> HttpDnsService::initialize()
{
    if (_isInitialized)
        co_return;
    _networkMonitor.start([this] {
        [](HttpDnsService *self) -> QCoro::Task<> {
            const auto info = co_await self->_client.getServiceIps();
            if (!info)
                writeHttpDnsLog(QStringLiteral("[HttpDnsService] 网络变化后获取服务IP失败: ") + info.error());
        }(this);
    });
    co_await _client.getServiceIps(); // a failure is retried by the first resolution
    _refreshTimer = new AppTimer(this);
    connect(_refreshTimer, &AppTimer::timeout, this, [this] { updateServiceIps(); });
    _refreshTimer->start(refreshIntervalMs);
    _cleanupTimer = new AppTimer(this);
    connect(_cleanupTimer, &AppTimer::timeout, this, [this] { _cache.cleanupExpired(); });
    _cleanupTimer->start(cleanupIntervalMs);
    _isInitialized = true;
}

QCoro::Task<> HttpDnsService::updateServiceIps()
{
    const auto info = co_await _client.getServiceIps();
    if (!info)
        writeHttpDnsLog(QStringLiteral("[HttpDnsService] updateServiceIps 异常: ") + info.error());
}

QCoro::Task<std::expected<QStringList, QString>> HttpDnsService::resolve(QString host)
{
    if (const auto cached = co_await _cache.get(host); cached && !cached->isExpired())
        co_return cached->ips;
    const auto info = co_await _client.getServiceIps();
    if (!info)
        co_return std::unexpected(info.error());
    for (const QString &address : info->ipv4) {
        writeHttpDnsLog(QStringLiteral("HttpDnsService」尝试使用 ") + address + QStringLiteral(" 进行解析"));
        const auto record = co_await _client.resolveDomainWithServiceIp(host, address);
        if (record) {
            co_await _cache.set(host, *record, record->ttl);
            co_return record->ips;
        }
        writeHttpDnsLog(QStringLiteral("HttpDnsService」当前服务IP ") + address + QStringLiteral(" 解析失败,异常：")
                        + record.error() + QStringLiteral(",尝试下一个"));
    }
    co_return _fallbackResolve(host);
}

#include "moc_http_dns_service.cpp"
