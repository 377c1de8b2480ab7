#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/mqtt_manager.h"
#include "net/mqtt/mqtt_msg_type.h"
#include "net/mqtt/topic_apis.h"
#include "pub/log/log_mask.h"
#include "pub/log/log_work.h"
#include "utils/json_guard.h"

#include <QStringDecoder>

using MqttJson::Json;

namespace {

void logMqtt(const QString &text) { LogWork::writeLog(text, LogErrorType::mqttMessage); }

// The top-level text value of `key`, or nothing (a number 1 is not the text "1").
std::optional<QString> textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

template <typename T>
T readOrThrow(const std::expected<T, QString> &r)
{
    if (!r)
        throw MqttRecordError(r.error().toStdString());
    return *r;
}

template <typename T>
T readOrThrow(const std::expected<T, entity::ReadError> &r)
{
    if (!r)
        throw MqttRecordError(r.error().toString().toStdString());
    return *r;
}

QString dumpMasked(const Json &j) { return MqttEngine::maskPersonalData(QString::fromStdString(j.dump())); }

bool isClosedStreamError(const QString &error)
{
    return error.contains(QLatin1String("Cannot add new events after calling close"))
        || error.contains(QLatin1String("Bad state"));
}

QString tooLargeText(const QString &receivedTopic, qsizetype bytes)
{
    return QStringLiteral("推送报文超过上限(%1字节)，已丢弃:realTopic:%2 长度:%3字节")
        .arg(MqttReceivedMessage::maxPayloadBytes)
        .arg(receivedTopic.left(receivedTopic.size() - 1))
        .arg(bytes);
}

} // namespace

QCoro::Task<std::optional<MqttClientConnectionStatus>> MqttEngine::initAndConnect()
{
    LogWork::writeLog(QStringLiteral("调用 MqttEngine.initAndConnect 方法，建立连接 "), LogErrorType::mqttMessage);
    co_return co_await MqttManager::instance()->connect(true);
}

QCoro::Task<> MqttEngine::logOutAndClear()
{
    // With no current manager there is no connection to end.
    if (MqttManager *m = MqttManager::current())
        co_await m->clear();
}

int MqttEngine::qosOf(const QString &topic)
{
    if (topic == TopicApis::printTopic() || topic == TopicApis::takeoutTopic())
        return 1;
    return 0;
}

void MqttEngine::subscribeMessage(const QString &topic)
{
    if (topic == TopicApis::printTopic() || topic == TopicApis::orderTopic() || topic == TopicApis::goodsTopic()
        || topic == TopicApis::takeoutTopic() || topic == TopicApis::callNumberTopic())
        MqttManager::instance()->subscribeMessage(topic, qosOf(topic));
}

void MqttEngine::subscribeMessageAll()
{
    MqttManager *m = MqttManager::instance();
    m->subscribeMessage(TopicApis::printTopic(), 1);
    m->subscribeMessage(TopicApis::orderTopic(), 0);
    m->subscribeMessage(TopicApis::goodsTopic(), 0);
    m->subscribeMessage(TopicApis::takeoutTopic(), 1);
    m->subscribeMessage(TopicApis::callNumberTopic(), 0);
}

void MqttEngine::unsubscribeMessage()
{
    MqttManager *m = MqttManager::instance();
    m->unsubscribeMessage(TopicApis::orderTopic());
    m->unsubscribeMessage(TopicApis::goodsTopic());
    m->unsubscribeMessage(TopicApis::takeoutTopic());
    m->unsubscribeMessage(TopicApis::callNumberTopic());
}

void MqttEngine::mqttUpdate(const QList<MqttReceivedMessage> &batch)
{
    MqttManager *m = MqttManager::current();
    if (!m || !m->isLoginStatue || !m->client() || !m->client()->isConnected())
        return;
    if (batch.isEmpty())
        return;
    const MqttReceivedMessage &message = batch.first();
    if (message.droppedBytes > 0) {
        logMqtt(tooLargeText(message.topic, message.droppedBytes));
        return;
    }
    routeMessage(message.topic, message.payload);
}

Json MqttEngine::decodeMsgStr(const QString &text)
{
    // A payload nested deeper than any message is refused before it is parsed (both times).
    Json decoded = JsonGuard::parse(text);
    if (decoded.is_string())
        decoded = JsonGuard::parse(decoded.get<std::string>());
    return decoded;
}

void MqttEngine::routeMessage(const QString &receivedTopic, const QByteArray &payload)
{
    if (payload.size() > MqttReceivedMessage::maxPayloadBytes) {
        logMqtt(tooLargeText(receivedTopic, payload.size()));
        return;
    }
    try {
        const QString realTopic = receivedTopic.left(receivedTopic.size() - 1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(payload);
        if (utf8.hasError())
            throw MqttRecordError("payload is not valid UTF-8");
        if (realTopic != TopicApis::printTopic())
            logMqtt(QStringLiteral("推送报文:realTopic:") + realTopic + QStringLiteral("\n content:")
                    + maskPersonalData(text) + QLatin1Char(' '));
        const Json decoded = decodeMsgStr(text);
        if (decoded.is_null()) {
            logMqtt(QStringLiteral("解析出错推送报文:realTopic:") + realTopic + QStringLiteral("\n content:")
                    + maskPersonalData(text) + QStringLiteral(" json") + QString::fromStdString(decoded.dump()));
            return;
        }
        postMqttInfo(realTopic, decoded, text);
    } catch (const std::exception &e) {
        const QString error = QString::fromUtf8(e.what());
        if (!isClosedStreamError(error))
            logMqtt(QStringLiteral("MQTT消息处理异常: ") + error);
    }
}

void MqttEngine::postMqttInfo(const QString &realTopic, const Json &map, const QString &payload)
{
    try {
        MqttJson::requireObject(map, "MQTT message");
        MqttLinkHooks &hooks = MqttLinkHooks::instance();
        const std::optional<QString> code = textOf(map, "code");
        if (realTopic == TopicApis::printTopic()) {
            const std::optional<QString> msgType = textOf(map, "msgType");
            if (code == QStringLiteral("JWT_KO")) {
                LogWork::writeLog(QStringLiteral("打印topic收到踢出登录消息:") + realTopic + QStringLiteral("，msg:")
                                      + dumpMasked(map),
                                  LogErrorType::mqttPrintLog);
            } else if (msgType == MqttMsgType::print) {
                LogWork::writeLog(QStringLiteral("打印任务流程0：收到推送报文:realTopic:") + realTopic,
                                  LogErrorType::mqttPrintLog);
                hooks.checkMQTTPrinterContent(payload);
            } else if (msgType == MqttMsgType::kitchenDisplay) {
                LogWork::writeLog(QStringLiteral("收到kds推送报文:\nrealTopic:") + realTopic + QStringLiteral(", data:")
                                      + dumpMasked(map),
                                  LogErrorType::kdsData);
                hooks.fire(MqttEntity{realTopic, readOrThrow(MqttKdsContent::fromJson(map))});
            }
            return;
        }
        if (realTopic == TopicApis::orderTopic()) {
            MqttOrderContent content = readOrThrow(MqttOrderContent::fromJson(map));
            if (content.isUploadLogFileCode())
                hooks.upLoadedLog();
            hooks.fire(MqttEntity{realTopic, std::move(content)});
            return;
        }
        if (realTopic == TopicApis::takeoutTopic()) {
            hooks.fire(MqttEntity{realTopic, readOrThrow(MqttOrderContent::fromJson(map))});
            return;
        }
        if (realTopic == TopicApis::goodsTopic()) {
            hooks.fire(MqttEntity{realTopic, readOrThrow(MqttGoodsContent::fromJson(map))});
            return;
        }
        if (realTopic == TopicApis::callNumberTopic()) {
            static const QStringList orderCodes{QStringLiteral("storeOrder"), QStringLiteral("deliveryOrder"),
                                                QStringLiteral("selfOrder"), QStringLiteral("kickOutLogin"),
                                                QStringLiteral("favorpayVoiceBroadcast")};
            if (code == QStringLiteral("making")) {
                hooks.fire(MqttEntity{realTopic, readOrThrow(MqttCallNumberContent::fromJson(map))});
            } else if (code == QStringLiteral("systemPicked")) {
                hooks.fire(MqttEntity{realTopic, readOrThrow(MqttCallNumberSystemPickedContent::fromJson(map))});
            } else if (code && orderCodes.contains(*code)) {
                hooks.fire(MqttEntity{realTopic, readOrThrow(MqttOrderContent::fromJson(map))});
            } else {
                logMqtt(QStringLiteral("叫号消息未处理, code:") + code.value_or(QStringLiteral("null")));
            }
            return;
        }
        logMqtt(QStringLiteral("未知topic消息未处理, realTopic:") + realTopic);
    } catch (const std::exception &e) {
        logMqtt(QStringLiteral("EventBus fire异常，可能是stream已关闭: ") + QString::fromUtf8(e.what()));
    }
}

QString MqttEngine::maskPersonalData(const QString &text)
{
    return LogMask::mask(text);
}
