#include "net/mqtt/mqtt_config.h"
#include "net/apis.h"
#include "net/base_url_manager.h"
#include "net/local/local_repository.h"
#include "utils/crypt_utils.h"


namespace {

// The base URL of this run and the cashier id of the settings store.
class StoreConfigSource final : public MqttConfigSource {
public:
    QString baseUrl() const override { return BaseUrlManager::instance().getBaseUrl(); }
    bool isPro() const override { return BaseUrlManager::instance().isPRO(); }
    QString cashierId() const override { return localRepository().getCashierId(); }
};

const MqttConfigSource *g_source = nullptr;

} // namespace

void MqttConfig::setSource(const MqttConfigSource *source) { g_source = source; }

const MqttConfigSource &MqttConfig::source()
{
    static StoreConfigSource store;
    return g_source ? *g_source : store;
}

bool MqttConfig::isHongKong()
{
    // The second region is the merchant API's own "HK" environment.
    return source().baseUrl() == Apis::environmentBaseUrl(QStringLiteral("HK"));
}

const MqttBrokerEnvironment &MqttConfig::environment()
{
    const MqttDeploymentSettings &s = MqttDeploymentSettings::current();
    if (isHongKong())
        return s.hongKong;
    return source().isPro() ? s.production : s.test;
}

QString MqttConfig::server() { return environment().effectiveHost(); }
quint16 MqttConfig::port() { return environment().port; }
QString MqttConfig::instanceID() { return environment().instanceId; }
QString MqttConfig::accessKey() { return environment().accessKey; }
QString MqttConfig::accessKeySecret() { return environment().accessKeySecret; }

QString MqttConfig::clientId() { return QStringLiteral("GID_iot_print@@@") + source().cashierId(); }

QString MqttConfig::userName()
{
    return QStringLiteral("Signature|") + accessKey() + QLatin1Char('|') + instanceID();
}

QString MqttConfig::maskedUserName()
{
    const QString key = accessKey();
    const QString masked = key.size() > 8 ? key.left(4) + QString(key.size() - 8, QLatin1Char('*')) + key.right(4)
                                          : QString(key.size(), QLatin1Char('*'));
    return QStringLiteral("Signature|") + masked + QLatin1Char('|') + instanceID();
}

QString MqttConfig::password() { return macSignature(accessKeySecret(), clientId()); }

QString MqttConfig::topicPrefix() { return isHongKong() ? QStringLiteral("iot") : QStringLiteral("iot_v2"); }

bool MqttConfig::isNewInstance() { return !isHongKong(); }

QString MqttConfig::macSignature(const QString &key, const QString &text) { return CryptUtils::macSignature(key, text); }
