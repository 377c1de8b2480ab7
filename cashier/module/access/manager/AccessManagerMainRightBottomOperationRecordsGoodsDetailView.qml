import QtQuick
import Cashier.Access
import Cashier.Kit

// Every goods line of one operation record: name and quantity with unit, under a title bar with
// a close mark and above the "I know" button; 441 units wide, the screen's height less 15.
Item {
    id: dialog
    objectName: "accessRecordGoodsDetail"
    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.recordDetailRows() : []
    readonly property real rowH: ScreenScale.w(36.5)

    implicitWidth: ScreenScale.w(441)
    implicitHeight: Dialogs.screenHeight > 0 ? Dialogs.screenHeight - ScreenScale.w(15) : ScreenScale.w(600)
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Connections {
        target: dialog.manager
        function onUpdated(id) {
            if (id === "listOperateRecordGoodsDetail")
                dialog.revision++
        }
    }

    Item {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(52)
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("access_itemDetails")
            size: 17
            font.bold: true
            color: Theme.textDark
        }
        AppIcon {
            objectName: "accessRecordGoodsDetailClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            name: "assets/images/closed_icon.png"
            size: 18
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
        }
    }
    Rectangle {
        id: head
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; leftMargin: ScreenScale.w(20)
                  rightMargin: ScreenScale.w(20) }
        height: dialog.rowH
        color: Theme.surfaceHead
        Row {
            anchors.fill: parent
            AccessTableCell { height: head.height; header: true; flex: 300; totalFlex: 410; rowWidth: head.width
                              text: qsTrId("access_goodsName") }
            AccessTableCell { height: head.height; header: true; flex: 110; totalFlex: 410; rowWidth: head.width
                              text: qsTrId("access_num") }
        }
    }
    ListView {
        objectName: "accessRecordGoodsDetailList"
        anchors { left: head.left; right: head.right; top: head.bottom; bottom: iKnow.top; bottomMargin: ScreenScale.w(12) }
        clip: true
        model: dialog.rows
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            width: ListView.view.width
            height: dialog.rowH
            color: index % 2 === 1 ? Theme.surfaceHead : Theme.white
            Row {
                anchors.fill: parent
                AccessTableCell { height: row.height; flex: 300; totalFlex: 410; rowWidth: row.width
                                  text: row.modelData.skuName }
                AccessTableCell { height: row.height; flex: 110; totalFlex: 410; rowWidth: row.width
                                  text: row.modelData.num }
            }
            TapHandler { onTapped: dialog.revision++ }
        }
    }
    Rectangle {
        id: iKnow
        objectName: "accessRecordGoodsDetailIKnow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(20) }
        height: ScreenScale.w(44)
        radius: ScreenScale.w(4)
        color: Theme.accent
        AppText {
            anchors.centerIn: parent
            text: qsTrId("dialog_iKnow")
            size: 15
            color: Theme.white
        }
        TapHandler { onTapped: Dialogs.closeSelf(dialog) }
    }
}
