import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// Adds a classification, or renames the one whose id it was opened with; the same title for both.
FocusScope {
    id: dialog
    objectName: "addEditCategoryDialog"
    required property string groupId
    required property string groupName

    width: ScreenScale.w(480)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    AddEditCategoryDialogState {
        id: state
        groupId: dialog.groupId
        onFinished: Dialogs.closeSelf(dialog)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            AppText {
                objectName: "addEditCategoryTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: qsTrId("commodity_addOrEditClassification")
                elide: Text.ElideRight
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                id: close
                objectName: "addEditCategoryClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Row {
            x: ScreenScale.w(24)
            height: ScreenScale.w(32)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "*"
                size: 15
                color: Theme.negative
            }
            AppText {
                objectName: "addEditCategoryLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("commodity_classificationName")
                size: 15
                color: Theme.textPrimary
            }
        }

        AppTextField {
            id: nameField
            objectName: "addEditCategoryName"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: ScreenScale.w(44)
            focus: true
            text: dialog.groupName
            leftPadding: ScreenScale.w(12)
            rightPadding: ScreenScale.w(12)
            verticalAlignment: TextInput.AlignVCenter
            placeholderText: qsTrId("commodity_pleaseInputClassificationName")
            placeholderTextColor: Theme.textHint
            color: Theme.textPrimary
            size: 15
            background: Rectangle {
                radius: ScreenScale.w(4)
                color: Theme.white
                border.width: 1
                border.color: nameField.activeFocus ? Theme.accent : Theme.borderInput
            }
            onAccepted: state.save(text)
        }

        Item { width: 1; height: ScreenScale.w(28) }

        Rectangle {
            objectName: "addEditCategorySave"
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accent
            opacity: state.saving ? 0.5 : 1
            AppText {
                anchors.centerIn: parent
                text: qsTrId("save")
                size: 15
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                enabled: !state.saving
                onClicked: state.save(nameField.text)
            }
        }

        Item { width: 1; height: ScreenScale.w(24) }
    }
}
