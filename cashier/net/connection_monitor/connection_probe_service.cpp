#include "net/connection_monitor/connection_probe_service.h"

#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/header_interceptor.h"
#include "net/http_client.h"
#include "net/mqtt/mqtt_config.h"
#include "net/net_settings.h"
#include "net/probe/net_probe.h"
#include "net/real_ip_collector.h"
#include "pub/constants/reply_codes.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/deployment_config.h"
#include "utils/device_ip_util.h"
#include "utils/json_guard.h"

#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <QPointer>

#include <cmath>

namespace {

const QString kServerTimePath = QStringLiteral("/shop/busiConfig/v1/queryServerTime");

// The reason of a failure without a reply: kind, "|", inner error or message, on one line.
QString transportReason(const NetFailure &failure)
{
    QString detail = !failure.error.isEmpty() ? failure.error : failure.message;
    detail.replace(QLatin1String("\r\n"), QLatin1String(" "));
    detail.replace(QLatin1Char('\n'), QLatin1Char(' '));
    detail.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return netFailureKindName(failure.kind) + QLatin1Char('|') + detail;
}

// The reply's JSON object. None, with its log line, for an empty body or a text that is not an
// object, and for a text nested too deep to read.
std::optional<nlohmann::ordered_json> decodeJsonObject(const QByteArray &body)
{
    const std::string_view text(body.constData(), size_t(body.size()));
    if (!text.empty() && JsonGuard::tooDeep(text)) {
        LogWork::writeLog(QStringLiteral("[probe] serverTime fail (") + JsonGuard::tooDeepText() + QLatin1Char(')'),
                          LogErrorType::dataParserError);
        return std::nullopt;
    }
    auto json = text.empty() ? JsonGuard::Json(JsonGuard::Json::value_t::discarded) : JsonGuard::parseOrDiscarded(text);
    if (json.is_discarded() || !json.is_object()) {
        LogWork::writeLog(QStringLiteral("[probe] serverTime fail (no response body)"), LogErrorType::connectionMonitor);
        return std::nullopt;
    }
    return json;
}

void setPhaseTimeouts(NetRequest &request, int ms)
{
    request.connectTimeoutMs = ms;
    request.sendTimeoutMs = ms;
    request.receiveTimeoutMs = ms;
}

} // namespace

ConnectionProbeService &ConnectionProbeService::instance()
{
    static ConnectionProbeService service;
    return service;
}

ConnectionProbeService::ConnectionProbeService()
    : _localIpSource([] { return DeviceIpUtil::getConnectedIp(); })
{
}

QString ConnectionProbeService::internetUrl()
{
    return DeploymentConfig::instance().value(QStringLiteral("probe/internet_url"), QStringLiteral("https://www.baidu.com/"));
}

QString ConnectionProbeService::internetLabel()
{
    return DeploymentConfig::instance().value(QStringLiteral("probe/internet_label"), QStringLiteral("baidu"));
}

template <class T>
QCoro::Task<T> ConnectionProbeService::_dedupe(_DedupeKey key, std::function<QCoro::Task<T>()> probe)
{
    const int k = int(key);
    if (auto it = _running.find(k); it != _running.end()) {
        std::shared_ptr<_Running> shared = it.value();
        if (!shared->done->isCancelled())
            co_await qCoro(shared->done.get(), &CancelToken::cancelled);
        if (shared->error)
            std::rethrow_exception(shared->error);
        co_return *std::static_pointer_cast<T>(shared->value);
    }
    auto shared = std::make_shared<_Running>();
    _running.insert(k, shared);
    try {
        T value = co_await probe();
        shared->value = std::make_shared<T>(value);
    } catch (...) {
        shared->error = std::current_exception();
    }
    _running.remove(k);
    shared->done->cancel();
    if (shared->error)
        std::rethrow_exception(shared->error);
    co_return *std::static_pointer_cast<T>(shared->value);
}

QCoro::Task<bool> ConnectionProbeService::isInternetUp()
{
    return _dedupe<bool>(_DedupeKey::internet, [this] { return _probeInternet(); });
}

QCoro::Task<CloudProbeResult> ConnectionProbeService::checkCloudAndTime()
{
    return _dedupe<CloudProbeResult>(_DedupeKey::cloud, [this] { return _probeCloudAndTime(); });
}

QCoro::Task<bool> ConnectionProbeService::isCloudReachable()
{
    const CloudProbeResult result = co_await checkCloudAndTime();
    co_return result.reachable;
}

QCoro::Task<std::optional<ServerTimeResult>> ConnectionProbeService::fetchServerTimeAndOffset()
{
    const CloudProbeResult result = co_await checkCloudAndTime();
    co_return result.serverTime;
}

QCoro::Task<MqttProbeResult> ConnectionProbeService::checkMqtt(bool clientConnected)
{
    // The key leaves the flag out: a caller joining a running probe gets that run's answer.
    return _dedupe<MqttProbeResult>(_DedupeKey::mqtt, [this, clientConnected] { return _probeMqtt(clientConnected); });
}

QCoro::Task<std::optional<QString>> ConnectionProbeService::getLocalIp()
{
    return _dedupe<std::optional<QString>>(_DedupeKey::localIp, [this] { return _probeLocalIp(); });
}

QCoro::Task<bool> ConnectionProbeService::_probeInternet()
{
    const QString label = internetLabel();
    auto client = std::make_unique<HttpClient>(QStringLiteral("_internetProbe"), QString());
    NetRequest request;
    request.method = Method::GET;
    request.path = internetUrl();
    request.followRedirects = false;
    setPhaseTimeouts(request, internetTimeoutMs);
    const NetOutcome outcome = co_await client->fetch(request);
    bool up = false;
    QString reason;
    if (outcome) {
        up = true; // 200 to 299
    } else if (const auto status = outcome.error().statusCode()) {
        up = *status <= 499;
        reason = QStringLiteral("status=%1").arg(*status);
    } else if (outcome.error().reply) {
        reason = QStringLiteral("status=null");
    } else {
        reason = transportReason(outcome.error());
    }
    client.reset(); // pending connections dropped
    if (!up)
        LogWork::writeLog(QStringLiteral("[probe] internet(") + label + QStringLiteral(") fail reason=") + reason,
                          LogErrorType::connectionMonitor);
    co_return up;
}

QCoro::Task<CloudProbeResult> ConnectionProbeService::_probeCloudAndTime()
{
    const QString baseUrl = Apis::baseUrl();
    // Its own client: the main client's retry, loading, toast and health interceptors stay out.
    QNetworkAccessManager *nam = ApiClientManager::makeNetworkAccessManager(
        QStringLiteral("_cloudProbe"), NetSettings::instance().readUseHTTPDNSFlag());
    auto client = std::make_unique<HttpClient>(QStringLiteral("_cloudProbe"), baseUrl, nam);
    client->addInterceptor(std::make_unique<HeaderInterceptor>(baseUrl));
    NetRequest request;
    request.method = Method::POST;
    request.path = kServerTimePath;
    request.setHeader("Content-Type", "application/json");
    setPhaseTimeouts(request, cloudTimeoutMs);
    const NetOutcome outcome = co_await client->fetch(request);
    client.reset();

    CloudProbeResult result;
    QString reason;
    if (outcome) {
        result.reachable = true;
        const auto map = decodeJsonObject(outcome->body);
        if (map) {
            const auto code = map->find("retCode");
            QString retCode;
            if (code != map->end())
                retCode = code->is_string() ? QString::fromStdString(code->get<std::string>())
                                            : QString::fromStdString(code->dump());
            if (retCode != ReplyCode::success) {
                LogWork::writeLog(QStringLiteral("[probe] serverTime fail (retCode=") + retCode
                                      + QStringLiteral(" (reachable but non-success))"),
                                  LogErrorType::connectionMonitor);
            } else {
                const auto detail = map->find("detail");
                std::optional<qint64> serverTime;
                std::optional<qint64> offset;
                if (detail != map->end() && detail->is_object()) {
                    auto field = [&](const char *key) -> const nlohmann::ordered_json * {
                        auto it = detail->find(key);
                        return it == detail->end() ? nullptr : &*it;
                    };
                    serverTime = _toInt(field("serverTime"));
                    offset = _toInt(field("storeOffsetMinutes"));
                }
                if (serverTime) {
                    ServerTimeResult time;
                    time.serverTime = *serverTime;
                    if (offset)
                        time.storeOffsetMinutes = int(*offset);
                    result.serverTime = time;
                } else {
                    const QString text = detail != map->end() ? QString::fromStdString(detail->dump()) : QStringLiteral("null");
                    LogWork::writeLog(QStringLiteral("[probe] serverTime fail (parse error: detail=") + text
                                          + QLatin1Char(')'),
                                      LogErrorType::dataParserError);
                }
            }
        }
    } else if (const auto status = outcome.error().statusCode()) {
        result.reachable = true;
        reason = QStringLiteral("http %1 (reachable but error)").arg(*status);
    } else {
        reason = transportReason(outcome.error());
    }
    if (!result.reachable)
        LogWork::writeLog(QStringLiteral("[probe] cloud fail reason=") + reason, LogErrorType::connectionMonitor);
    co_return result;
}

std::optional<qint64> ConnectionProbeService::_toInt(const nlohmann::ordered_json *value)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float())
        return qint64(std::trunc(value->get<double>()));
    if (value->is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(value->get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return std::nullopt;
}

int ConnectionProbeService::brokerPort() const { return mqttPort.value_or(int(MqttConfig::port())); }

QCoro::Task<MqttProbeResult> ConnectionProbeService::_probeMqtt(bool clientConnected)
{
    const QString host = MqttConfig::server();
    // The refresh is bounded; past the bound (or on a failure) the cached address is used.
    auto refreshed = std::make_shared<std::optional<std::optional<QString>>>();
    auto finished = makeCancelToken();
    [](std::shared_ptr<std::optional<std::optional<QString>>> out, CancelTokenPtr done) -> QCoro::Task<> {
        *out = co_await RealIpCollector::instance().refreshMqttIp();
        done->cancel();
    }(refreshed, finished);
    if (!finished->isCancelled()) {
        AppTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &AppTimer::timeout, finished.get(), &CancelToken::cancel);
        bound.start(mqttIpRefreshTimeoutMs);
        co_await qCoro(finished.get(), &CancelToken::cancelled);
    }
    std::optional<QString> ip = refreshed->has_value() && refreshed->value() ? refreshed->value()
                                                                             : RealIpCollector::instance().mqttIp;
    const bool hostResolved = ip && !ip->isEmpty();
    const QString target = hostResolved ? *ip : host;
    const TcpProbeResult tcp = co_await NetProbe::tcpProbe(target, brokerPort(), mqttTcpTimeoutMs);
    if (!hostResolved || !tcp.success || !clientConnected) {
        // No ping is sent from here.
        const IcmpProbeResult skipped = IcmpProbeResult::skippedBecause(QStringLiteral("disabled (Android native crash risk)"));
        const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
        LogWork::writeLog(QStringLiteral("[probe] mqtt ") + NetProbe::formatProbeLog(host, skipped, brokerPort(), target, tcp)
                              + QStringLiteral(" host=") + flag(hostResolved) + QStringLiteral(" session=")
                              + flag(clientConnected),
                          LogErrorType::mqttMessage);
    }
    MqttProbeResult result;
    result.hostResolved = hostResolved;
    result.tcpOk = tcp.success;
    result.mqttConnected = clientConnected;
    result.ip = ip;
    co_return result;
}

QCoro::Task<std::optional<QString>> ConnectionProbeService::_probeLocalIp()
{
    const std::optional<QString> ip = _localIpSource();
    LogWork::writeLog(QStringLiteral("[probe] localIp ") + ip.value_or(QStringLiteral("null")), LogErrorType::connectionMonitor);
    co_return ip;
}
