import QtQuick
import Cashier.Kit
import Cashier.Access

// The shop's storage locations: number, name and the rename, view-goods and delete actions of
// each, and the add action under the table. The list loads when the dialog opens.
Item {
    id: dialog
    objectName: "accessLocationManagerDialog"
    required property SelectStaffLocationLogic logic

    readonly property real _actionSpacing: ScreenScale.w(10)
    // As wide as the design's dialog, wider only where a language's actions need more than their
    // two shares of the table.
    implicitWidth: Math.max(ScreenScale.w(496), (actionWidths.implicitWidth + ScreenScale.w(16)) * 5 / 2 + ScreenScale.w(40))
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    // The actions measured, never shown.
    Row {
        id: actionWidths
        opacity: 0
        enabled: false
        spacing: dialog._actionSpacing
        AppText { text: qsTrId("access_edit"); size: 13 }
        AppText { text: qsTrId("access_seeAccessProduct"); size: 13 }
        Item { width: ScreenScale.w(18); height: 1 }
    }

    Component.onCompleted: if (logic) logic.loadLocations()

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        AccessDialogTitleBar {
            dialog: dialog
            closeName: "accessLocationManagerClose"
            title: qsTrId("access_locationManage")
        }
        // The table: three cells taking 1, 2 and 2 shares of the width.
        Column {
            id: table
            objectName: "accessLocationTable"
            width: parent.width
            readonly property real share: width / 5
            Rectangle {
                width: parent.width
                height: ScreenScale.w(36)
                color: Theme.surfaceGrey
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: [["access_serialNumber", 1], ["access_addLocationName", 2], ["access_operate", 2]]
                        AppText {
                            required property var modelData
                            width: table.share * modelData[1]
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: qsTrId(modelData[0])
                            size: 13
                            font.bold: true
                            color: Theme.textLabelGrey
                        }
                    }
                }
            }
            ListView {
                objectName: "accessLocationList"
                width: parent.width
                height: ScreenScale.w(170)
                clip: true
                model: dialog.logic ? dialog.logic.storeRows : []
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "accessLocationRow_" + index
                    width: ListView.view.width
                    height: ScreenScale.w(42)
                    Row {
                        anchors.fill: parent
                        AppText {
                            width: table.share
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: row.index + 1
                            size: 13
                            color: Theme.textDark
                        }
                        AppText {
                            objectName: "accessLocationName_" + row.index
                            width: table.share * 2
                            height: parent.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: row.modelData.name
                            size: 13
                            color: Theme.textDark
                        }
                        Item {
                            width: table.share * 2
                            height: parent.height
                            Row {
                                anchors.centerIn: parent
                                spacing: dialog._actionSpacing
                                AppText {
                                    objectName: "accessLocationEdit_" + row.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTrId("access_edit")
                                    size: 13
                                    color: Theme.accent
                                    TapHandler { onTapped: dialog.logic.openRenameLocation(row.index) }
                                }
                                AppText {
                                    objectName: "accessLocationGoods_" + row.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTrId("access_seeAccessProduct")
                                    size: 13
                                    color: Theme.accent
                                    // The detail opens on the location last picked in it.
                                    TapHandler { onTapped: dialog.logic.openLocationDetail() }
                                }
                                AppIcon {
                                    objectName: "accessLocationDelete_" + row.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "assets/images/shopping_cart_empty_icon.png"
                                    size: 18
                                    enabled: !dialog.logic.storeChangeRunning
                                    opacity: enabled ? 1 : 0.4
                                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.askDeleteLocation(row.index) }
                                }
                            }
                        }
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.borderLight }
                }
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(40)
            AccessAddLocationAction {
                objectName: "accessLocationManagerAdd"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                onTapped: dialog.logic.openAddLocation()
            }
        }
    }
}
