import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The stall option dialog: a titled list of check boxes (optionally headed by "all"). "determine"
// hands back the whole list with its new marks; the close mark, "cancel" and a tap outside hand
// back nothing. Without the print settings page's controller it shows an empty list of its own,
// which never reaches a caller.
Item {
    id: dialog
    objectName: "boothTitleSelectedDialog"
    // The print settings page's controller the dialog works on; null without that page.
    required property BoothTitleSelectedDialogLogic pageLogic
    readonly property BoothTitleSelectedDialogLogic logic: dialog.pageLogic ? dialog.pageLogic : own

    // What the callers hand over with the options; the dialog shows the controller's copies.
    required property var items
    required property string title

    implicitWidth: Dialogs.screenWidth * 0.5
    implicitHeight: Dialogs.screenHeight * 0.6

    BoothTitleSelectedDialogLogic { id: own }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(56)
        AppText {
            objectName: "boothTitleSelectedTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); right: close.left; verticalCenter: parent.verticalCenter }
            text: dialog.logic.title
            elide: Text.ElideRight
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        Item {
            id: close
            objectName: "boothTitleSelectedClose"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: height
            AppIcon { anchors.centerIn: parent; name: "closed_icon"; size: 20 }
            TapHandler { onTapped: Dialogs.closeSelf(dialog) }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    ListView {
        id: options
        objectName: "boothTitleSelectedList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: buttons.top; bottomMargin: ScreenScale.w(16) }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.logic.items
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "boothTitleSelectedRow_" + index
            width: options.width
            height: ScreenScale.w(52)
            AppText {
                anchors { left: parent.left; leftMargin: ScreenScale.w(20); right: box.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: row.modelData.name
                elide: Text.ElideRight
                size: AppText.Emphasis
                color: Theme.textPrimary
            }
            CustomCheckBox {
                id: box
                objectName: "boothTitleSelectedBox_" + row.index
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                initialValue: row.modelData.selected
                onChanged: function(value) { dialog.logic.onItemChange(value, row.index) }
            }
            Rectangle {
                anchors { left: parent.left; leftMargin: ScreenScale.w(20); right: parent.right; rightMargin: ScreenScale.w(20); bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(24)
        DialogButton {
            objectName: "boothTitleSelectedCancel"
            width: Dialogs.screenWidth * 0.18
            text: qsTrId("cancel")
            onClicked: Dialogs.closeSelf(dialog)
        }
        DialogButton {
            objectName: "boothTitleSelectedDetermine"
            width: Dialogs.screenWidth * 0.18
            filled: true
            text: qsTrId("determine")
            onClicked: dialog.logic.determine(dialog)
        }
    }
}
