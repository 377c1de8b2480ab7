#include "net/socket/web_socket_server_handle.h"

#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "net/repository/kitchen_display_api.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

void kdsLog(const QString &text) { LogWork::writeLog(text, LogErrorType::kdsData); }

QString dumped(const Json &value) { return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }

std::string toStdText(const QString &text) { return text.toStdString(); }

// A request field of the wrong kind: the request is dropped.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Json *member(const Json *object, const char *key)
{
    if (!object)
        return nullptr;
    const auto it = object->find(key);
    if (it == object->end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<QString> textMember(const Json *object, const char *key)
{
    const Json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw RequestError(std::string(key) + " is not text");
    return QString::fromStdString(value->get<std::string>());
}

const Json *objectMember(const Json *object, const char *key)
{
    const Json *value = member(object, key);
    if (value && !value->is_object())
        throw RequestError(std::string(key) + " is not an object");
    return value;
}

Json failureResponse(const QString &clientId, const QString &api, const ErrorEntity &error)
{
    Json frame = Json::object();
    frame["type"] = "response";
    frame["data"] = Json::object();
    frame["data"]["clientId"] = toStdText(clientId);
    frame["data"]["api"] = toStdText(api);
    frame["data"]["retCode"] = toStdText(error.retCode);
    frame["data"]["retMsg"] = toStdText(error.retMsg);
    return frame;
}

} // namespace

WebSocketServerHandle &WebSocketServerHandle::instance()
{
    static WebSocketServerHandle *handle = new WebSocketServerHandle();
    return *handle;
}

WebSocketServerHandle::WebSocketServerHandle()
    : _server(WebSocketServer::instance())
{
    init();
}

void WebSocketServerHandle::init()
{
    connect(&_server, &WebSocketServer::messageStream, this, &WebSocketServerHandle::_onMessage);
    connect(&_server, &WebSocketServer::clientCountStream, this, &WebSocketServerHandle::_onClientCount);
    // A bind that succeeds after a failed start or a network change relays MQTT again.
    connect(&_server, &WebSocketServer::bound, this, &WebSocketServerHandle::_subscribeMqtt);
}

QCoro::Task<> WebSocketServerHandle::start(QString ip)
{
    const bool started = co_await _server.start(ip);
    if (started)
        _subscribeMqtt();
}

bool WebSocketServerHandle::serverIsRunning() const { return _server.isRunning(); }

QCoro::Task<> WebSocketServerHandle::handleNetworkReconnect(QString ip) { co_await _server.handleNetworkReconnect(ip); }

void WebSocketServerHandle::dispose()
{
    _mqttSubscription.cancel();
    _server.dispose();
}

bool WebSocketServerHandle::pushTimerActive() const { return _pullTimer && _pullTimer->isActive(); }

std::optional<QString> WebSocketServerHandle::displayOf(const QString &deviceId) const
{
    // A message that names no device reaches no display.
    if (deviceId.isEmpty())
        return std::nullopt;
    for (const auto &[clientId, client] : _server.clients())
        if (WebSocketServer::deviceIdOf(clientId) == deviceId)
            return clientId;
    return std::nullopt;
}

void WebSocketServerHandle::_onClientCount(int count)
{
    if (count == 0) {
        kdsLog(QStringLiteral("所有客户端已断开连接, 取消定时任务"));
        if (_pullTimer) {
            _pullTimer->stop();
            _pullTimer->deleteLater();
            _pullTimer = nullptr;
        }
        return;
    }
    if (pushTimerActive())
        return;
    kdsLog(QStringLiteral("有客户端连接, 启动定时任务"));
    if (_pullTimer)
        _pullTimer->deleteLater();
    _pullTimer = new AppTimer(this);
    connect(_pullTimer, &AppTimer::timeout, this, &WebSocketServerHandle::_onPushTick);
    _pullTimer->start(pushIntervalMs);
}

void WebSocketServerHandle::_onPushTick()
{
    if (_inFlight > 0)
        return;
    QStringList deviceIds;
    for (const auto &[clientId, client] : _server.clients())
        deviceIds << WebSocketServer::deviceIdOf(clientId);
    if (!deviceIds.isEmpty())
        _pullKDSItemList(deviceIds, std::nullopt);
}

void WebSocketServerHandle::_onMessage(const WebSocketMessage &event)
{
    const Json &frame = event.message;
    try {
        const std::optional<QString> type = textMember(&frame, "type");
        const Json *data = objectMember(&frame, "data");
        const std::optional<QString> clientId = textMember(data, "clientId");
        if (!clientId)
            return;
        const QString deviceId = WebSocketServer::deviceIdOf(*clientId);
        if (deviceId.isEmpty() || type != QStringLiteral("request"))
            return;
        const Json *message = objectMember(data, "message");
        const std::optional<QString> api = textMember(message, "api");
        const bool relayed = api == pullApi || api == optApi;
        const auto waiting = _waiting.find(*clientId);
        if (relayed && waiting != _waiting.end() && waiting->second >= maxWaitingRelays) {
            kdsLog(QStringLiteral("客户端等待中的请求超过%1个，关闭连接, clientId: %2").arg(maxWaitingRelays).arg(*clientId));
            _server.closeClient(*clientId, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("too many requests"));
            return;
        }
        if (api == pullApi) {
            _pullKDSItemList(QStringList{deviceId}, *clientId);
        } else if (api == optApi) {
            const Json *operation = objectMember(message, "message");
            const std::optional<QString> optType = textMember(operation, "optType");
            const std::optional<QString> optKdsUser = textMember(operation, "optKdsUser");
            const Json *list = member(operation, "optKdsItemDTOList");
            if (list && !list->is_array())
                throw RequestError("optKdsItemDTOList is not a list");
            _optKdsItem(*clientId, list ? *list : Json::array(), optKdsUser.value_or(QString()), optType.value_or(QString()));
        }
        kdsLog(QStringLiteral("收到请求, 请求参数: %1, clientId: %2").arg(dumped(frame), *clientId));
    } catch (const std::exception &error) {
        kdsLog(QStringLiteral("kds请求字段有误，已丢弃: %1, clientId: %2").arg(QString::fromUtf8(error.what()), event.clientId));
    }
}

void WebSocketServerHandle::_relayStarted(const std::optional<QString> &requester)
{
    ++_inFlight;
    if (requester)
        ++_waiting[*requester];
}

void WebSocketServerHandle::_relayEnded(const std::optional<QString> &requester)
{
    --_inFlight;
    if (requester) {
        auto it = _waiting.find(*requester);
        if (it != _waiting.end() && --it->second <= 0)
            _waiting.erase(it);
    }
}

QCoro::Task<> WebSocketServerHandle::_pullKDSItemList(QStringList deviceIds, std::optional<QString> requester)
{
    _relayStarted(requester);
    NetResult<KdsCardItemList> result = co_await KitchenDisplayApi::instance().pullKDSItemList(deviceIds);
    _relayEnded(requester);
    if (result) {
        kdsLog(QStringLiteral("拉取kds卡片数据成功, 推送给客户端"));
        const std::optional<KdsCardItemList> &reply = result->optional();
        if (!reply || !reply->kdsDeviceItemVoList)
            co_return;
        for (const QString &deviceId : deviceIds) {
            const KdsDeviceItemVoList *entry = nullptr;
            for (const KdsDeviceItemVoList &candidate : *reply->kdsDeviceItemVoList) {
                if (candidate.deviceId == deviceId) {
                    entry = &candidate;
                    break;
                }
            }
            const std::optional<QString> display = displayOf(deviceId);
            if (!entry || !display)
                continue;
            const Json message = entry->toJson();
            Json frame = Json::object();
            frame["type"] = "response";
            frame["data"] = Json::object();
            frame["data"]["clientId"] = toStdText(*display);
            frame["data"]["api"] = toStdText(pullApi);
            frame["data"]["retCode"] = "00";
            frame["data"]["retMsg"] = "请求成功";
            frame["data"]["message"] = message;
            _server.sendJson(*display, frame);
            kdsLog(QStringLiteral("拉取kds卡片数据成功, 推送给客户端, clientId: %1, message: %2").arg(*display, dumped(message)));
        }
    } else {
        kdsLog(QStringLiteral("拉取kds卡片数据失败，将错误信息发送给客户端"));
        const ErrorEntity error = ErrorEntity::result2Error(result);
        for (const QString &deviceId : deviceIds) {
            const std::optional<QString> display = displayOf(deviceId);
            if (!display)
                continue;
            const Json frame = failureResponse(*display, pullApi, error);
            _server.sendJson(*display, frame);
            kdsLog(QStringLiteral("拉取kds卡片数据失败，将错误信息发送给客户端, clientId: %1, message: %2").arg(*display, dumped(frame)));
        }
    }
}

QCoro::Task<> WebSocketServerHandle::_optKdsItem(QString clientId, Json list, QString user, QString type)
{
    const QString deviceId = WebSocketServer::deviceIdOf(clientId);
    const std::optional<QString> requester = clientId;
    _relayStarted(requester);
    NetResult<PlainBaseResult> result = co_await KitchenDisplayApi::instance().optKdsItem(deviceId, type, list, user);
    _relayEnded(requester);
    const std::optional<QString> display = displayOf(deviceId);
    if (!result) {
        kdsLog(QStringLiteral("操作划菜失败，划菜类型：") + type);
        if (display)
            _server.sendJson(*display, failureResponse(*display, optApi, result.error()));
        co_return;
    }
    kdsLog(QStringLiteral("操作划菜成功，划菜类型：") + type);
    if (!display)
        co_return;
    std::optional<QString> retMsg;
    if (result->has_value())
        retMsg = (*result)->retMsg;
    Json frame = Json::object();
    frame["type"] = "response";
    frame["data"] = Json::object();
    frame["data"]["clientId"] = toStdText(*display);
    frame["data"]["api"] = toStdText(optApi);
    frame["data"]["retCode"] = "00";
    frame["data"]["optType"] = toStdText(type);
    frame["data"]["optKdsItemDTOList"] = list;
    frame["data"]["retMsg"] = toStdText(retMsg.value_or(QStringLiteral("请求成功")));
    _server.sendJson(*display, frame);
}

void WebSocketServerHandle::_subscribeMqtt()
{
    _mqttSubscription.cancel();
    _mqttSubscription = EventBusUtil::listen<MqttEntity>([this](const MqttEntity &entity) { _onMqtt(entity); });
}

void WebSocketServerHandle::_onMqtt(const MqttEntity &entity)
{
    if (entity.realTopic != TopicApis::printTopic())
        return;
    const MqttKdsContent *content = entity.contentAs<MqttKdsContent>();
    if (!content)
        return;
    const std::optional<QString> display = displayOf(content->kdsDeviceId.value_or(QString()));
    if (!display)
        return;
    Json frame = Json::object();
    frame["type"] = "mqttResponse";
    frame["data"] = Json::object();
    frame["data"]["clientId"] = toStdText(*display);
    frame["data"]["retCode"] = "00";
    frame["data"]["retMsg"] = "成功";
    frame["data"]["message"] = content->toJson();
    _server.sendJson(*display, frame);
    kdsLog(QStringLiteral("kds消息推送, 推送给客户端, clientId: %1, message: %2").arg(*display, dumped(frame)));
}

#include "moc_web_socket_server_handle.cpp"
