import QtQuick
import Cashier.Kit
import Cashier.Intl
import Cashier.OrderDetail

// The further filters of the order records: order sources (dine-in tab only) and payment methods;
// confirm hands the choice to the records controller, which reloads its list.
Item {
    id: dialog
    objectName: "orderScreenDialog"
    readonly property real u: ScreenScale.factor

    implicitWidth: 496 * u
    implicitHeight: content.implicitHeight + 16 * u

    OrderScreenDialogState { id: screenState }

    component Chip: Item {
        id: chip
        property string label: ""
        property bool chosen: false
        signal tapped()
        // At least 110 units; a longer caption widens its chip rather than being cut.
        width: Math.min(Math.max(110 * dialog.u, chipText.implicitWidth + 16 * dialog.u), dialog.width - 22 * dialog.u)
        height: 45 * dialog.u
        AppIcon {
            anchors.fill: parent
            size: 0
            name: chip.chosen ? "assets/images/sell_clear_button_selected_bg.png" : "assets/images/sell_clear_button_normal_bg.png"
        }
        AppText {
            id: chipText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 8 * dialog.u)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: chip.label
            font.pixelSize: 16 * dialog.u
            color: chip.chosen ? Theme.accentSoft : Theme.textPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: chip.tapped() }
    }
    component Caption: AppText {
        font.pixelSize: 14 * dialog.u
        color: Theme.textPrimary
    }

    Column {
        id: content
        width: parent.width
        spacing: 12 * dialog.u

        Rectangle {
            width: parent.width
            height: 40 * dialog.u
            color: Theme.surfaceHead
            radius: 6 * dialog.u
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
            AppText {
                anchors.left: parent.left
                anchors.leftMargin: 16 * dialog.u
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("moreScreen")
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textPrimary
            }
            Item {
                objectName: "orderScreenClose"
                readonly property bool dialogCloseMark: true
                function tapped() { Dialogs.closeSelf(dialog) }
                anchors.right: parent.right
                width: 40 * dialog.u
                height: parent.height
                AppIcon { anchors.centerIn: parent; name: "closed_icon"; size: 20 }
                MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
            }
        }

        Column {
            x: 11 * dialog.u
            width: parent.width - 22 * dialog.u
            spacing: 12 * dialog.u
            visible: screenState.sourceChoices.length > 0
            Caption { objectName: "orderScreenSourceCaption"; text: qsTrId("orderSourceMore") + ":" }
            Flow {
                width: parent.width
                spacing: 11 * dialog.u
                Repeater {
                    model: screenState.sourceChoices
                    delegate: Chip {
                        required property var modelData
                        objectName: "orderScreenSource_" + modelData.id
                        label: modelData.name
                        chosen: modelData.selected
                        onTapped: screenState.changeSelectedSourceList(modelData.id)
                    }
                }
            }
        }

        Column {
            x: 11 * dialog.u
            width: parent.width - 22 * dialog.u
            spacing: 12 * dialog.u
            Caption { text: qsTrId("payTypeMore") + ":" }
            Flow {
                width: parent.width
                spacing: 11 * dialog.u
                Repeater {
                    model: screenState.paymentChoices
                    delegate: Chip {
                        required property var modelData
                        required property int index
                        objectName: "orderScreenPayment_" + index
                        label: modelData.name
                        chosen: modelData.selected
                        onTapped: screenState.changeSelectedPaymentNameList(modelData.name)
                    }
                }
            }
        }

        Row {
            x: 11 * dialog.u
            spacing: 11 * dialog.u
            readonly property real buttonWidth: (dialog.width - 22 * dialog.u - spacing) / 2
            DialogButton {
                objectName: "orderScreenCancel"
                dialogCancel: true
                width: parent.buttonWidth
                height: 42 * dialog.u
                accent: Theme.textPrimary
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(dialog)
            }
            DialogButton {
                objectName: "orderScreenConfirm"
                width: parent.buttonWidth
                height: 42 * dialog.u
                filled: true
                accent: Theme.accentBright
                text: MessagesController.languageCode === "zh" ? qsTrId("determine") : ""
                AppIcon {
                    objectName: "orderScreenConfirmIcon"
                    anchors.centerIn: parent
                    visible: MessagesController.languageCode !== "zh"
                    name: "keyboard_return_icon"
                    size: 40
                }
                onClicked: {
                    Dialogs.closeSelf(dialog)
                    screenState.confirm()
                }
            }
        }
    }
}
