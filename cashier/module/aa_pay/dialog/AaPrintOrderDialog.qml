import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// Which pre-settlement bills to print: the whole order's and any of the split bills'. Opens with
// everything chosen; "aa_print" asks the server to print and closes when it agreed.
Rectangle {
    id: root
    objectName: "aaPrintOrderDialog"
    readonly property real _tileW: ScreenScale.w(120)
    readonly property real _tileH: ScreenScale.w(44)

    implicitWidth: ScreenScale.w(560)
    implicitHeight: body.implicitHeight + ScreenScale.w(32)
    color: Theme.white
    radius: ScreenScale.w(10)

    AaPrintOrderDialogState { id: choice }

    component Tile: Item {
        id: tile
        property string label: ""
        property bool selected: false
        signal tapped()
        width: root._tileW
        height: root._tileH
        AppIcon {
            anchors.fill: parent
            size: 0
            name: tile.selected ? "assets/images/sell_clear_button_selected_bg.png" : "assets/images/sell_clear_button_normal_bg.png"
        }
        AppText {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tile.label
            size: 13
            color: tile.selected ? Theme.accent : Theme.textPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
    }
    component Heading: AppText {
        size: 13
        font.bold: true
        color: Theme.textDark
    }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("aa_print_order")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "aaPrintClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Heading { text: qsTrId("aa_total_bill") }
        Tile {
            objectName: "aaPrintWholeOrder"
            label: qsTrId("aa_total_bill")
            selected: choice.wholeOrder
            onTapped: choice.toggleWholeOrder()
        }
        Heading { text: qsTrId("aa_split_bill") }
        Flickable {
            width: parent.width
            height: ScreenScale.w(150)
            contentHeight: tiles.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Flow {
                id: tiles
                width: parent.width
                spacing: ScreenScale.w(10)
                Repeater {
                    model: choice.tiles
                    Tile {
                        required property var modelData
                        required property int index
                        objectName: "aaPrintBill_" + index
                        label: modelData.label
                        selected: modelData.selected
                        onTapped: choice.toggleBill(index)
                    }
                }
            }
        }
        Row {
            objectName: "aaPrintSelectAll"
            anchors.right: parent.right
            spacing: ScreenScale.w(6)
            AppIcon {
                objectName: "aaPrintSelectAllBox"
                anchors.verticalCenter: parent.verticalCenter
                name: choice.allSelected ? "assets/images/check_icon.png" : "assets/images/uncheck_icon.png"
                size: 20
                MouseArea { anchors.fill: parent; onClicked: choice.selectAllBill() }
            }
            AppText {
                objectName: "aaPrintSelectAllText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("aa_select_all")
                size: 13
                color: Theme.textPrimary
                MouseArea { anchors.fill: parent; onClicked: choice.selectAllBill() }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            Rectangle {
                objectName: "aaPrintCancel"
                width: ScreenScale.w(160)
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.accentTint
                border.color: Theme.accent
                AppText { anchors.centerIn: parent; text: qsTrId("cancel"); color: Theme.accent; size: 15 }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(root) }
            }
            Rectangle {
                objectName: "aaPrintConfirm"
                width: ScreenScale.w(160)
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText { anchors.centerIn: parent; text: qsTrId("aa_print"); color: Theme.white; size: 15 }
                MouseArea { anchors.fill: parent; onClicked: choice.printAndClose(root) }
            }
        }
    }
}
