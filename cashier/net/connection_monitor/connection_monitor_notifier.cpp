/*
 * Runs the connection panel's checks and publishes the outcome as one state. recheck() starts five
 * probes together, waits for the last one, replaces the state and then passes the health to
 * networkHealthProvider(). While the panel is shown, a change of that health leads back into
 * recheck(), so a verdict that flips it is followed by another round. The checking flag inside the
 * state keeps rounds from overlapping.
 */
#include "net/connection_monitor/connection_monitor_notifier.h"

#include "net/apis.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/real_ip_collector.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>

QString ConnectionMonitorState::formatServerTime() const
{
    if (!serverTime)
        return QString();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    // The offset is added to the epoch value and the sum is read as UTC, so the device's own zone
    // plays no part: serverTime 0 with an offset of 480 gives 28,800,000 ms and prints "1970-01-01
    // 08:00".
    if (storeOffsetMinutes)
        return QDateTime::fromMSecsSinceEpoch(*serverTime + qint64(*storeOffsetMinutes) * 60000, QTimeZone::utc())
            .toString(format);
    return QDateTime::fromMSecsSinceEpoch(*serverTime).toLocalTime().toString(format);
}

ConnectionMonitorNotifier &ConnectionMonitorNotifier::connectionMonitorProvider()
{
    static ConnectionMonitorNotifier *notifier = new ConnectionMonitorNotifier();
    return *notifier;
}

ConnectionMonitorNotifier::ConnectionMonitorNotifier(QObject *parent)
    : QObject(parent)
    , _state(build())
{
}

QString ConnectionMonitorNotifier::cloudDomain() { return QUrl(Apis::baseUrl()).host(); }

std::optional<QString> ConnectionMonitorNotifier::cloudIp() { return RealIpCollector::instance().httpIp(cloudDomain()); }

void ConnectionMonitorNotifier::setPanelShown(bool shown)
{
    if (_panelShown == shown)
        return;
    _panelShown = shown;
    QObject::disconnect(_healthSubscription);
    if (shown)
        _healthSubscription = connect(&networkHealthProvider(), &NetworkHealthNotifier::changed, this, [this] { recheck(); });
}

void ConnectionMonitorNotifier::_publish(ConnectionMonitorState state)
{
    // Stored before the signal, so a slot that reads state() sees the new values.
    _state = std::move(state);
    Q_EMIT stateChanged();
}

namespace {
// Stores one probe's result and counts it off; the last to finish cancels the token, which serves
// here as the "all done" signal. The pointers are taken by value because each of these tasks runs
// on by itself and must keep its targets alive.
template <class T>
QCoro::Task<> into(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out, std::shared_ptr<int> left,
                   CancelTokenPtr done)
{
    *out = co_await std::move(task);
    if (--*left == 0)
        done->cancel();
}
} // namespace

QCoro::Task<> ConnectionMonitorNotifier::recheck()
{
    if (_state.checking)
        co_return;
    const int run = ++_rechecks;
    _publish(_state.copyWith(true));
    QPointer<ConnectionMonitorNotifier> self(this);
    const bool connected = mqttStateNotifierProvider().isConnect();
    ConnectionProbeService &probes = ConnectionProbeService::instance();

    // The five probes run at once; the two cloud questions share one request.
    auto internet = std::make_shared<std::optional<bool>>();
    auto cloud = std::make_shared<std::optional<bool>>();
    // The outer optional says whether the probe has finished, the inner one whether it found a
    // value.
    auto time = std::make_shared<std::optional<std::optional<ServerTimeResult>>>();
    auto localIp = std::make_shared<std::optional<std::optional<QString>>>();
    auto mqtt = std::make_shared<std::optional<MqttProbeResult>>();
    // Must equal the number of into() calls below: a smaller count would wake the wait while some
    // results are still empty, a larger one would never wake it.
    auto left = std::make_shared<int>(5);
    auto done = makeCancelToken();
    into(probes.isInternetUp(), internet, left, done);
    into(probes.isCloudReachable(), cloud, left, done);
    into(probes.fetchServerTimeAndOffset(), time, left, done);
    into(probes.getLocalIp(), localIp, left, done);
    into(probes.checkMqtt(connected), mqtt, left, done);
    // If every probe finished without suspending, the signal has already been emitted and waiting
    // for it would never end.
    if (!done->isCancelled())
        co_await qCoro(done.get(), &CancelToken::cancelled);
    if (!self)
        co_return;

    ConnectionMonitorState next;
    next.internetUp = **internet;
    next.internetProbed = true;
    next.cloudReachable = **cloud;
    next.cloudProbed = true;
    next.mqttHostResolved = (*mqtt)->hostResolved;
    next.mqttTcpOk = (*mqtt)->tcpOk;
    next.mqttConnected = (*mqtt)->mqttConnected;
    next.mqttIp = (*mqtt)->ip.value_or(QString());
    next.mqttProbed = true;
    if (const auto &t = **time) {
        next.serverTime = t->serverTime;
        next.storeOffsetMinutes = t->storeOffsetMinutes;
    }
    next.serverTimeProbed = true;
    next.localIp = (*localIp)->value_or(QString());
    next.localIpProbed = true;
    // Must come before set() below: next carries checking = false, and with the flag still true a
    // recheck started by the health change would return at once.
    _publish(next);
    // The same rule as the monitor's pass.
    // A changed health starts the open panel's next recheck right here; its flag is its own.
    networkHealthProvider().set(next.cloudReachable ? next.mqttConnected : false);
    if (_state.checking && run == _rechecks)
        _publish(_state.copyWith(false));
}

#include "moc_connection_monitor_notifier.cpp"
