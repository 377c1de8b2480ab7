import QtQuick
import Cashier.Kit
import Cashier.Debug

// The MQTT test page: an error for the handler of uncaught errors to handle, and the MQTT link's
// disconnect and reconnect.
DebugTestPage {
    id: page
    objectName: "mqttTest"
    title: "MQTT测试页"

    MqttTestLogic { id: logic }

    Column {
        spacing: ScreenScale.w(16)
        DebugTextButton {
            objectName: "mqttTestThrow"
            text: "抛SocketException: Software caused connection abort 异常"
            onTapped: logic.throwSocketException()
        }
        DebugTextButton {
            objectName: "mqttTestDisconnect"
            text: "mqtt 断开连接"
            onTapped: logic.disconnectMqtt()
        }
        DebugTextButton {
            objectName: "mqttTestReconnect"
            text: "mqtt重新连接"
            onTapped: logic.reconnectMqtt()
        }
    }
}
