/*
 * Polls the machine's connectivity on a timer and turns each answer into one network name and one
 * connected flag, which the log, the link state and the socket service depend on. A check goes
 * through a replaceable source, by default Qt's network information with the interface list as
 * fallback. Successful checks refresh the shared state and clear the failure count, while failed
 * ones keep the last values until too many in a row end the polling. Only a change of the flag
 * between ticks sets off messages and a reconnect.
 */
#include "net/connect_manager/connect_manager.h"

#include "net/mqtt/mqtt_connect_state.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/entity/codes/bind_print_type.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/common_data_manager.h"
#include "utils/app_clock.h"
#include "utils/device_ip_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QLibrary>
#include <QNetworkInformation>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// Not owned: nothing here deletes it, so a replacement has to outlive the checks that use it. Null
// means the system source.
ConnectivitySource *g_connectivitySource = nullptr;

ConnectivitySource &source()
{
    static SystemConnectivitySource system;
    return g_connectivitySource ? *g_connectivitySource : system;
}

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Reads the manager at the moment of each call, so the log sees the latest check's result. The
// first read may create the manager.
class ManagerNetworkState final : public LogNetworkStateProvider {
public:
    QString networkKind() const override { return ConnectManager::instance().netType; }
    bool isConnected() const override { return ConnectManager::instance().isConnected; }
};

ConnectivityKind kindOfMedium(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet: return ConnectivityKind::ethernet;
    case QNetworkInformation::TransportMedium::WiFi: return ConnectivityKind::wifi;
    case QNetworkInformation::TransportMedium::Cellular: return ConnectivityKind::mobile;
    case QNetworkInformation::TransportMedium::Bluetooth: return ConnectivityKind::bluetooth;
    case QNetworkInformation::TransportMedium::Unknown: break;
    }
    return ConnectivityKind::other;
}

} // namespace

QCoro::Task<ConnectivityResult> ConnectivitySource::checkConnectivity()
{
    // The missingPlugin kind makes the manager stop polling at the first answer instead of
    // counting failures.
    UnsetSeamLog::once(QStringLiteral("ConnectivitySource"));
    co_return std::unexpected(ConnectivityError{ConnectivityError::Kind::missingPlugin, QStringLiteral("no source")});
}

std::vector<SystemConnectivitySource::Interface> SystemConnectivitySource::systemInterfaces()
{
    std::vector<Interface> out;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        Interface entry;
        entry.name = i.name();
        entry.type = i.type();
        const auto flags = i.flags();
        // Both flags are needed: an interface can be enabled by the administrator and still not be
        // running, for example with no cable plugged in.
        entry.up = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        entry.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &a : i.addressEntries())
            if (a.ip().protocol() == QAbstractSocket::IPv4Protocol && !a.ip().isLoopback())
                entry.hasIpv4 = true;
        out.push_back(entry);
    }
    return out;
}

// Interfaces that are down, loopback or without an IPv4 address are skipped, so a link with only
// IPv6 does not count. The result is never empty, and its first entry is the one that decides the
// manager's state.
QList<ConnectivityKind> SystemConnectivitySource::kindsOfInterfaces(const std::vector<Interface> &interfaces)
{
    QList<ConnectivityKind> kinds;
    for (const Interface &i : interfaces) {
        if (!i.up || i.loopback || !i.hasIpv4)
            continue;
        switch (i.type) {
        case QNetworkInterface::Ethernet: kinds << ConnectivityKind::ethernet; break;
        case QNetworkInterface::Wifi: kinds << ConnectivityKind::wifi; break;
        case QNetworkInterface::Ppp: kinds << ConnectivityKind::mobile; break;
        // Tunnels (tun/tap and the like) are what a VPN looks like here.
        case QNetworkInterface::Virtual: kinds << ConnectivityKind::vpn; break;
        default: kinds << ConnectivityKind::other; break;
        }
    }
    // The plain links first: a VPN over an Ethernet port is an Ethernet connection.
    std::stable_sort(kinds.begin(), kinds.end(), [](ConnectivityKind a, ConnectivityKind b) {
        // Usable kinds rank 0, the others 1, and the stable sort keeps the system's order within a
        // rank: vpn, ethernet, other becomes ethernet, vpn, other.
        const auto rank = [](ConnectivityKind k) { return ConnectManager::isUsable(k) ? 0 : 1; };
        return rank(a) < rank(b);
    });
    if (kinds.isEmpty())
        kinds << ConnectivityKind::none;
    return kinds;
}

void SystemConnectivitySource::loadBackendsAhead()
{
    // Read on the calling thread and copied into the task, which then touches nothing of the
    // application object while it does the slow disk work.
    const QStringList paths = QCoreApplication::libraryPaths();
    QThreadPool::globalInstance()->start([paths] {
        for (const QString &path : paths) {
            const QDir backends(path + QStringLiteral("/networkinformation"));
            for (const QFileInfo &file : backends.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
                // Kept loaded: Qt's plugin loader finds it so when the first check asks for it.
                QLibrary library(file.absoluteFilePath());
                library.load();
            }
        }
    });
}

QCoro::Task<ConnectivityResult> SystemConnectivitySource::checkConnectivity()
{
    // Loaded once per process; the result is kept, so after a failed load every check goes
    // straight to the interface list.
    static const bool backend = QNetworkInformation::loadDefaultBackend();
    if (backend) {
        if (QNetworkInformation *info = QNetworkInformation::instance()) {
            switch (info->reachability()) {
            case QNetworkInformation::Reachability::Disconnected: co_return QList<ConnectivityKind>{ConnectivityKind::none};
            case QNetworkInformation::Reachability::Online:
            case QNetworkInformation::Reachability::Site:
            case QNetworkInformation::Reachability::Local:
                // A reachable network of unknown medium says nothing about the kind of link, so
                // the interface list decides then, as it does for unknown reachability.
                if (info->transportMedium() != QNetworkInformation::TransportMedium::Unknown)
                    co_return QList<ConnectivityKind>{kindOfMedium(info->transportMedium())};
                break;
            case QNetworkInformation::Reachability::Unknown: break;
            }
        }
    }
    co_return kindsOfInterfaces(systemInterfaces());
}

ConnectManager *ConnectManager::_ins = nullptr;

ConnectManager &ConnectManager::instance()
{
    if (!_ins)
        _ins = new ConnectManager();
    return *_ins;
}

void ConnectManager::setConnectivitySource(ConnectivitySource *replacement) { g_connectivitySource = replacement; }

const LogNetworkStateProvider &ConnectManager::logNetworkStateProvider()
{
    static ManagerNetworkState provider;
    return provider;
}

ConnectManager::ConnectManager()
{
    // The first reader may be the log itself writing a file header: the start (which logs) runs
    // once that write is over.
    QMetaObject::invokeMethod(this, [this] { subscriptConnectChanged(); }, Qt::QueuedConnection);
}

QString ConnectManager::netTypeOf(ConnectivityKind kind)
{
    switch (kind) {
    case ConnectivityKind::bluetooth: return QStringLiteral("蓝牙");
    case ConnectivityKind::wifi: return QStringLiteral("wifi");
    case ConnectivityKind::ethernet: return QStringLiteral("以太网");
    case ConnectivityKind::mobile: return QStringLiteral("移动连接");
    case ConnectivityKind::none:
    case ConnectivityKind::vpn:
    case ConnectivityKind::other: break;
    }
    // Bluetooth has a name of its own above, yet isUsable refuses it: the name can read as a link
    // while isConnected is false.
    return QStringLiteral("未连接");
}

bool ConnectManager::isUsable(ConnectivityKind kind)
{
    return kind == ConnectivityKind::wifi || kind == ConnectivityKind::ethernet || kind == ConnectivityKind::mobile;
}

bool ConnectManager::_getNetType(const QList<ConnectivityKind> &kinds)
{
    // Every successful check ends a run of failures, including one made through isConnectedNet, so
    // the count is of consecutive failures across all callers.
    _failCount = 0;
    // Later entries are ignored, which is why the source has to put a usable link first.
    const ConnectivityKind first = kinds.isEmpty() ? ConnectivityKind::none : kinds.first();
    netType = netTypeOf(first);
    isConnected = isUsable(first);
    return isConnected;
}

void ConnectManager::subscriptConnectChanged()
{
    LogWork::writeLog(QStringLiteral("Windows平台使用网络状态轮询方式"), LogErrorType::socketConnect);
    _startWindowsPolling();
}

void ConnectManager::_startWindowsPolling()
{
    // A repeated start replaces the timer, so two never tick side by side.
    if (_pollTimer) {
        _pollTimer->stop();
        _pollTimer->deleteLater();
    }
    _pollTimer = new AppTimer(this);
    connect(_pollTimer, &AppTimer::timeout, this, [this] { _onTick(); });
    _pollTimer->start(pollIntervalMs);
    _checkConnectivityOnce();
}

void ConnectManager::_logState()
{
    const QString text = QStringLiteral("网络状态:") + netType + QStringLiteral(" ") + boolText(isConnected);
    LogWork::changeNetState(text);
    LogWork::writeLog(text, LogErrorType::socketConnect);
}

QCoro::Task<> ConnectManager::_checkConnectivityOnce()
{
    const ConnectivityResult result = co_await source().checkConnectivity();
    if (!result) {
        _onConnectivityError(result.error());
        co_return;
    }
    // Sets the baseline the ticks compare with. This first result is logged but shows no message,
    // since nothing has changed yet.
    _lastConnected = _getNetType(*result);
    _logState();
}

QCoro::Task<> ConnectManager::_onTick()
{
    if (_pollingStopped)
        co_return;
    const ConnectivityResult result = co_await source().checkConnectivity();
    if (!result) {
        _onConnectivityError(result.error());
        co_return;
    }
    const bool connected = _getNetType(*result);
    if (connected == _lastConnected)
        co_return;
    // Stored before the reconnect below is awaited: a tick that arrives during that wait compares
    // with the new value and does not announce the same change twice.
    _lastConnected = connected;
    _logState();
    if (CommonDataManager::instance().isLogin()) {
        MqttLinkHooks::instance().showToastCenter(connected ? qtTrId("net_connected") : qtTrId("net_disconnected_check"));
        if (connected && AddDeviceManager::instance().bindPrintType == BindPrintType::mainCashier) {
            LogWork::writeLog(QStringLiteral("网络状态发生变化，重启socket服务"), LogErrorType::socketConnect);
            // Without an address the restart is skipped, and as the change is already recorded,
            // later ticks do not try it again until the connection drops and returns.
            if (const std::optional<QString> ip = DeviceIpUtil::getConnectedIp())
                co_await WebSocketServerHandle::instance().handleNetworkReconnect(*ip);
        }
    }
    // Runs whether or not someone is logged in, and only for a loss; a regained network does not
    // set this state here.
    if (!connected)
        MqttConnectStateUtils::changeMqttState(MqttConnectState{false, qtTrId("net_disconnected")});
}

QCoro::Task<bool> ConnectManager::isConnectedNet()
{
    if (_pollingStopped)
        co_return isConnected;
    const ConnectivityResult result = co_await source().checkConnectivity();
    if (!result) {
        _onConnectivityError(result.error());
        co_return isConnected;
    }
    // Refreshes netType and isConnected but leaves _lastConnected alone, so a change first noticed
    // here is still logged and announced by the next tick.
    co_return _getNetType(*result);
}

void ConnectManager::_stopPolling()
{
    if (_pollTimer) {
        _pollTimer->stop();
        // A tick can get here from inside the timer's own timeout signal, because a source that
        // answers without suspending keeps the whole call on that stack. Deleting the timer
        // directly would destroy the sender while it is still emitting.
        _pollTimer->deleteLater();
        _pollTimer = nullptr;
    }
    _pollingStopped = true;
}

void ConnectManager::_onConnectivityError(const ConnectivityError &error)
{
    // A check begun before the stop may fail after it; it must not count or log the stop a second
    // time.
    if (_pollingStopped)
        return;
    if (error.kind == ConnectivityError::Kind::missingPlugin) {
        _stopPolling();
        LogWork::writeLog(QStringLiteral("Connectivity 插件不可用(MissingPlugin)，已停止网络状态轮询（保持上次值）"),
                          LogErrorType::netError);
        return;
    }
    ++_failCount;
    // Failures below maxFailures are only logged, and the one that reaches it ends the polling. A
    // success in between starts the count again from zero.
    if (_failCount < maxFailures) {
        LogWork::writeLog(QStringLiteral("Connectivity 异常（保持上次值，连续失败%1次）:%2").arg(_failCount).arg(error.message),
                          LogErrorType::netError);
        return;
    }
    _stopPolling();
    LogWork::writeLog(QStringLiteral("Connectivity 持续异常(连续%1次:%2)，已停止网络状态轮询（保持上次值）")
                          .arg(_failCount)
                          .arg(error.message),
                      LogErrorType::netError);
}

#include "moc_connect_manager.cpp"
