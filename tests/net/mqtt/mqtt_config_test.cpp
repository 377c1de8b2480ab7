/*
 * Exercises how the broker instance, server name, credentials and topic names are worked out from
 * three inputs: a base URL, a production flag and a cashier id. The fixture installs a stub for
 * those inputs and one set of settings per environment; its tests change the stub and ask the
 * static functions again. Source and settings are shared static state, so they are installed
 * before each fixture test and taken back afterwards. The last two tests do without the fixture:
 * one loads settings from a file, the other reads the cashier id from the settings store.
 */
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/topic_apis.h"
#include "net/apis.h"
#include "net/local/local_repository.h"
#include "utils/deployment_config.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The fields are public so that a test can change an input between two calls without installing
// the source again.
class Source final : public MqttConfigSource {
public:
    QString url;
    bool pro = false;
    QString cashier;
    QString baseUrl() const override { return url; }
    bool isPro() const override { return pro; }
    QString cashierId() const override { return cashier; }
};

class MqttConfigTest : public ::testing::Test {
protected:
    Source source;
    MqttDeploymentSettings settings = MqttDeploymentSettings::defaults();

    void SetUp() override
    {
        // The second region's merchant API (the "HK" environment) selects its broker.
        DeploymentConfig::instance().set(QStringLiteral("server/base_url_hk"), QStringLiteral("https://hk.example.test/"));
        // The empty second member leaves the host unset, so the server name is built from the
        // instance id: hk-inst gives hk-inst.mqtt.aliyuncs.com.
        settings.hongKong = {QStringLiteral("hk-inst"), {}, 1883, QStringLiteral("HKKEY"), QStringLiteral("hk-secret")};
        settings.production = {QStringLiteral("pro-inst"), {}, 1883, QStringLiteral("PROKEY"), QStringLiteral("pro-secret")};
        settings.test = {QStringLiteral("fat-inst"), {}, 1883, QStringLiteral("FATKEY"), QStringLiteral("fat-secret")};
        MqttDeploymentSettings::setCurrent(settings);
        MqttConfig::setSource(&source);
    }
    void TearDown() override
    {
        // The pointer refers to a member of the fixture, so it has to be withdrawn before the
        // fixture is destroyed; a later test could otherwise read through it.
        MqttConfig::setSource(nullptr);
        MqttDeploymentSettings::resetCurrent();
        DeploymentConfig::instance().clear();
    }
};

} // namespace

TEST_F(MqttConfigTest, ChoosesTheEnvironmentByTheCurrentBaseUrl)
{
    struct Case {
        const char *url;
        bool pro;
        const char *instance;
        const char *prefix;
        bool newInstance;
    };
    // The URL is weighed before the flag: the first row has pro false and still expects hk-inst
    // rather than fat-inst. For other URLs the flag decides, and an empty URL counts as one of
    // those.
    const Case cases[] = {
        {"https://hk.example.test/", false, "hk-inst", "iot", false},
        // Only the exact text selects Hong Kong, trailing slash included.
        {"https://hk.example.test", false, "fat-inst", "iot_v2", true},
        {"https://hk.example.test", true, "pro-inst", "iot_v2", true},
        {"https://api.example.test/", true, "pro-inst", "iot_v2", true},   // production or pre-release
        {"https://fat.example.test/", false, "fat-inst", "iot_v2", true},  // local, development, test
        {"", false, "fat-inst", "iot_v2", true},
    };
    for (const Case &c : cases) {
        source.url = QString::fromUtf8(c.url);
        source.pro = c.pro;
        EXPECT_EQ(MqttConfig::instanceID(), QString::fromUtf8(c.instance)) << c.url;
        EXPECT_EQ(MqttConfig::server(), QString::fromUtf8(c.instance) + QStringLiteral(".mqtt.aliyuncs.com")) << c.url;
        EXPECT_EQ(MqttConfig::topicPrefix(), QString::fromUtf8(c.prefix)) << c.url;
        EXPECT_EQ(MqttConfig::isNewInstance(), c.newInstance) << c.url;
    }
}

TEST_F(MqttConfigTest, CredentialsAndTopicsFollowTheCashierId)
{
    source.url = QStringLiteral("https://api.example.test/");
    source.pro = true;
    source.cashier = QStringLiteral("1001");
    EXPECT_EQ(MqttConfig::clientId(), QStringLiteral("GID_iot_print@@@1001"));
    EXPECT_EQ(MqttConfig::userName(), QStringLiteral("Signature|PROKEY|pro-inst"));
    // The client id is the text that is signed, so another cashier id means another password even
    // with the same secret.
    EXPECT_EQ(MqttConfig::password(), MqttConfig::macSignature(QStringLiteral("pro-secret"), QStringLiteral("GID_iot_print@@@1001")));
    EXPECT_EQ(TopicApis::printTopic(), QStringLiteral("iot_v2/print/1001"));
    EXPECT_EQ(TopicApis::orderTopic(), QStringLiteral("iot_v2/order/1001"));
    EXPECT_EQ(TopicApis::goodsTopic(), QStringLiteral("iot_v2/goods/1001"));
    EXPECT_EQ(TopicApis::takeoutTopic(), QStringLiteral("iot_v2/takeout/1001"));
    EXPECT_EQ(TopicApis::callNumberTopic(), QStringLiteral("iot_v2/callNumber/1001"));

    // Nothing is cached: a changed setting shows at once.
    source.cashier.clear();
    // With no cashier id the topic keeps its final slash. The Hong Kong URL wins although pro is
    // still true from above.
    source.url = Apis::environmentBaseUrl(QStringLiteral("HK"));
    EXPECT_EQ(MqttConfig::clientId(), QStringLiteral("GID_iot_print@@@"));
    EXPECT_EQ(TopicApis::orderTopic(), QStringLiteral("iot/order/"));
    source.url.clear();
    EXPECT_EQ(TopicApis::orderTopic(), QStringLiteral("iot_v2/order/"));
}

// An HMAC-SHA1 digest has 20 bytes, which Base64 turns into 28 characters including one = of
// padding, whatever the length of key or text.
TEST_F(MqttConfigTest, SignatureIsBase64OfHmacSha1)
{
    // RFC 2202 test case 2 and a well-known vector.
    EXPECT_EQ(MqttConfig::macSignature(QStringLiteral("Jefe"), QStringLiteral("what do ya want for nothing?")),
              QStringLiteral("7/zfauXrL6LSdBbV8YTfnCWafHk="));
    EXPECT_EQ(MqttConfig::macSignature(QStringLiteral("key"), QStringLiteral("The quick brown fox jumps over the lazy dog")),
              QStringLiteral("3nybhbi3iqa8ino29wqQcBydtNk="));
    // UTF-8 bytes of both texts.
    EXPECT_EQ(MqttConfig::macSignature(QStringLiteral("密钥"), QStringLiteral("收银")).size(), 28);
    EXPECT_NE(MqttConfig::macSignature(QStringLiteral("密钥"), QStringLiteral("收银")),
              MqttConfig::macSignature(QStringLiteral("密"), QStringLiteral("收银")));
}

TEST_F(MqttConfigTest, MaskedUserNameHidesTheKeyId)
{
    // The URL is empty and pro is false here, so the test environment is in force and its key is
    // the one to change. Of the 24 characters the first and last four stay, and the 16 between
    // them become stars.
    settings.test.accessKey = QStringLiteral("AbCdEfGhIjKlMnOpQrStUv12");
    MqttDeploymentSettings::setCurrent(settings);
    EXPECT_EQ(MqttConfig::maskedUserName(), QStringLiteral("Signature|AbCd****************Uv12|fat-inst"));
    EXPECT_FALSE(MqttConfig::maskedUserName().contains(QStringLiteral("EfGhIjKlMnOpQrSt")));
}

TEST(MqttDeploymentSettingsTest, FileOverridesTheDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cashier.conf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each environment gets just some of its keys, to show that the file is merged key by key:
    // test sets host and port here and keeps its default secret.
    f.write("[mqtt]\nproduction/instanceId=prod-1\nproduction/accessKey=K1\n"
            "production/accessKeySecret=S1\ntest/host=127.0.0.1\ntest/port=18830\nhongKong/port=99999\n");
    // Closing writes out the buffered bytes, which load must find on disk.
    f.close();
    const MqttDeploymentSettings d = MqttDeploymentSettings::defaults();
    const MqttDeploymentSettings s = MqttDeploymentSettings::load(path);
    EXPECT_EQ(s.production.instanceId, QStringLiteral("prod-1"));
    EXPECT_EQ(s.production.accessKey, QStringLiteral("K1"));
    EXPECT_EQ(s.production.accessKeySecret, QStringLiteral("S1"));
    EXPECT_EQ(s.production.effectiveHost(), QStringLiteral("prod-1.mqtt.aliyuncs.com"));
    EXPECT_EQ(s.test.effectiveHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s.test.port, 18830);
    EXPECT_EQ(s.hongKong.port, 1883); // out of range: the default stays
    EXPECT_EQ(s.test.accessKeySecret, d.test.accessKeySecret);

    // A file that does not exist is no error and yields the defaults.
    const MqttDeploymentSettings missing = MqttDeploymentSettings::load(dir.filePath(QStringLiteral("none.conf")));
    EXPECT_EQ(missing.production.instanceId, d.production.instanceId);
    // Default key pairs have the shape of real ones.
    for (const MqttBrokerEnvironment *e : {&d.hongKong, &d.production, &d.test}) {
        EXPECT_EQ(e->accessKey.size(), 24);
        EXPECT_EQ(e->accessKeySecret.size(), 30);
        EXPECT_EQ(e->port, 1883);
    }
}

TEST(MqttConfigStoreTest, TheBuiltInSourceReadsTheCashierIdFromTheSettingsStore)
{
    TempHome home;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    MqttConfig::setSource(nullptr);
    EXPECT_EQ(MqttConfig::clientId(), QStringLiteral("GID_iot_print@@@"));
    // Blocks until the save has finished, so the next read sees 77.
    QCoro::waitFor(localRepository().saveCashierId(QStringLiteral("77")));
    EXPECT_EQ(MqttConfig::clientId(), QStringLiteral("GID_iot_print@@@77"));
    EXPECT_EQ(TopicApis::goodsTopic(), QStringLiteral("iot_v2/goods/77"));
}
