import QtQuick
import Cashier.Kit
import Cashier.Access

// The serving staff member ("0") or the storage location ("1") of a stored-goods order: one row
// per entry, the ticked one highlighted; tapping the ticked row clears the tick. Confirm hands the
// tick (or none) to the screens that asked; cancel and the close mark change nothing.
Item {
    id: dialog
    objectName: "selectStaffLocationDialog"
    required property string selectType
    // The one chosen so far; empty when none is.
    required property var staffInfo
    required property var storeInfo
    required property SelectStaffLocationLogic logic
    readonly property bool _staff: !logic || selectType === logic.staffType
    readonly property var _rows: logic ? (_staff ? logic.staffRows : logic.storeRows) : []

    implicitWidth: ScreenScale.w(496)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    Component.onCompleted: if (logic) logic.openChoice(dialog.selectType, dialog.staffInfo, dialog.storeInfo)

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        AccessDialogTitleBar {
            dialog: dialog
            closeName: "selectStaffLocationClose"
            title: qsTrId(dialog._staff ? "access_selectServer" : "access_selectStorageLocation")
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(167)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderLight
            color: Theme.white
            ListView {
                objectName: "selectStaffLocationList"
                anchors { fill: parent; margins: 1 }
                clip: true
                model: dialog._rows
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "selectStaffLocationRow_" + index
                    width: ListView.view.width
                    height: ScreenScale.w(42)
                    color: modelData.ticked ? Theme.accentTint : Theme.white
                    AppText {
                        objectName: "selectStaffLocationName_" + row.index
                        anchors { left: parent.left; leftMargin: ScreenScale.w(14); right: tick.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                        text: row.modelData.name
                        elide: Text.ElideRight
                        size: AppText.Body
                        color: row.modelData.ticked ? Theme.accent : Theme.textDark
                    }
                    AppIcon {
                        id: tick
                        objectName: "selectStaffLocationTick_" + row.index
                        anchors { right: parent.right; rightMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
                        name: row.modelData.ticked ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                        size: 18
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog._staff ? dialog.logic.tapStaff(row.index) : dialog.logic.tapStore(row.index)
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(44)
            AccessAddLocationAction {
                objectName: "selectStaffLocationAdd"
                visible: !dialog._staff
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                onTapped: dialog.logic.openAddLocation()
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                DialogButton {
                    objectName: "selectStaffLocationCancel"
                    text: qsTrId("cancel")
                    onClicked: Dialogs.closeSelf(dialog)
                }
                DialogButton {
                    objectName: "selectStaffLocationConfirm"
                    filled: true
                    text: qsTrId("queRen")
                    onClicked: dialog.logic.confirmChoice(dialog, dialog.selectType)
                }
            }
        }
    }
}
