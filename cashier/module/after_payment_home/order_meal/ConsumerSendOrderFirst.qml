import QtQuick
import Cashier

// Stand-in until the real view lands.
Item {
    objectName: "consumerSendOrderFirst"
    width: parent ? parent.width : ScreenScale.w(74)
    height: ScreenScale.w(44)
}
