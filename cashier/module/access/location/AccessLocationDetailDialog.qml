import QtQuick
import Cashier.Kit
import Cashier.Access

// The locations at the left, the goods kept at the picked one at the right with their count and
// remaining total. The list loads when the dialog opens; tapping a location loads its goods.
Item {
    id: dialog
    objectName: "accessLocationDetailDialog"
    required property SelectStaffLocationLogic logic
    readonly property real _paneHeight: ScreenScale.w(420)

    implicitWidth: ScreenScale.w(671)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    Component.onCompleted: if (logic) logic.loadLocations()

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        AccessDialogTitleBar {
            dialog: dialog
            closeName: "accessLocationDetailClose"
            title: qsTrId("access_locationManage")
        }
        Row {
            id: panes
            width: parent.width
            height: dialog._paneHeight
            readonly property real share: (width - ScreenScale.w(1)) / (193 + 475)
            // Left: one card per location and the add button under them.
            Item {
                width: panes.share * 193
                height: parent.height
                ListView {
                    objectName: "accessLocationCards"
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: addLocation.top; rightMargin: ScreenScale.w(10); bottomMargin: ScreenScale.w(10) }
                    clip: true
                    spacing: ScreenScale.w(8)
                    model: dialog.logic ? dialog.logic.storeRows : []
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        readonly property bool picked: dialog.logic && dialog.logic.selectIndex === index
                        objectName: "accessLocationCard_" + index
                        width: ListView.view.width
                        height: ScreenScale.w(44)
                        radius: ScreenScale.w(6)
                        color: picked ? Theme.accentTint : Theme.surfaceGrey
                        border.width: picked ? 1 : 0
                        border.color: Theme.accent
                        AppText {
                            anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(8) }
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: card.modelData.name
                            size: AppText.Body
                            font.bold: card.picked
                            color: card.picked ? Theme.accent : Theme.textDark
                        }
                        MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeSelectIndex(card.index) }
                    }
                }
                DialogButton {
                    id: addLocation
                    objectName: "accessLocationDetailAdd"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(10) }
                    text: qsTrId("access_addLocation")
                    onClicked: dialog.logic.openAddLocation()
                }
            }
            Rectangle { width: ScreenScale.w(1); height: parent.height; color: Theme.borderLight }
            // Right: the summary line and one card per goods line.
            Item {
                width: panes.share * 475
                height: parent.height
                Row {
                    id: summary
                    x: ScreenScale.w(12)
                    spacing: ScreenScale.w(6)
                    height: ScreenScale.w(28)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/tishi_icon.png"; size: 14 }
                    AppText {
                        objectName: "accessLocationSummary"
                        anchors.verticalCenter: parent.verticalCenter
                        text: dialog.logic ? dialog.logic.summaryText : ""
                        size: 13
                        color: Theme.textLabelGrey
                    }
                }
                ListView {
                    objectName: "accessLocationGoods"
                    anchors { left: parent.left; right: parent.right; top: summary.bottom; bottom: parent.bottom; leftMargin: ScreenScale.w(12); topMargin: ScreenScale.w(8) }
                    clip: true
                    spacing: ScreenScale.w(8)
                    model: dialog.logic ? dialog.logic.detailRows : []
                    delegate: Rectangle {
                        id: goods
                        required property var modelData
                        required property int index
                        objectName: "accessLocationGoodsCard_" + index
                        width: ListView.view.width
                        height: ScreenScale.w(64)
                        radius: ScreenScale.w(6)
                        color: Theme.surfaceGrey
                        Column {
                            anchors { fill: parent; margins: ScreenScale.w(10) }
                            spacing: ScreenScale.w(6)
                            AppText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: goods.modelData.skuName
                                size: AppText.Body
                                font.bold: true
                                color: Theme.textDark
                            }
                            Row {
                                spacing: ScreenScale.w(24)
                                AppText {
                                    text: goods.modelData.unit
                                    size: 13
                                    color: Theme.textLabelGrey
                                }
                                AppText {
                                    objectName: "accessLocationGoodsRemaining_" + goods.index
                                    text: goods.modelData.remaining
                                    size: 13
                                    color: Theme.textLabelGrey
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
