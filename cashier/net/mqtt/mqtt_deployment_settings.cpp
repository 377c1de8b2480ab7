#include "net/mqtt/mqtt_deployment_settings.h"

#include "utils/deployment_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char *const kMqttDomain = ".mqtt.aliyuncs.com";

std::optional<MqttDeploymentSettings> g_currentSettings;

void apply(QSettings &ini, const QString &group, MqttBrokerEnvironment &env)
{
    ini.beginGroup(group);
    env.instanceId = ini.value(QStringLiteral("instanceId"), env.instanceId).toString();
    env.host = ini.value(QStringLiteral("host"), env.host).toString();
    bool ok = false;
    const int port = ini.value(QStringLiteral("port"), env.port).toInt(&ok);
    if (ok && port > 0 && port < 65536)
        env.port = quint16(port);
    env.accessKey = ini.value(QStringLiteral("accessKey"), env.accessKey).toString();
    env.accessKeySecret = ini.value(QStringLiteral("accessKeySecret"), env.accessKeySecret).toString();
    ini.endGroup();
}

} // namespace

QString MqttBrokerEnvironment::effectiveHost() const
{
    return host.isEmpty() ? instanceId + QLatin1String(kMqttDomain) : host;
}

MqttDeploymentSettings MqttDeploymentSettings::defaults()
{
    // Placeholders of the right shape (24- and 30-character key pairs): a shop's deployment
    // configuration supplies its real broker account.
    MqttDeploymentSettings s;
    s.hongKong = {QStringLiteral("mqtt-hk-cashier01"), QString(), 1883, QStringLiteral("HKACCESSKEYID00000000001"),
                  QStringLiteral("HKACCESSKEYSECRET0000000000001")};
    s.production = {QStringLiteral("mqtt-cn-cashier02"), QString(), 1883, QStringLiteral("PRACCESSKEYID00000000002"),
                    QStringLiteral("PRACCESSKEYSECRET0000000000002")};
    s.test = {QStringLiteral("mqtt-cn-cashiert3"), QString(), 1883, QStringLiteral("TSACCESSKEYID00000000003"),
              QStringLiteral("TSACCESSKEYSECRET0000000000003")};
    return s;
}

MqttDeploymentSettings MqttDeploymentSettings::load(const QString &path)
{
    MqttDeploymentSettings s = defaults();
    if (path.isEmpty() || !QFileInfo(path).isReadable())
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("mqtt"));
    apply(ini, QStringLiteral("hongKong"), s.hongKong);
    apply(ini, QStringLiteral("production"), s.production);
    apply(ini, QStringLiteral("test"), s.test);
    ini.endGroup();
    return s;
}

const MqttDeploymentSettings &MqttDeploymentSettings::current()
{
    if (!g_currentSettings) {
        // Same file, and same search order, as the rest of the deployment configuration.
        QString found;
        for (const QString &c : DeploymentConfig::searchPaths()) {
            if (QFileInfo(c).isReadable()) {
                found = c;
                break;
            }
        }
        g_currentSettings = load(found);
    }
    return *g_currentSettings;
}

void MqttDeploymentSettings::setCurrent(const MqttDeploymentSettings &settings) { g_currentSettings = settings; }

void MqttDeploymentSettings::resetCurrent() { g_currentSettings.reset(); }
