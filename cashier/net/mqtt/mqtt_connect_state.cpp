#include "net/mqtt/mqtt_connect_state.h"

#include <QCoreApplication>

namespace {

MqttConnectState &latestState()
{
    static MqttConnectState state;
    return state;
}

} // namespace

MqttConnectStateNotifier::MqttConnectStateNotifier(MqttConnectState initial, QObject *parent)
    : QObject(parent)
    , _state(std::move(initial))
{
}

void MqttConnectStateNotifier::setState(MqttConnectState state)
{
    _state = std::move(state);
    Q_EMIT stateChanged();
}

MqttConnectStateNotifier &mqttStateNotifierProvider()
{
    static MqttConnectStateNotifier *notifier = new MqttConnectStateNotifier(MqttConnectStateUtils::latest(),
                                                                             QCoreApplication::instance());
    return *notifier;
}

void MqttConnectStateUtils::changeMqttState(const MqttConnectState &state)
{
    mqttStateNotifierProvider().setState(MqttConnectState{state.isConnect, state.mqttConnectState});
    latestState() = state;
}

MqttConnectState MqttConnectStateUtils::latest() { return latestState(); }

#include "moc_mqtt_connect_state.cpp"
