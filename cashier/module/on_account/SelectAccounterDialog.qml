import QtQuick
import Cashier.Kit
import Cashier.OnAccount

// The customers the search found: a tap chooses one (blue border); "determine" closes with it.
Item {
    id: dialog
    objectName: "selectAccounterDialog"
    required property bool isFromQuickMeal
    readonly property alias pickState: pick

    implicitWidth: ScreenScale.w(460)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    SelectAccounterDialogState {
        id: pick
        isFromQuickMeal: dialog.isFromQuickMeal
    }
    Component.onCompleted: pick.start(dialog)

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("credit_selectCrediter")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "selectAccounterClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        ListView {
            id: list
            objectName: "selectAccounterList"
            width: parent.width
            height: ScreenScale.w(330)
            clip: true
            spacing: ScreenScale.w(10)
            model: pick.tiles
            delegate: Rectangle {
                id: tile
                required property var modelData
                required property int index
                objectName: "selectAccounterTile" + index
                width: list.width
                height: tileColumn.implicitHeight + ScreenScale.w(20)
                radius: ScreenScale.w(6)
                border.width: modelData.selected ? 2 : 1
                border.color: modelData.selected ? Theme.accent : Theme.borderLight
                Column {
                    id: tileColumn
                    x: ScreenScale.w(14)
                    y: ScreenScale.w(10)
                    width: parent.width - ScreenScale.w(28)
                    spacing: ScreenScale.w(8)
                    AppText {
                        width: parent.width
                        text: tile.modelData.title
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        size: 15
                        font.bold: true
                        color: Theme.textDark
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.dividerList }
                    Row {
                        width: parent.width
                        AppText {
                            width: parent.width / 2
                            text: qsTrId("credit_creditLimitAvailable") + " " + tile.modelData.available
                            elide: Text.ElideRight
                            size: 13
                            color: Theme.textDialogLabel
                        }
                        AppText {
                            width: parent.width / 2
                            text: qsTrId("credit_creditLimitUsed") + " " + tile.modelData.used
                            elide: Text.ElideRight
                            size: 13
                            color: Theme.textDialogLabel
                        }
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: pick.choose(tile.index) }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "selectAccounterCancel"
                width: ScreenScale.w(180)
                text: qsTrId("cancel")
                onClicked: pick.cancel()
            }
            DialogButton {
                objectName: "selectAccounterDetermine"
                width: ScreenScale.w(180)
                filled: true
                text: qsTrId("determine")
                onClicked: pick.determine()
            }
        }
    }
}
