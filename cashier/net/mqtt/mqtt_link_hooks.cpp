/*
 * Holds the one replaceable set of hooks through which the MQTT link calls the rest of the
 * program. instance looks the pointer up on every call, so an install takes effect from the next
 * call on; with none installed, a built-in object answers.
 */
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/mqtt_entity.h"
#include "pub/log/log_work.h"

namespace {
MqttLinkHooks *g_hooks = nullptr;
}

void MqttLinkHooks::install(MqttLinkHooks *hooks) { g_hooks = hooks; }

MqttLinkHooks &MqttLinkHooks::instance()
{
    static MqttLinkHooks builtIn;
    return g_hooks ? *g_hooks : builtIn;
}

QCoro::Task<bool> MqttLinkHooks::isConnectedNet() { co_return true; }

void MqttLinkHooks::showToastCenter(const QString &) {}

void MqttLinkHooks::checkMQTTPrinterContent(const QString &)
{
    LogWork::writeLog(QStringLiteral("打印引擎未就绪，打印任务未处理"), LogErrorType::mqttPrintLog);
}

void MqttLinkHooks::upLoadedLog()
{
    LogWork::writeLog(QStringLiteral("日志上传未就绪"), LogErrorType::mqttMessage);
}

void MqttLinkHooks::fire(const MqttEntity &entity) { EventBusUtil::fire(entity); }

SeamEntries MqttLinkHooks::seamEntries()
{
    return {{QStringLiteral("MqttLinkHooks"), g_hooks != nullptr}};
}
