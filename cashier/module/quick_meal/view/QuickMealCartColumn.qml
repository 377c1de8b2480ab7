import QtQuick
import Cashier

// The cart column of the fast-food screen until its cart pane is in the program: the lines with
// their quantities and amounts, the total, and the button that changes the mode ("goToPay" in
// order mode, "addDish" in pay mode).
Rectangle {
    id: column
    required property QuickMealMainLogic logic
    readonly property QtObject cart: logic.cart

    color: "#FFFFFF"

    ListView {
        id: lines
        objectName: "cartLines"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: ScreenScale.w(12)
        clip: true
        spacing: ScreenScale.w(6)
        model: column.cart.lineRows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            width: lines.width
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: row.index === column.cart.selectIndex ? "#E8F3FF" : "#F7F8FA"
            Text {
                objectName: "cartLineName"
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(8)
                anchors.right: numText.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                elide: Text.ElideRight
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(13)
                color: "#333333"
            }
            Text {
                id: numText
                objectName: "cartLineNum"
                anchors.right: priceText.left
                anchors.rightMargin: ScreenScale.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: "x" + row.modelData.num
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(13)
                color: "#666666"
            }
            Text {
                id: priceText
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.price
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(13)
                font.bold: true
                color: "#333333"
            }
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: ScreenScale.w(104)
        Rectangle { width: parent.width; height: 1; color: "#EEEEEE" }
        Text {
            x: ScreenScale.w(12)
            y: ScreenScale.w(12)
            text: qsTrId("total")
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(14)
            color: "#666666"
        }
        Text {
            objectName: "cartTotal"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(12)
            y: ScreenScale.w(8)
            text: column.cart.orderRealAmtText
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(20)
            font.bold: true
            color: "#FF5A1F"
        }
        Rectangle {
            objectName: "goToPayButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: ScreenScale.w(12)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: column.logic.inDishes && column.cart.goodsCount === 0 ? "#A3CFFF" : "#1990FF"
            Text {
                anchors.centerIn: parent
                text: column.logic.inDishes ? qsTrId("goToPay") : qsTrId("addDish")
                font.family: "Noto Sans CJK SC"
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: "#FFFFFF"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: column.logic.inDishes ? column.logic.goToPay() : column.logic.addDish()
            }
        }
    }
}
