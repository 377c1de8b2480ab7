#include "module/call_food_pick_up/large_screen/large_screen_socket_logic.h"

#include "module/call_food_pick_up/large_screen/large_screen_add_device_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_device_setting_logic.h"
#include "module/call_food_pick_up/large_screen/large_screen_dialog_utils.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "intl/messages.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "module/voice_play/voice_play_handle.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/kitchen_display_api.h"
#include "net/socket/web_socket_client.h"
#include "net/token_invalid_manager.h"
#include "pub/constants/app_edition.h"
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"
#include "utils/json_guard.h"

#include <QHostAddress>

namespace {

// The codes of the call-number topic: the server's pushes and the local events of the voice
// manager.
namespace TvCodes {
inline constexpr QLatin1StringView making("making");
inline constexpr QLatin1StringView toPickUp("toPickUp");
inline constexpr QLatin1StringView pickUpFinish("pickUpFinish");
inline constexpr QLatin1StringView storeOrder("storeOrder");
inline constexpr QLatin1StringView selfOrder("selfOrder");
inline constexpr QLatin1StringView deliveryOrder("deliveryOrder");
inline constexpr QLatin1StringView favorpayVoiceBroadcast("favorpayVoiceBroadcast");
inline constexpr QLatin1StringView kickOutLogin("kickOutLogin");
} // namespace TvCodes

// The TV frame types.
namespace TvTypes {
inline constexpr const char *call = "3";
inline constexpr const char *pickUpFinish = "4";
inline constexpr const char *making = "5";
inline constexpr const char *connected = "6";
} // namespace TvTypes

// A cached screen stays out unless its address is a dotted IPv4 literal: the cache is a local
// file anyone can edit, and its address goes into a URL.
bool isIpv4Literal(const QString &ip)
{
    QHostAddress address;
    return address.setAddress(ip) && address.protocol() == QAbstractSocket::IPv4Protocol
        && address.toString() == ip;
}

QString jsonText(const MqttJson::Json &j) { return QString::fromStdString(j.dump()); }

void voiceLog(const QString &text) { LogWork::writeLog(text, LogErrorType::voicePlay); }

} // namespace

bool LargeScreenDevice::isConnected() const
{
    return socketClient && socketClient->status() == SocketStatus::connected;
}

QVariantMap LargeScreenDevice::toVariant() const
{
    return {{QStringLiteral("deviceType"), deviceType.value_or(QString())},
            {QStringLiteral("deviceVersion"), deviceVersion.value_or(QString())},
            {QStringLiteral("deviceIp"), deviceIp},
            {QStringLiteral("connected"), isConnected()}};
}

LargeScreenLocalDevice LargeScreenLocalDevice::read(const MqttJson::Json &j)
{
    MqttJson::requireObject(j, "LargeScreenLocalDevice");
    return {MqttJson::text(j, "deviceName"), MqttJson::text(j, "deviceVersion"), MqttJson::text(j, "deviceIp")};
}

MqttJson::Json LargeScreenLocalDevice::toJson() const
{
    MqttJson::Json j = MqttJson::Json::object();
    j["deviceName"] = MqttJson::value(deviceName);
    j["deviceVersion"] = MqttJson::value(deviceVersion);
    j["deviceIp"] = MqttJson::value(deviceIp);
    return j;
}

MqttJson::Json LargeScreenSocketMessageDataModel::toJson() const
{
    MqttJson::Json j = MqttJson::Json::object();
    j["type"] = type.toStdString();
    j["desc"] = desc.toStdString();
    j["messages"] = MqttJson::value(messages);
    return j;
}

MqttJson::Json LargeScreenSocketMessageModel::toJson() const
{
    MqttJson::Json j = MqttJson::Json::object();
    j["data"] = data.toJson();
    return j;
}

QString LargeScreenSocketMessageModel::toText() const { return jsonText(toJson()); }

LargeScreenSocketLogic::LargeScreenSocketLogic(QString saveKey, QObject *parent)
    : QObject(parent)
    , _saveKey(std::move(saveKey))
{
}

LargeScreenSocketLogic::~LargeScreenSocketLogic() { onClose(); }

void LargeScreenSocketLogic::registerType()
{
    ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] {
        auto *logic = new LargeScreenSocketLogic(baseSaveKey);
        logic->onInit();
        return logic;
    });
}

LargeScreenSocketLogic *LargeScreenSocketLogic::to()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    if (auto *found = qobject_cast<LargeScreenSocketLogic *>(registry.find(type)))
        return found;
    QStringList routes = AppNavigator::instance().names();
    routes.removeAll(QString());
    const QString current = routes.isEmpty() ? QString() : routes.last();
    const QString previous = routes.size() < 2 ? QString() : routes.at(routes.size() - 2);
    LogWork::writeLog(QStringLiteral("LargeScreenSocketLogic: not found; current route: ") + current
                          + QStringLiteral("; previous route: ") + previous,
                      LogErrorType::logic);
    registerType();
    registry.put(type, QString(), ControllerRegistry::appOwner, false, true);
    return qobject_cast<LargeScreenSocketLogic *>(registry.find(type));
}

void LargeScreenSocketLogic::onInit()
{
    const std::optional<ShopDetail> &shop = UserInfoManager::instance().shopDetail();
    _saveKey += QStringLiteral("-") + (shop && shop->shopId ? *shop->shopId : QString());
    getCacheDevice();
    _mqttMsgListen();
}

void LargeScreenSocketLogic::onClose()
{
    _mqttSubscription.cancel();
    if (_retryTimer)
        _retryTimer->stop();
}

void LargeScreenSocketLogic::getCacheDevice()
{
    if (!SpManager::contains(_saveKey))
        return;
    const QString text = SpManager::getString(_saveKey);
    try {
        const MqttJson::Json array = JsonGuard::parse(text);
        if (!array.is_array())
            return;
        for (const MqttJson::Json &item : array) {
            const LargeScreenLocalDevice local = LargeScreenLocalDevice::read(item);
            if (!local.deviceIp || !isIpv4Literal(*local.deviceIp)) {
                LogWork::writeLog(QStringLiteral("LargeScreenSocketLogic: cached screen without an IPv4 address skipped"),
                                  LogErrorType::logic);
                continue;
            }
            auto device = std::make_shared<LargeScreenDevice>();
            device->deviceType = local.deviceName;
            device->deviceVersion = local.deviceVersion;
            device->deviceIp = *local.deviceIp;
            _deviceList << device;
            _retryUntilOpen.insert(device.get());
            initWebSocket(device);
        }
    } catch (const std::exception &) {
        // An unreadable cache ends the loading; the screens read so far stay.
    }
    _armRetry();
}

void LargeScreenSocketLogic::cacheDeviceToLocal()
{
    if (_deviceList.isEmpty()) {
        SpManager::remove(_saveKey);
        return;
    }
    MqttJson::Json array = MqttJson::Json::array();
    for (const DevicePtr &device : std::as_const(_deviceList))
        array.push_back(LargeScreenLocalDevice{device->deviceType, device->deviceVersion, device->deviceIp}.toJson());
    SpManager::putString(_saveKey, jsonText(array));
}

WebSocketClient *LargeScreenSocketLogic::clientOf(const LargeScreenDevice *device) const
{
    return _clients.value(device).data();
}

void LargeScreenSocketLogic::initWebSocket(const DevicePtr &device, std::function<void()> callBack, bool showToast)
{
    if (!device)
        return;
    // One connection a screen: the previous client goes for good, connected or still retrying.
    if (WebSocketClient *previous = clientOf(device.get())) {
        previous->onOpen = nullptr;
        previous->onDone = nullptr;
        previous->closeSocket(false);
        previous->deleteLater();
    }
    auto *client = new WebSocketClient(this);
    client->heartTimes = 3000;
    client->reconnectInterval = 10000;
    client->maxReconnectTimes = 2;
    _clients.insert(device.get(), client);
    auto opened = std::make_shared<bool>(false);
    auto toast = std::make_shared<bool>(showToast);
    // The client holds the record until its first open puts it in the list (a screen being added
    // is nowhere else); the record only points weakly back at the client.
    const DevicePtr held = device;
    const std::weak_ptr<LargeScreenDevice> weak = device;
    client->initWebSocket(
        device->deviceIp,
        [this, weak] {
            if (const DevicePtr d = weak.lock())
                _refresh(d);
            else
                Q_EMIT deviceListChanged();
        },
        [](const QString &) {}, [](const QString &) {},
        [this, held, opened, toast, callBack](WebSocketClient *c) {
            const DevicePtr d = held;
            const bool first = !*opened;
            *opened = true;
            _onOpen(d, c, first, first ? callBack : std::function<void()>(), *toast);
            *toast = false;
        });
}

void LargeScreenSocketLogic::_onOpen(const DevicePtr &device, WebSocketClient *client, bool firstOpen,
                                     std::function<void()> callBack, bool showToast)
{
    client->initHeartBeat();
    device->socketClient = client;
    _retryUntilOpen.remove(device.get());
    if (existInDeviceList(client)) {
        for (DevicePtr &entry : _deviceList)
            if (entry->deviceIp == client->ip) {
                if (entry != device) {
                    if (WebSocketClient *old = clientOf(entry.get()); old && old != client) {
                        old->onOpen = nullptr;
                        old->onDone = nullptr;
                        old->closeSocket(false);
                        old->deleteLater();
                    }
                    _clients.remove(entry.get());
                    _retryUntilOpen.remove(entry.get());
                }
                entry = device;
                break;
            }
    } else {
        _deviceList << device;
        cacheDeviceToLocal();
    }
    fetchMakingNumber();
    haveDeviceConnect(client);
    if (showToast) {
        // The toast ends the connecting dialog (only that one, and only while it is open).
        AppToast::showToastCenter(Messages::text("large_screen_connect_success"), std::nullopt,
                                  [] { LargeScreenDialogUtils::closeConnectingDialog(); });
    }
    _refresh(device);
    if (firstOpen && callBack)
        callBack();
}

void LargeScreenSocketLogic::reconnectUnderDeviceId()
{
    // Screens restored at start connected before the login settled the device id (it carries the
    // shop id); the TVs know this register by the id of its path and of the connected frame.
    const QString deviceId = DeviceInfoUtil::instance().getDeviceId();
    const QList<DevicePtr> devices = _deviceList;
    for (const DevicePtr &device : devices) {
        WebSocketClient *client = clientOf(device.get());
        if (!client || client->deviceIdInPath() == deviceId)
            continue;
        if (client->status() == SocketStatus::closed && !_retryUntilOpen.contains(device.get()))
            continue;
        initWebSocket(device);
    }
}

void LargeScreenSocketLogic::haveDeviceConnect(WebSocketClient *client)
{
    if (!client)
        return;
    MqttJson::Json data = MqttJson::Json::object();
    data["type"] = TvTypes::connected;
    data["desc"] = Messages::text("hc_she_bei_co_ccess").toStdString();
    data["deviceId"] = DeviceInfoUtil::instance().getDeviceId().toStdString();
    MqttJson::Json frame = MqttJson::Json::object();
    frame["data"] = std::move(data);
    client->sendMessage(jsonText(frame));
}

bool LargeScreenSocketLogic::existInDeviceList(const WebSocketClient *client) const
{
    if (!client)
        return false;
    for (const DevicePtr &device : _deviceList)
        if (device->deviceIp == client->ip)
            return true;
    return false;
}

void LargeScreenSocketLogic::deviceDisconnect(const DevicePtr &device)
{
    if (!device || !device->socketClient)
        return;
    device->socketClient->closeSocket(false);
    _refresh(device);
    AppToast::showToastCenter(Messages::text("tips_disconnect_success"));
}

QCoro::Task<bool> LargeScreenSocketLogic::deleteCurrentDevice(DevicePtr device)
{
    if (_deviceList.isEmpty() || !device || device->deviceIp.isEmpty())
        co_return false;
    for (qsizetype i = 0; i < _deviceList.size(); ++i) {
        const DevicePtr found = _deviceList.at(i);
        if (found->deviceIp != device->deviceIp)
            continue;
        if (WebSocketClient *client = clientOf(found.get())) {
            client->closeSocket(false);
            client->deleteLater();
        }
        _clients.remove(found.get());
        _retryUntilOpen.remove(found.get());
        _deviceList.removeAt(i);
        cacheDeviceToLocal();
        Q_EMIT deviceListChanged();
        co_return true;
    }
    co_return false;
}

QCoro::Task<> LargeScreenSocketLogic::fetchMakingNumber()
{
    const std::optional<ShopDetail> &shop = UserInfoManager::instance().shopDetail();
    if (!shop || !shop->shopId || !shop->merchId)
        co_return;
    const QString shopId = *shop->shopId;
    const QString merchId = *shop->merchId;
    QPointer<LargeScreenSocketLogic> self(this);
    const std::optional<CallFoodPickUpMakingNumberModel> answer
        = co_await KitchenDisplayApi::instance().listMakingCallNumber(shopId, merchId);
    if (!self)
        co_return;
    MqttCallNumberContent content;
    content.code = QString(TvCodes::making);
    MqttCallNumber::Data data;
    if (answer)
        data.allMakingNumber = answer->detail;
    content.data = std::move(data);
    co_await _makingCallNumberContent(std::move(content));
}

void LargeScreenSocketLogic::_broadcast(const char *type, const char *descKey, const MqttJson::Json &message)
{
    MqttJson::Json messages = MqttJson::Json::object();
    messages["message"] = message;
    const QString text = LargeScreenSocketMessageModel{{QString::fromLatin1(type), Messages::text(descKey), messages}}.toText();
    for (const DevicePtr &device : std::as_const(_deviceList))
        if (device->isConnected())
            device->socketClient->sendMessage(text);
}

void LargeScreenSocketLogic::_callNumberPickUpFood(const MqttJson::Json &message)
{
    if (!message.is_object() || message.empty())
        return;
    _broadcast(TvTypes::call, "hc_text_accou_fo_xi", message);
}

void LargeScreenSocketLogic::_callNumberPickUpFoodFinish(const MqttJson::Json &message)
{
    if (!message.is_object() || message.empty())
        return;
    _broadcast(TvTypes::pickUpFinish, "hc_charge_mea_fo_xi", message);
}

QCoro::Task<> LargeScreenSocketLogic::_makingCallNumberContent(MqttCallNumberContent content)
{
    if (content.code.value_or(QString()) != TvCodes::making || !content.data)
        co_return;
    const MqttCallNumber::Data &data = *content.data;
    if (data.allMakingNumber && !data.allMakingNumber->isEmpty()) {
        MqttJson::Json numbers = MqttJson::Json::array();
        for (const QString &number : *data.allMakingNumber)
            numbers.push_back(number.toStdString());
        _broadcast(TvTypes::making, "hc_text_zuo_z__biao", numbers);
    }
    if (!data.newCall)
        co_return;
    const auto row = CallFoodPickUpCallNumberModel::Detail::fromJson(data.newCall->toJson());
    if (!row)
        co_return;
    for (CallFoodPickUpListViewLogic *list : CallFoodPickUpListViewLogic::openCurrentLists())
        list->refreshListCallNumber(*row);
}

void LargeScreenSocketLogic::_mqttMsgListen()
{
    _mqttSubscription.cancel();
    _mqttSubscription = EventBusUtil::listen<MqttEntity>([this](const MqttEntity &entity) { _onMqtt(entity); }, this);
}

void LargeScreenSocketLogic::_onMqtt(const MqttEntity &entity)
{
    if (entity.realTopic != TopicApis::callNumberTopic())
        return;
    if (const auto *making = entity.contentAs<MqttCallNumberContent>()) {
        _makingCallNumberContent(*making);
        return;
    }
    if (const auto *picked = entity.contentAs<MqttCallNumberSystemPickedContent>()) {
        MqttJson::Json message = MqttJson::Json::object();
        message["callNumber"] = picked->data.value_or(QString()).toStdString();
        message["code"] = std::string(TvCodes::pickUpFinish.data(), size_t(TvCodes::pickUpFinish.size()));
        _callNumberPickUpFoodFinish(message);
        return;
    }
    if (const auto *map = entity.contentAs<MqttJson::Json>()) {
        // A local event: only the calls and pick-ups of the voice manager. Order codes in a map
        // (a forced logout above all) are never obeyed.
        if (!map->is_object())
            return;
        std::optional<QString> code;
        try {
            code = MqttJson::text(*map, "code");
        } catch (const std::exception &) {
            return;
        }
        if (code == TvCodes::toPickUp)
            _callNumberPickUpFood(*map);
        else if (code == TvCodes::pickUpFinish)
            _callNumberPickUpFoodFinish(*map);
        return;
    }
    const auto *order = entity.contentAs<MqttOrderContent>();
    if (!order || !order->code)
        return;
    const QString &code = *order->code;
    const auto orderVoice = [](VoicePlayOrderType type) {
        if (SpManager::getBool(QString::fromLatin1(SpKeys::orderSourceVoicePlaySwitch), true).value_or(true))
            VoicePlayHandle::orderVoicePlay(type);
    };
    if (code == TvCodes::storeOrder) {
        orderVoice(VoicePlayOrderType::tangshi);
    } else if (code == TvCodes::selfOrder) {
        orderVoice(VoicePlayOrderType::ziqu);
    } else if (code == TvCodes::deliveryOrder) {
        orderVoice(VoicePlayOrderType::ziyingwaimai);
    } else if (code == TvCodes::favorpayVoiceBroadcast) {
        if constexpr (AppEdition::isOMBRIX) {
            if (LocalRepository::instance().readPaymentCodeVoicePlaySwitch()) {
                voiceLog(QStringLiteral("call-number topic: ") + code + QStringLiteral(": payment-code announcement"));
                VoicePlayHandle::startPayVoicePlay(order->amt.value_or(0), VoicePlayPayType::paymentCode);
            } else {
                voiceLog(QStringLiteral("call-number topic: ") + code
                         + QStringLiteral(": the payment-code announcement switch is off"));
            }
        } else {
            voiceLog(QStringLiteral("call-number topic: ") + code + QStringLiteral(": this channel does not announce"));
        }
    } else if (code == TvCodes::kickOutLogin) {
        TokenInvalidManager::instance().tokenInvalid(QString());
    }
}

void LargeScreenSocketLogic::_refresh(const DevicePtr &device)
{
    Q_EMIT deviceListChanged();
    Q_EMIT deviceStateChanged(device);
}

QVariantList LargeScreenSocketLogic::devices() const
{
    QVariantList out;
    for (const DevicePtr &device : _deviceList)
        out << device->toVariant();
    return out;
}

void LargeScreenSocketLogic::connectSetting(int index)
{
    if (index < 0 || index >= _deviceList.size())
        return;
    _connectSetting(_deviceList.at(index));
}

QCoro::Task<> LargeScreenSocketLogic::_connectSetting(DevicePtr device)
{
    const QString title = Messages::text("account_authorization_settingBigScreenConnectSetUpdate");
    const bool allowed =
        co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::settingBigScreenConnectSetUpdate);
    if (!allowed)
        co_return;
    LargeScreenDeviceSettingLogic::to()->setCurrentDevice(device);
    co_await LargeScreenDialogUtils::showDeviceSettingDialog();
}

void LargeScreenSocketLogic::addDevice() { LargeScreenDialogUtils::showAddSmartTVDialog(); }

void LargeScreenSocketLogic::_armRetry()
{
    if (_retryUntilOpen.isEmpty() || _retryTimer)
        return;
    _retryTimer = new AppTimer(this);
    _retryTimer->setSingleShot(false);
    _retryTimer->setInterval(10000);
    connect(_retryTimer, &AppTimer::timeout, this, [this] {
        // Screens that were off when the register started: they light up once they boot.
        for (const DevicePtr &device : std::as_const(_deviceList)) {
            if (!_retryUntilOpen.contains(device.get()))
                continue;
            WebSocketClient *client = clientOf(device.get());
            if (client && !client->status())
                client->openSocket(device->deviceIp);
        }
        if (_retryUntilOpen.isEmpty()) {
            _retryTimer->stop();
            _retryTimer->deleteLater();
            _retryTimer = nullptr;
        }
    });
    _retryTimer->start();
}

#include "moc_large_screen_socket_logic.cpp"
