/*
 * Checks that a published connection state reaches the shared notifier and is kept as the latest
 * one. That state outlives a test, so the first test, which expects the initial 未连接, has to run
 * before anything else publishes.
 */
#include "net/mqtt/mqtt_connect_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(MqttConnectStateTest, StartsNotConnectedAndNotifiesOnEveryPublication)
{
    MqttConnectStateNotifier &notifier = mqttStateNotifierProvider();
    EXPECT_FALSE(notifier.isConnect());
    EXPECT_EQ(notifier.mqttConnectStateText(), QStringLiteral("未连接"));
    EXPECT_EQ(notifier.state().debugText(), QStringLiteral("MqttConnectChangeEvent{isConnect: false, mqttConnectState: 未连接}"));

    QSignalSpy spy(&notifier, &MqttConnectStateNotifier::stateChanged);
    MqttConnectState record{true, QStringLiteral("已连接")};
    MqttConnectStateUtils::changeMqttState(record);
    // The equal record is published again on purpose: no comparison with the previous state
    // suppresses the second signal.
    MqttConnectStateUtils::changeMqttState(record);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(notifier.isConnect());

    // A publisher that changes its record in place afterwards does not change what was published.
    record.isConnect = false;
    EXPECT_TRUE(notifier.state().isConnect);
    EXPECT_TRUE(MqttConnectStateUtils::latest().isConnect);

    MqttConnectStateUtils::changeMqttState(MqttConnectState{false, QStringLiteral("net_disconnected")});
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(MqttConnectStateUtils::latest().mqttConnectState, QStringLiteral("net_disconnected"));
}

TEST(MqttConnectStateTest, ANotifierCreatedLaterStartsFromTheLatestState)
{
    MqttConnectStateUtils::changeMqttState(MqttConnectState{true, QStringLiteral("print_connected")});
    // Created after the publication, it gets no signal for it and has to take the state through
    // its constructor.
    MqttConnectStateNotifier later(MqttConnectStateUtils::latest());
    EXPECT_TRUE(later.isConnect());
    EXPECT_EQ(later.mqttConnectStateText(), QStringLiteral("print_connected"));
}
