import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// What both voucher information dialogs show: the title row with the close button, the deal and
// its prices, the bounds, the write-off count with minus and plus, the deduction and the two
// buttons. The controller holds every value and rule.
Column {
    id: view
    required property QtObject logic
    required property Item dialog
    // The dine-in dialog's title row has a fixed height and no gap after it.
    property bool fixedTitle: false
    signal confirmed()

    width: ScreenScale.w(475)
    spacing: 0

    component Line: AppText {
        size: 15
        color: Theme.textDark
    }
    component StepButton: Rectangle {
        id: step
        property bool dimmed: false
        property string glyph: ""
        signal tapped()
        width: ScreenScale.w(28)
        height: ScreenScale.w(28)
        radius: ScreenScale.w(4)
        color: dimmed ? Theme.borderInput : Theme.selectedFillCool
        Text {
            anchors.centerIn: parent
            text: step.glyph
            font.pixelSize: ScreenScale.w(20)
            font.bold: true
            color: step.dimmed ? Theme.white : Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: step.tapped() }
    }

    Item {
        width: parent.width
        height: ScreenScale.w(view.fixedTitle ? 45 : 52)
        Line {
            objectName: "voucherInfoTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(70)
            elide: Text.ElideRight
            text: view.logic ? view.logic.titleText : ""
            font.pixelSize: ScreenScale.w(17)
            font.bold: true
        }
        DialogCloseMark {
            objectName: "voucherInfoClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: Dialogs.closeSelf(view.dialog)
        }
    }
    Item { width: 1; height: view.fixedTitle ? 0 : ScreenScale.w(4) }
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        height: info.height + ScreenScale.w(24)
        radius: ScreenScale.w(5)
        color: Theme.surfaceMuted
        Column {
            id: info
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(14)
            y: ScreenScale.w(12)
            width: parent.width - ScreenScale.w(28)
            spacing: ScreenScale.w(8)
            Line {
                objectName: "voucherInfoDeal"
                width: parent.width
                wrapMode: Text.Wrap
                text: view.logic ? view.logic.dealTitle : ""
                font.bold: true
                font.pixelSize: ScreenScale.w(16)
            }
            Line { objectName: "voucherInfoMarketPrice"; text: view.logic ? view.logic.marketPriceText : ""; color: Theme.textPriceSlate }
            Line { objectName: "voucherInfoGroupPrice"; text: view.logic ? view.logic.groupPriceText : ""; color: Theme.textPriceSlate }
            Line { objectName: "voucherInfoBuyPrice"; text: view.logic ? view.logic.buyPriceText : ""; color: Theme.textPriceSlate }
        }
    }
    Item {
        width: parent.width
        height: ScreenScale.w(34)
        Line {
            objectName: "voucherInfoLimit"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: view.logic ? view.logic.limitText : ""
            font.pixelSize: ScreenScale.w(13)
            color: Theme.warning
        }
    }
    Item {
        width: parent.width
        height: ScreenScale.w(44)
        Line {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_colon").arg(qsTrId("writeOffNum"))
        }
        Row {
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(12)
            StepButton {
                objectName: "voucherInfoMinus"
                glyph: "\u2212"
                dimmed: view.logic ? view.logic.atMin : true
                onTapped: view.logic.quantityReduction()
            }
            Line {
                objectName: "voucherInfoCount"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(30)
                horizontalAlignment: Text.AlignHCenter
                text: view.logic ? String(view.logic.writeOffCount) : ""
                font.pixelSize: ScreenScale.w(17)
                font.bold: true
            }
            StepButton {
                objectName: "voucherInfoPlus"
                glyph: "+"
                dimmed: view.logic ? view.logic.atMax : true
                onTapped: view.logic.quantityPlus()
            }
        }
    }
    Item {
        width: parent.width
        height: ScreenScale.w(44)
        Line {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("label_colon").arg(qsTrId("deductionAmount"))
        }
        Line {
            objectName: "voucherInfoDeduction"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: view.logic ? view.logic.deductionText : ""
            font.bold: true
            font.pixelSize: ScreenScale.w(17)
            color: Theme.warningHot
        }
    }
    Item { width: 1; height: ScreenScale.w(12) }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(20)
        spacing: ScreenScale.w(15)
        readonly property real buttonWidth: (view.width - ScreenScale.w(55)) / 2
        DialogButton {
            objectName: "voucherInfoCancel"
            width: parent.buttonWidth
            text: qsTrId("cancelWriteOff")
            onClicked: Dialogs.closeSelf(view.dialog)
        }
        DialogButton {
            objectName: "voucherInfoConfirm"
            width: parent.buttonWidth
            filled: true
            text: qsTrId("confirmWriteOff")
            onClicked: view.confirmed()
        }
    }
    Item { width: 1; height: ScreenScale.w(20) }
}
