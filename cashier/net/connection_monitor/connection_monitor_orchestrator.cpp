/*
 * Repeats a pass of three probes, one after the other, and turns the outcome into the shared
 * health and clock-skew flags, toasts and log lines. start(), an MQTT reconnect and
 * onPossibleNetworkIssue() go through runOnce() and its rate limits, while the timer goes straight
 * to _probeGuarded(). That method lets one pass run at a time and schedules the next from the
 * verdict the pass left in _lastHealthy.
 */
#include "net/connection_monitor/connection_monitor_orchestrator.h"

#include "net/apis.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/net_ui_hooks.h"
#include "net/real_ip_collector.h"
#include "net/token_manager.h"
#include "pub/log/log_work.h"
#include "utils/alert_debouncer.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUrl>

namespace {

void monitorLog(const QString &text) { LogWork::writeLog(text, LogErrorType::connectionMonitor); }

QString mark(bool ok) { return ok ? QStringLiteral("✓") : QStringLiteral("✗"); }

} // namespace

void NetworkHealthNotifier::set(std::optional<bool> health)
{
    // An empty health differs from false, so a first verdict of false is still announced.
    if (_health == health)
        return;
    _health = health;
    Q_EMIT changed();
}

void ClockSkewNotifier::set(bool skewed)
{
    if (_skewed == skewed)
        return;
    _skewed = skewed;
    Q_EMIT changed();
}

NetworkHealthNotifier &networkHealthProvider()
{
    static NetworkHealthNotifier notifier;
    return notifier;
}

ClockSkewNotifier &clockSkewNotifierProvider()
{
    static ClockSkewNotifier notifier;
    return notifier;
}

bool ClockSkewChecker::epochSkewed(qint64 localMs, qint64 serverMs)
{
    // The larger value minus the smaller, so a device clock that is ahead counts the same as one
    // that is behind. A difference of exactly 1,800,000 ms is not yet skewed; 1,800,001 ms is.
    const qint64 diff = localMs > serverMs ? localMs - serverMs : serverMs - localMs;
    return diff > maxSkewMs;
}

ConnectionMonitorOrchestrator &ConnectionMonitorOrchestrator::instance()
{
    static ConnectionMonitorOrchestrator *orchestrator = new ConnectionMonitorOrchestrator();
    return *orchestrator;
}

ConnectionMonitorOrchestrator::ConnectionMonitorOrchestrator()
    : _jitterSeconds([] { return int(QRandomGenerator::global()->bounded(90)); })
    , _probeService(ConnectionProbeService::instance())
{
}

// Defined here rather than in the header, where AlertDebouncer and AppTimer are only declared and
// the unique_ptr members could not delete them.
ConnectionMonitorOrchestrator::~ConnectionMonitorOrchestrator() = default;

bool ConnectionMonitorOrchestrator::_isMqttConnecting(const MqttConnectState &state)
{
    if (state.isConnect)
        return false;
    const QString &text = state.mqttConnectState;
    // The phase is recognised by its display text, so rewording one of these texts changes when
    // start() runs its first pass.
    return text == qtTrId("linking...") || text.contains(QLatin1String("linking")) || text == QStringLiteral("未连接");
}

bool ConnectionMonitorOrchestrator::_isMqttSettled(const MqttConnectState &state)
{
    if (state.isConnect)
        return true;
    if (_isMqttConnecting(state))
        return false;
    // Any other text counts as settled. The "disconnected" text does not, so start() then waits
    // for a further state change or for the fallback timer.
    return state.mqttConnectState != qtTrId("disconnected");
}

int ConnectionMonitorOrchestrator::_currentBackoff() const
{
    // The counter is capped at the last of the four steps: 0 gives 20 s, 1 gives 2 min, 2 gives 5
    // min, 3 and above 10 min.
    return backoffStepsMs[std::min(_failCount, 3)];
}

std::optional<int> ConnectionMonitorOrchestrator::scheduledDelayMs() const
{
    // A single-shot timer is inactive once it has fired, so there is no delay to report while a
    // timed pass is running.
    if (!_probeTimer || !_probeTimer->isActive())
        return std::nullopt;
    return _probeTimer->interval();
}

AlertDebouncer &ConnectionMonitorOrchestrator::_cloudDebouncer()
{
    // Built when a pass first needs it; stop() tests the pointer, so a run that ends before any
    // verdict has nothing to dispose.
    if (!_cloud)
        _cloud = _downToast("cloud_server_down", QStringLiteral("[网络检测] Tessary断开提示已弹"));
    return *_cloud;
}

AlertDebouncer &ConnectionMonitorOrchestrator::_mqttDebouncer()
{
    if (!_mqtt)
        _mqtt = _downToast("message_server_down", QStringLiteral("[网络检测] 消息断开提示已弹"));
    return *_mqtt;
}

// A debouncer that toasts `key` and logs `logText` when a connection has stayed down.
std::unique_ptr<AlertDebouncer> ConnectionMonitorOrchestrator::_downToast(const char *key, QString logText)
{
    // The callback keeps the bare key pointer, so callers must pass a string literal or other text
    // that outlives the debouncer. A report of down = false is ignored, so recovery shows no
    // toast.
    return std::make_unique<AlertDebouncer>(alertDelayMs, [key, logText](bool down) {
        if (!down)
            return;
        NetUiHooks::instance().showToastCenter(qtTrId(key));
        monitorLog(logText);
    });
}

void ConnectionMonitorOrchestrator::start()
{
    _active = true;
    // Makes a pass still waiting on a probe from an earlier run give up when it resumes.
    ++_run;
    _skewModalShown = false;
    _lastSkewed.reset();
    _allOffline.reset();
    _lastEnvFingerprint.reset();
    // Dropping the old subscriptions first keeps a second start() without a stop() from handling
    // each MQTT change twice.
    QObject::disconnect(_settleSubscription);
    QObject::disconnect(_mqttStateSubscription);
    _settleFallbackTimer.reset();
    _probeTimer.reset();
    _failCount = 0;
    _lastProbeAt.reset();
    // With no verdict, neither rate limit in runOnce() applies, which is why _lastRunAt can keep
    // its old value.
    _lastHealthy.reset();

    MqttConnectStateNotifier &mqtt = mqttStateNotifierProvider();
    if (_isMqttSettled(mqtt.state())) {
        runOnce();
    } else {
        // The first pass waits for MQTT to settle, or for the fallback timer after 20 s. Whichever
        // comes first cancels the other, so the wait ends in one call of runOnce().
        _settleSubscription = connect(&mqtt, &MqttConnectStateNotifier::stateChanged, this, [this] {
            if (!_active || !_isMqttSettled(mqttStateNotifierProvider().state()))
                return;
            QObject::disconnect(_settleSubscription);
            _settleFallbackTimer.reset();
            runOnce();
        });
        _settleFallbackTimer = std::make_unique<AppTimer>();
        _settleFallbackTimer->setSingleShot(true);
        connect(_settleFallbackTimer.get(), &AppTimer::timeout, this, [this] {
            QObject::disconnect(_settleSubscription);
            if (_active)
                runOnce();
        });
        _settleFallbackTimer->start(settleFallbackMs);
    }
    // Seeded before subscribing, so that _onMqttState() compares the first signal with the real
    // state and does not take an existing connection for a reconnect.
    _lastMqttConnected = mqtt.isConnect();
    _mqttStateSubscription = connect(&mqtt, &MqttConnectStateNotifier::stateChanged, this, [this] { _onMqttState(); });
    monitorLog(QStringLiteral("[网络检测] 启动 自适应退避（正常10分钟/断网20s→2m→5m→10m）"));
}

// Acts on transitions only, since stateChanged can arrive with the connection unchanged. A drop
// turns the health false at once, without a probe; a reconnect asks for a new pass to confirm it.
void ConnectionMonitorOrchestrator::_onMqttState()
{
    const bool connected = mqttStateNotifierProvider().isConnect();
    const bool was = _lastMqttConnected;
    _lastMqttConnected = connected;
    if (!_active)
        return;
    if (was && !connected) {
        networkHealthProvider().set(false);
        monitorLog(QStringLiteral("[网络检测] MQTT断开→标红"));
    } else if (!was && connected) {
        // Clearing the count and the verdict lifts the backoff, which could otherwise swallow this
        // call for up to 10 minutes.
        _failCount = 0;
        _lastHealthy.reset();
        runOnce();
    }
}

void ConnectionMonitorOrchestrator::stop()
{
    _probeTimer.reset();
    _settleFallbackTimer.reset();
    QObject::disconnect(_settleSubscription);
    QObject::disconnect(_mqttStateSubscription);
    _failCount = 0;
    _lastProbeAt.reset();
    _lastHealthy.reset();
    if (_cloud)
        _cloud->dispose();
    if (_mqtt)
        _mqtt->dispose();
    // Only a running monitor withdraws its flags, so a stop() without a start() leaves the
    // published values alone.
    if (_active) {
        clockSkewNotifierProvider().set(false);
        networkHealthProvider().set(std::nullopt);
    }
    _active = false;
    ++_run;
    _skewModalShown = false;
    _lastSkewed.reset();
    _allOffline.reset();
    _lastEnvFingerprint.reset();
    monitorLog(QStringLiteral("[网络检测] 停止"));
}

void ConnectionMonitorOrchestrator::onPossibleNetworkIssue()
{
    if (_active)
        runOnce();
}

QCoro::Task<> ConnectionMonitorOrchestrator::runOnce()
{
    if (!_active)
        co_return;
    const QDateTime now = AppClock::now();
    // An empty _lastHealthy equals neither false nor true, so with no verdict both limits are
    // skipped. The backoff here uses the counter already raised by the last pass: after a first
    // failure, calls are ignored for 120 s, while the timer still probes after 20 s.
    if (_lastHealthy == false && _lastProbeAt && _lastProbeAt->msecsTo(now) < _currentBackoff())
        co_return;
    if (_lastHealthy == true && _lastRunAt && _lastRunAt->msecsTo(now) < healthyThrottleMs)
        co_return;
    _lastRunAt = now;
    co_await _probeGuarded();
}

QCoro::Task<> ConnectionMonitorOrchestrator::_probeGuarded()
{
    // A request during a pass is dropped, not queued.
    if (_probing)
        co_return;
    _probing = true;
    monitorLog(QStringLiteral("[网络检测] 开始检测"));
    // A std::exception ends only this pass. If it escaped, _probing would stay true, every later
    // pass would return at once and no timer would be set.
    try {
        co_await _runOnceCore();
    } catch (const std::exception &e) {
        monitorLog(QStringLiteral("[网络检测] runOnce异常: ") + QString::fromUtf8(e.what()));
    }
    _probing = false;
    _lastProbeAt = AppClock::now();
    // Scheduled before the counter goes up, so the first failure is retried after the first step.
    // Failures in a row wait 20 s, 2 min, 5 min, then 10 min each time.
    _scheduleNextProbe();
    if (_lastHealthy == false && _failCount < 3)
        ++_failCount;
}

void ConnectionMonitorOrchestrator::_scheduleNextProbe()
{
    if (!_active)
        return;
    // Anything but a failed verdict, a missing one included, takes the healthy interval: a jitter
    // of 45 gives 600,000 + 45,000 = 645,000 ms.
    const int delay = _lastHealthy == false ? _currentBackoff() : healthyIntervalMs + _jitterSeconds() * 1000;
    // Replacing the timer drops one still pending, so a pass from runOnce() pushes the next timed
    // pass back and at most one is waiting.
    _probeTimer = std::make_unique<AppTimer>();
    _probeTimer->setSingleShot(true);
    _probeTimer->setInterval(delay);
    connect(_probeTimer.get(), &AppTimer::timeout, this, [this] {
        if (_active)
            _probeGuarded();
    });
    _probeTimer->start();
}

QCoro::Task<> ConnectionMonitorOrchestrator::_runOnceCore()
{
    // stop() or start() can run during any of the awaits below, so the number is compared after
    // each one, before anything is published.
    const quint64 run = _run;
    const bool internet = co_await _probeService.isInternetUp();
    if (run != _run)
        co_return;
    const CloudProbeResult cloud = co_await _probeService.checkCloudAndTime();
    if (run != _run)
        co_return;
    const MqttProbeResult mqtt = co_await _probeService.checkMqtt(mqttStateNotifierProvider().isConnect());
    if (run != _run)
        co_return;
    _maybeLogEnvInfo(cloud.serverTime ? cloud.serverTime->storeOffsetMinutes : std::nullopt);

    // The internet result does not enter the health.
    const bool healthy = cloud.reachable && mqtt.mqttConnected;
    monitorLog(QStringLiteral("[网络检测] ") + (healthy ? QStringLiteral("正常") : QStringLiteral("异常"))
               + QStringLiteral(" | 互联网") + mark(internet) + QStringLiteral(" Tessary") + mark(cloud.reachable)
               + QStringLiteral(" 消息") + mark(mqtt.mqttConnected));
    // A change here also starts a recheck in the open panel, through the subscription made by
    // ConnectionMonitorNotifier::setPanelShown().
    networkHealthProvider().set(healthy);
    // With the whole network gone, the cloud toast would only repeat the obvious.
    _cloudDebouncer().onState(internet && !cloud.reachable);
    const bool allOffline = !cloud.reachable && !internet;
    // Logged on a change only. The first pass also differs from the empty value, but when online
    // it just stores false without a line.
    if (_allOffline != allOffline) {
        _allOffline = allOffline;
        if (allOffline)
            monitorLog(QStringLiteral("[网络检测] 全断网，未弹Tessary提示"));
    }
    // Unlike the cloud debouncer, this one is fed whatever the internet result, so a full outage
    // can still bring up its toast.
    _mqttDebouncer().onState(!mqtt.mqttConnected);
    // Without a server time there is nothing to compare, and the skew flag keeps its last value.
    if (cloud.serverTime) {
        const bool skewed = ClockSkewChecker::epochSkewed(AppClock::currentMSecsSinceEpoch(), cloud.serverTime->serverTime);
        if (_lastSkewed != skewed) {
            _lastSkewed = skewed;
            monitorLog(skewed ? QStringLiteral("[网络检测] 时钟偏差提醒已弹") : QStringLiteral("[网络检测] 时钟偏差已恢复"));
        }
        clockSkewNotifierProvider().set(skewed);
        if (skewed && !_skewModalShown) {
            _skewModalShown = true;
            _showSkewModal();
        }
    }
    // _probeGuarded() reads this right after the pass to choose the next delay and to count the
    // failure. A pass that is abandoned or throws earlier leaves the previous verdict in place.
    _lastHealthy = healthy;
    if (healthy)
        _failCount = 0;
}

void ConnectionMonitorOrchestrator::_showSkewModal()
{
    // Best effort: the dialog runs on by itself.
    NetUiHooks::instance().showAlertDialog(qtTrId("time_skew_warning"), qtTrId("dialog_iKnow"));
}

// Logs the endpoints and time zones when they differ from the last logged set, so repeated passes
// do not repeat the line. The resolved addresses and the store offset are printed but are not part
// of the fingerprint; a change in them alone logs nothing.
void ConnectionMonitorOrchestrator::_maybeLogEnvInfo(std::optional<int> storeOffsetMinutes)
{
    const QString internetUrl = ConnectionProbeService::internetUrl();
    const QString baseUrl = Apis::baseUrl();
    const QString mqttHost = MqttConfig::server();
    const QString mqttPort = QString::number(ConnectionProbeService::instance().brokerPort());
    const QString zone = TokenManager::instance().timeZone;
    const QDateTime now = AppClock::now();
    // Qt gives the offset in seconds, the formatter is fed minutes: 19,800 s becomes 330.
    const int deviceOffset = now.offsetFromUtc() / 60;
    const QString fingerprint = QStringList{internetUrl, baseUrl, mqttHost + QLatin1Char(':') + mqttPort, zone,
                                            QString::number(deviceOffset)}
                                    .join(QLatin1Char('|'));
    if (_lastEnvFingerprint == fingerprint)
        return;
    _lastEnvFingerprint = fingerprint;
    const auto ipPart = [](const std::optional<QString> &ip) {
        return ip && !ip->isEmpty() ? QLatin1Char('(') + *ip + QLatin1Char(')') : QString();
    };
    const QString cloudIp = ipPart(RealIpCollector::instance().httpIp(QUrl(baseUrl).host()));
    const QString mqttIp = ipPart(RealIpCollector::instance().mqttIp);
    monitorLog(QStringLiteral("[网络检测] 环境 | 互联网:") + internetUrl + QStringLiteral(" Tessary:") + baseUrl + cloudIp
               + QStringLiteral(" MQTT:") + mqttHost + QLatin1Char(':') + mqttPort + mqttIp + QStringLiteral(" | 门店时区:")
               + (zone.isEmpty() ? QStringLiteral("未知") : zone) + QLatin1Char('(')
               + (storeOffsetMinutes ? CommonUtils::formatUtcOffset(*storeOffsetMinutes) : QStringLiteral("未知"))
               + QStringLiteral(") 设备偏移:") + CommonUtils::formatUtcOffset(deviceOffset));
}

#include "moc_connection_monitor_orchestrator.cpp"
