import QtQuick
import Cashier

// The operation column of the fast-food screen until its operation panel is in the program:
// hold the order ("saveOrder") and take the oldest held order back ("retrieveOrder", with how
// many are held); the option panels attach to this column.
Column {
    id: panel
    required property QuickMealMainLogic logic

    topPadding: ScreenScale.w(12)
    spacing: ScreenScale.w(10)

    Repeater {
        model: [
            { name: "saveOrderButton", key: "saveOrder" },
            { name: "retrieveOrderButton", key: "retrieveOrder" },
            { name: "clearCartButton", key: "clear" }
        ]
        delegate: Rectangle {
            id: button
            required property var modelData
            objectName: modelData.name
            x: ScreenScale.w(6)
            width: panel.width - ScreenScale.w(12)
            height: width
            radius: ScreenScale.w(6)
            color: "#F2F3F5"
            Text {
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(4)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId(button.modelData.key)
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(12)
                color: "#333333"
            }
            Rectangle {
                visible: button.modelData.key === "retrieveOrder" && panel.logic.heldOrders.count > 0
                anchors.right: parent.right
                anchors.top: parent.top
                width: ScreenScale.w(16)
                height: width
                radius: width / 2
                color: "#FF4D4F"
                Text {
                    objectName: "heldOrderCount"
                    anchors.centerIn: parent
                    text: panel.logic.heldOrders.count
                    font.family: "Noto Sans CJK SC"
                    font.pixelSize: ScreenScale.w(10)
                    color: "#FFFFFF"
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (button.modelData.key === "saveOrder")
                        panel.logic.holdOrder()
                    else if (button.modelData.key === "retrieveOrder")
                        panel.logic.takeBack(0)
                    else
                        panel.logic.clearCart()
                }
            }
        }
    }
}
