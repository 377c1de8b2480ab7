import QtQuick
import QtQuick.Controls
import Cashier.CartDialogs
import Cashier.Kit

// The goods that could not be ordered because they changed on the server: one row per SKU with
// the server's description. Both buttons close it with true.
Item {
    id: root
    objectName: "goodsInfoChangeListDialog"
    // The changed goods; the opening's controller holds them as its rows.
    required property var goods
    required property QtObject logic

    implicitWidth: ScreenScale.w(475)
    implicitHeight: Dialogs.screenHeight * 0.6

    DialogCloseMark {
        objectName: "goodsChangeClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        size: 18
        onTapped: Dialogs.closeSelf(root, true)
    }
    Text {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(18) }
        // Long translations wrap inside the box and keep clear of the close icon.
        width: parent.width - ScreenScale.w(80)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: LineBreaks.keepKanaWhole(qsTrId("dialog_shopUpdateTips"))
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textDark
    }
    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: button.top; margins: ScreenScale.w(20) }
        clip: true
        Row {
            id: head
            x: 1; y: 1
            width: parent.width - 2
            height: ScreenScale.w(36)
            Repeater {
                model: ["dialog_productName", "dialog_status"]
                delegate: Rectangle {
                    required property string modelData
                    width: head.width / 2
                    height: head.height
                    color: Theme.surfaceLight
                    Text { anchors.centerIn: parent; text: qsTrId(modelData); font.pixelSize: ScreenScale.w(13); font.bold: true; color: Theme.textPrimary }
                }
            }
        }
        ListView {
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom; margins: 1 }
            model: root.logic ? root.logic.rows : []
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                required property int index
                required property var modelData
                objectName: "goodsChangeRow" + index
                width: ListView.view.width
                height: ScreenScale.w(36)
                color: modelData.grey ? Theme.disabledFill : Theme.white
                Text {
                    x: ScreenScale.w(8)
                    width: parent.width / 2 - ScreenScale.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.skuName
                    font.pixelSize: ScreenScale.w(13)
                    color: Theme.textPrimary
                }
                Text {
                    x: parent.width / 2 + ScreenScale.w(8)
                    width: parent.width / 2 - ScreenScale.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.errDesc
                    font.pixelSize: ScreenScale.w(13)
                    color: Theme.negativeSoft
                }
            }
        }
    }
    // The table's frame is drawn over its rows so no row hides an edge.
    Rectangle {
        anchors.fill: table
        color: Theme.transparent
        border.width: 1
        border.color: Theme.borderLight
    }
    DialogButton {
        id: button
        objectName: "goodsChangeIKnow"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(18) }
        width: ScreenScale.w(160)
        filled: true
        text: qsTrId("dialog_iKnow")
        onClicked: Dialogs.closeSelf(root, true)
    }
}
