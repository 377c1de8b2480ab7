import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// Scan pay: the amount to charge (changed through the amount keypad), a picture of how to show
// the code, and the code field that a scanner fills and ends with Enter.
Item {
    id: dialog
    objectName: "scanPayByTextFormDialog"
    required property real amount
    required property real orderRealAmt
    required property real remainMoney
    required property bool editPrice
    readonly property alias scanLogic: scan

    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(24)

    ScanPayDialogState { id: scan }
    Component.onCompleted: {
        scan.start(dialog, { amount: dialog.amount, orderRealAmt: dialog.orderRealAmt, remainMoney: dialog.remainMoney })
        codeField.forceActiveFocus()
    }

    Column {
        id: column
        x: ScreenScale.w(20)
        y: ScreenScale.w(12)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: Math.max(ScreenScale.w(36), scanPayTitle.implicitHeight)
            Text {
                id: scanPayTitle
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                width: parent.width - ScreenScale.w(30)
                // A title longer than the card (in some languages) takes a second line.
                wrapMode: Text.WordWrap
                text: LineBreaks.keepKanaWhole(qsTrId("pleaseUseScanningGunOrSmallWhiteBox"))
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "scanPayClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(8)
            Text {
                objectName: "scanPayAmount"
                text: CurrencySymbol.run(CurrencySymbol.symbol + scan.amountText)
                font.pixelSize: ScreenScale.w(26)
                font.bold: true
                color: Theme.warningHot
            }
            Text {
                objectName: "scanPayEdit"
                visible: dialog.editPrice
                anchors.verticalCenter: parent.verticalCenter
                text: "\u270E"
                font.pixelSize: ScreenScale.w(20)
                color: Theme.accent
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: scan.editAmount() }
            }
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/scan_pay_tip_icon.png"
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            border.color: Theme.borderInput
            TextInput {
                id: codeField
                objectName: "scanPayCodeField"
                anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                font.pixelSize: ScreenScale.w(16)
                onAccepted: scan.confirmCode(text)
            }
        }
    }
}
