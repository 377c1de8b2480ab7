import QtQuick
import Cashier
import Cashier.Kit

// The payment-success page.
Item {
    id: page
    objectName: "subPayWidget"
    property real u: width / 1080

    AppIcon {
        anchors.fill: parent
        name: "zh/sub_pay.jpg"
    }
    Column {
        anchors.centerIn: parent
        spacing: 30 * page.u
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "zh/sub_pay_gou.png"
            size: 120
            u: page.u
            tint: Theme.white
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            Text {
                objectName: "subPaySuccess"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("paySuccess")
                color: Theme.white
                font.pixelSize: 70 * page.u
            }
            Text {
                objectName: "subPayWelcome"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("tips_welcome")
                color: Theme.white
                font.pixelSize: 40 * page.u
            }
        }
    }
}
