#include "net/mqtt/realtime_wiring.h"

#include "net/connect_manager/connect_manager.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/network_health_interceptor.h"
#include "net/real_ip_collector.h"
#include "net/repository_hooks.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/log/log_config.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/session_hooks.h"

void RealtimeWiring::install()
{
    // ---- session steps: the connection monitor, MQTT and the kitchen displays (main cashier) ----
    SessionSteps &session = SessionSteps::program();
    session.stopConnectionMonitor = [] { ConnectionMonitorOrchestrator::instance().stop(); };
    session.mqttLogOutAndClear = []() -> QCoro::Task<> { co_await MqttEngine::logOutAndClear(); };
    session.mqttInitAndConnect = []() -> QCoro::Task<> {
        MqttEngine engine;
        co_await engine.initAndConnect();
    };
    session.kitchenDisplayServerIsRunning = [] { return WebSocketServerHandle::instance().serverIsRunning(); };
    session.startKitchenDisplayServer = [](const QString &ip) { WebSocketServerHandle::instance().start(ip); };
    session.disposeKitchenDisplayServer = [] { WebSocketServerHandle::instance().dispose(); };
    // Failed API calls that look like a network fault ask the connection monitor for an early pass.
    NetworkHealthInterceptor::setMonitor(
        [](const NetFailure &) { ConnectionMonitorOrchestrator::instance().onPossibleNetworkIssue(); });
    // The log header's network state comes from the connectivity poller; its first read creates
    // the poller, which starts polling on the next turn of the event loop.
    LogConfig::setNetworkStateProvider(&ConnectManager::logNetworkStateProvider());
    RepositoryHooks::instance().isNewMqttInstance = [] { return MqttConfig::isNewInstance(); };
    RealIpCollector::instance()._mqttHost = [] { return MqttConfig::server(); };

    static const bool connected = [] {
        // The shared state follows the published MQTT connection state.
        QObject::connect(&mqttStateNotifierProvider(), &MqttConnectStateNotifier::stateChanged,
                         &mqttStateNotifierProvider(), [] {
                             CommonDataManager::instance().updateMqttConnectChangeEvent(
                                 mqttStateNotifierProvider().state());
                         });
        return true;
    }();
    Q_UNUSED(connected)
    CommonDataManager::instance().updateMqttConnectChangeEvent(mqttStateNotifierProvider().state());
}
