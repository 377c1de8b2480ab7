import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Access

// Adds a storage location, or renames `storeInfo` ({"storeId", "storeName"}). An empty name
// toasts and keeps the dialog open; otherwise it closes once the server has answered.
Item {
    id: dialog
    objectName: "addLocationDialog"
    // Empty for a new location.
    required property var storeInfo
    required property SelectStaffLocationLogic logic
    readonly property bool _rename: storeInfo !== undefined && storeInfo !== null && Object.keys(storeInfo).length > 0

    implicitWidth: ScreenScale.w(496)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    // The field gives up the focus before the dialog goes, so no input method stays attached.
    Component.onDestruction: field.focus = false

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(16)
        AccessDialogTitleBar {
            dialog: dialog
            closeName: "addLocationClose"
            title: qsTrId(dialog._rename ? "access_editStorageLocation" : "access_addStorageLocation")
        }
        AppTextField {
            id: field
            objectName: "addLocationField"
            width: parent.width
            height: ScreenScale.w(42)
            leftPadding: ScreenScale.w(10)
            verticalAlignment: TextInput.AlignVCenter
            placeholderText: qsTrId("access_inputStorageLocation")
            placeholderTextColor: Theme.textHint
            size: AppText.Body
            color: Theme.textDark
            text: dialog._rename && dialog.storeInfo.storeName !== undefined ? dialog.storeInfo.storeName : ""
            background: Rectangle {
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: field.activeFocus ? Theme.accent : Theme.borderInput
                color: Theme.white
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(44)
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                DialogButton {
                    objectName: "addLocationCancel"
                    text: qsTrId("cancel")
                    onClicked: Dialogs.closeSelf(dialog)
                }
                DialogButton {
                    objectName: "addLocationConfirm"
                    filled: true
                    text: qsTrId("queRen")
                    enabled: dialog.logic !== null && !dialog.logic.storeChangeRunning
                    onClicked: dialog.logic.submitLocation(dialog, dialog._rename ? dialog.storeInfo : null, field.text)
                }
            }
        }
    }
}
