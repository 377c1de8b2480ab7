import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The set meal's optional group editor: one card per group, a bar to add a group, to import the
// shop's stored groups and to complete. Completing hands the groups to the set-meal editor; the
// close mark (and Esc) hands nothing back. Either way the list being edited is emptied.
FocusScope {
    id: dialog
    objectName: "newAddPackageGroupDialog"
    // The set meal's current groups (JSON text of the list); empty for a set meal without groups.
    required property string optionalGroupList
    // The set-meal editor the completed groups go back to.
    required property AddCommodityPackageLogic setMeal
    readonly property QtObject editor: NewPackageGroupEditor

    width: ScreenScale.w(760)
    height: ScreenScale.w(560)
    focus: true

    // After the first frame, while the dialog is still shown.
    Component.onCompleted: Qt.callLater(() => { if (dialog.visible) dialog.editor.open(dialog.optionalGroupList, dialog.setMeal) })
    Keys.onEscapePressed: dialog.dismiss()

    function dismiss() {
        dialog.editor.dismiss()
        Dialogs.closeSelf(dialog)
    }

    MouseArea { anchors.fill: parent }
    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        // Whole pixels: the rule in the header's last line and the grey body under it never share
        // a line of pixels, so the body cannot paint over the rule.
        height: Math.round(ScreenScale.w(56))
        AppText {
            objectName: "newPackageGroupTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId("commodity_addCommodityGroup")
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "newPackageGroupClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: dialog.dismiss()
        }
        Rectangle { objectName: "newPackageGroupRule"; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Rectangle {
        anchors { top: header.bottom; bottom: bar.top; left: parent.left; right: parent.right }
        color: Theme.surfacePage
        Flickable {
            id: body
            objectName: "newPackageGroupBody"
            anchors.fill: parent
            anchors.margins: ScreenScale.w(16)
            clip: true
            contentHeight: cards.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: cards
                width: body.width
                spacing: ScreenScale.w(12)
                Repeater {
                    model: dialog.editor.groupCount
                    delegate: GroupItemView {}
                }
            }
        }
    }

    component BarButton: Rectangle {
        id: button
        property string label: ""
        property bool filled: true
        signal tapped()
        width: Math.max(ScreenScale.w(140), buttonText.implicitWidth + ScreenScale.w(40))
        height: ScreenScale.w(44)
        radius: ScreenScale.w(6)
        color: filled ? Theme.accent : Theme.white
        border.width: filled ? 0 : 1
        border.color: Theme.accent
        AppText {
            id: buttonText
            anchors.centerIn: parent
            text: button.label
            size: 15
            color: button.filled ? Theme.white : Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: button.tapped() }
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(76)
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(16)
            BarButton {
                objectName: "newPackageGroupAdd"
                label: "+ " + qsTrId("add_package_group")
                onTapped: dialog.editor.addGroup()
            }
            BarButton {
                objectName: "newPackageGroupImport"
                label: qsTrId("export_package_group")
                filled: false
                onTapped: dialog.editor.pickGroups()
            }
        }
        BarButton {
            objectName: "newPackageGroupComplete"
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            label: qsTrId("complete_package_combination")
            onTapped: if (dialog.editor.complete()) Dialogs.closeSelf(dialog)
        }
    }
}
