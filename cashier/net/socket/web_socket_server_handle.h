#pragma once

#include "net/socket/web_socket_server.h"
#include "pub/event/event_bus_util.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <map>
#include <optional>

class AppTimer;
struct MqttEntity;

// The controller of the kitchen-display server: starts and stops it, relays the displays' two
// cloud operations (card pull, item operation) with the register's login, forwards the kitchen
// pushes of MQTT to the display they name, and pushes fresh cards to every display every 600 s.
class WebSocketServerHandle : public QObject {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    static constexpr int pushIntervalMs = 600'000;
    // A display with more relays than this still waiting is closed: it is flooding the register.
    static constexpr int maxWaitingRelays = 8;

    static inline const QString pullApi = QStringLiteral("shop/busiConfig/v1/pullKDSItemList");
    static inline const QString optApi = QStringLiteral("shop/busiConfig/v1/optKdsItem");

    static WebSocketServerHandle &instance();

    // Starts the server announcing `ip`; on success the MQTT relay is (re)subscribed.
    QCoro::Task<> start(QString ip);
    bool serverIsRunning() const;
    QCoro::Task<> handleNetworkReconnect(QString ip);
    // Ends the MQTT relay and stops the server; a later start() starts again.
    void dispose();

    // Relayed cloud calls not yet answered (the push waits while there are any).
    int relaysInFlight() const { return _inFlight; }
    bool pushTimerActive() const;
    bool mqttRelayActive() const { return _mqttSubscription.isActive(); }

    // The first display of a device, in table order.
    std::optional<QString> displayOf(const QString &deviceId) const;

private:
    WebSocketServerHandle();
    void init();

    void _onMessage(const WebSocketMessage &message);
    void _onClientCount(int count);
    void _onPushTick();
    void _subscribeMqtt();
    void _onMqtt(const MqttEntity &entity);

    QCoro::Task<> _pullKDSItemList(QStringList deviceIds, std::optional<QString> requester);
    QCoro::Task<> _optKdsItem(QString clientId, Json list, QString user, QString type);
    void _relayStarted(const std::optional<QString> &requester);
    void _relayEnded(const std::optional<QString> &requester);

    WebSocketServer &_server;
    AppTimer *_pullTimer = nullptr;
    int _inFlight = 0;
    std::map<QString, int> _waiting;
    EventSubscription _mqttSubscription;
};
