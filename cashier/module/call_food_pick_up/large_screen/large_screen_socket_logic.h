#pragma once

#include "net/mqtt/mqtt_json_fields.h"
#include "pub/event/event_bus_util.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class AppTimer;
class WebSocketClient;
struct MqttEntity;
struct MqttCallNumberContent;

// One call-number TV screen the program knows. The address is its identity.
struct LargeScreenDevice {
    std::optional<QString> deviceType;
    std::optional<QString> deviceVersion;
    QString deviceIp;
    // Absent until a connection made for this record first opened.
    QPointer<WebSocketClient> socketClient;

    bool isConnected() const;
    // For the views: {deviceType, deviceVersion, deviceIp, connected}, absent texts empty.
    QVariantMap toVariant() const;
};

// The cached form of a screen: {"deviceName", "deviceVersion", "deviceIp"}, absent values null.
struct LargeScreenLocalDevice {
    std::optional<QString> deviceName;
    std::optional<QString> deviceVersion;
    std::optional<QString> deviceIp;

    // Throws MqttRecordError for a value of the wrong kind.
    static LargeScreenLocalDevice read(const MqttJson::Json &j);
    MqttJson::Json toJson() const;
};

// The body of one TV frame: {"type", "desc", "messages"}, "messages" null when absent.
struct LargeScreenSocketMessageDataModel {
    QString type;
    QString desc;
    std::optional<MqttJson::Json> messages;

    MqttJson::Json toJson() const;
};

// One TV frame: {"data": ...}.
struct LargeScreenSocketMessageModel {
    LargeScreenSocketMessageDataModel data;

    MqttJson::Json toJson() const;
    QString toText() const;
};

// The link to the shop's call-number TV screens, alive for the whole run: the known screens and
// their cache, one connection each, and the call-number events pushed to every connected screen.
// It also listens on the call-number topic for the order codes the server sends there (order
// voices, the payment-code voice, the forced logout).
class LargeScreenSocketLogic : public QObject {
    Q_OBJECT
    // The grid's cells: {deviceType, deviceVersion, deviceIp, connected}, in list order.
    Q_PROPERTY(QVariantList devices READ devices NOTIFY deviceListChanged)
public:
    using DevicePtr = std::shared_ptr<LargeScreenDevice>;

    static constexpr const char *typeName = "LargeScreenSocketLogic";
    static inline const QString baseSaveKey = QStringLiteral("LargeScreenSaveKey");

    explicit LargeScreenSocketLogic(QString saveKey = baseSaveKey, QObject *parent = nullptr);
    ~LargeScreenSocketLogic() override;

    // The factory of the permanent app controller: made with the base key and no screens.
    static void registerType();
    // The registered controller; when none is, one is made, registered for good and returned.
    static LargeScreenSocketLogic *to();

    const QList<DevicePtr> &deviceList() const { return _deviceList; }
    const QString &saveKey() const { return _saveKey; }

    void onInit();
    void onClose();
    void getCacheDevice();
    void cacheDeviceToLocal();
    // Makes a new client for the screen and connects it. A screen never holds two clients: any
    // earlier one is closed for good first, connected or still retrying.
    void initWebSocket(const DevicePtr &device, std::function<void()> callBack = {}, bool showToast = false);
    void haveDeviceConnect(WebSocketClient *client);
    bool existInDeviceList(const WebSocketClient *client) const;
    void deviceDisconnect(const DevicePtr &device);
    QCoro::Task<bool> deleteCurrentDevice(DevicePtr device);
    QCoro::Task<> fetchMakingNumber();
    // After a login: every screen connected (or still being connected) under another device id
    // than the logged-in one connects again under it. A screen the manager disconnected stays so.
    void reconnectUnderDeviceId();

    void _callNumberPickUpFood(const MqttJson::Json &message);
    void _callNumberPickUpFoodFinish(const MqttJson::Json &message);
    QCoro::Task<> _makingCallNumberContent(MqttCallNumberContent content);
    void _mqttMsgListen();

    QVariantList devices() const;
    // A cell's "connection settings": the gate, then the settings dialog of that screen.
    Q_INVOKABLE void connectSetting(int index);
    // The add cell: the add dialog.
    Q_INVOKABLE void addDevice();

Q_SIGNALS:
    // A screen was added, removed, connected or lost: the grid and the settings redraw.
    void deviceListChanged();
    // One screen's connection opened or ended.
    void deviceStateChanged(LargeScreenSocketLogic::DevicePtr device);

private:
    void _onMqtt(const MqttEntity &entity);
    void _broadcast(const char *type, const char *descKey, const MqttJson::Json &message);
    void _onOpen(const DevicePtr &device, WebSocketClient *client, bool firstOpen, std::function<void()> callBack,
                 bool showToast);

    WebSocketClient *clientOf(const LargeScreenDevice *device) const;
    void _armRetry();
    QCoro::Task<> _connectSetting(DevicePtr device);
    void _refresh(const DevicePtr &device);

    QList<DevicePtr> _deviceList;
    QString _saveKey;
    EventSubscription _mqttSubscription;
    // The newest client made for each screen, opened or not.
    QHash<const LargeScreenDevice *, QPointer<WebSocketClient>> _clients;
    // Cached screens that have not opened once since start: tried again every 10 s.
    QSet<const LargeScreenDevice *> _retryUntilOpen;
    AppTimer *_retryTimer = nullptr;
};
