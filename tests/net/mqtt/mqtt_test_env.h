#pragma once
// Shared set-up of the MQTT tests: a fake clock, a settings source, recording hooks and a real
// broker on loopback whose password file holds the credentials the configuration computes.

#include "fake_clock.h"
#include "mosquitto_broker.h"
#include "temp_home.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/mqtt_manager.h"
#include "net/mqtt/topic_apis.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <vector>

class TestMqttConfigSource final : public MqttConfigSource {
public:
    QString url;
    bool pro = false;
    QString cashier = QStringLiteral("42");

    QString baseUrl() const override { return url; }
    bool isPro() const override { return pro; }
    QString cashierId() const override { return cashier; }
};

class RecordingMqttHooks final : public MqttLinkHooks {
public:
    QStringList toasts;
    QStringList printJobs;
    int logUploads = 0;
    std::vector<MqttEntity> events;
    // Order of the direct calls and events: "print", "upload", "fire".
    QStringList calls;

    void showToastCenter(const QString &text) override { toasts << text; }
    void checkMQTTPrinterContent(const QString &payload) override
    {
        printJobs << payload;
        calls << QStringLiteral("print");
    }
    void upLoadedLog() override
    {
        ++logUploads;
        calls << QStringLiteral("upload");
    }
    void fire(const MqttEntity &entity) override
    {
        events.push_back(entity);
        calls << QStringLiteral("fire");
    }
};

// Runs the event loop until `done` holds (real I/O with the broker), at most `ms`.
inline bool waitUntil(const std::function<bool()> &done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

class MqttBrokerTest : public ::testing::Test {
protected:
    // The log files of each test stay in a folder of its own.
    TempHome home;
    FakeClock clock;
    TestMqttConfigSource source;
    RecordingMqttHooks hooks;
    MosquittoBroker broker;

    void SetUp() override
    {
        AppClock::setSource(&clock);
        MqttConfig::setSource(&source);
        MqttLinkHooks::install(&hooks);
        MqttDeploymentSettings s = MqttDeploymentSettings::defaults();
        for (MqttBrokerEnvironment *env : {&s.hongKong, &s.production, &s.test})
            env->host = QStringLiteral("127.0.0.1");
        MqttDeploymentSettings::setCurrent(s);
    }

    void TearDown() override
    {
        delete MqttManager::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        MqttLinkHooks::install(nullptr);
        MqttConfig::setSource(nullptr);
        MqttDeploymentSettings::resetCurrent();
        AppClock::setSource(nullptr);
    }

    // Starts the broker with an account for the computed credentials (or the given password)
    // and points the configuration at it.
    void startBroker(const QString &password = QString())
    {
        broker.addUser(MqttConfig::userName(), password.isEmpty() ? MqttConfig::password() : password);
        ASSERT_TRUE(broker.start()) << broker.lastError().toStdString();
        MqttDeploymentSettings s = MqttDeploymentSettings::current();
        for (MqttBrokerEnvironment *env : {&s.hongKong, &s.production, &s.test})
            env->port = broker.port();
        MqttDeploymentSettings::setCurrent(s);
    }

    static MqttManager *manager() { return MqttManager::current(); }

    // Logs in and waits until the five subscriptions are acknowledged.
    void connectLoggedIn()
    {
        MqttEngine().initAndConnect();
        ASSERT_TRUE(waitUntil([] { return manager() && manager()->subscribedTopics().size() >= 5; }))
            << broker.logText().toStdString();
    }

    static QStringList allTopics()
    {
        return {TopicApis::printTopic(), TopicApis::orderTopic(), TopicApis::goodsTopic(), TopicApis::takeoutTopic(),
                TopicApis::callNumberTopic()};
    }
};
