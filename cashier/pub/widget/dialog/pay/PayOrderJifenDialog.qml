import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// How many of the member's points pay part of the bill: the points typed on the keypad, the
// level's rule, and what the server allows for the points typed.
Item {
    id: dialog
    objectName: "payOrderJifenDialog"
    required property real discountBalanceScore
    required property real discountAmount
    required property real useScore
    required property real maxUseScore
    required property real scoreToAmt
    required property string memberId
    required property real remainMoney
    readonly property alias pointsLogic: points

    implicitWidth: ScreenScale.w(380)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    PayOrderJifenDialogState { id: points }
    TextEditingController { id: pointsField }
    Component.onCompleted: {
        points.start(dialog, {
            discountBalanceScore: dialog.discountBalanceScore, discountAmount: dialog.discountAmount,
            useScore: dialog.useScore, maxUseScore: dialog.maxUseScore, scoreToAmt: dialog.scoreToAmt,
            memberId: dialog.memberId, remainMoney: dialog.remainMoney })
        pointsField.text = points.pointsText
    }
    // The keypad edits the field; the state may rewrite it (typing over the prefill).
    Connections {
        target: pointsField
        function onValueChanged() {
            if (pointsField.text !== points.pointsText)
                points.onTextChanged(pointsField.text)
            if (pointsField.text !== points.pointsText)
                pointsField.text = points.pointsText
        }
    }

    Column {
        id: column
        x: ScreenScale.w(20)
        y: ScreenScale.w(10)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(10)
        // A title too long for one line takes a second one, and the head grows with it.
        Item {
            width: parent.width
            height: Math.max(ScreenScale.w(36), title.implicitHeight + ScreenScale.w(8))
            Text {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - ScreenScale.w(30)
                wrapMode: Text.WordWrap
                text: qsTrId("jifen_enter_use_amount")
                font.pixelSize: ScreenScale.w(17)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "payOrderJifenClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(48)
            radius: ScreenScale.w(4)
            border.color: Theme.borderInput
            Text {
                objectName: "payOrderJifenPoints"
                anchors { fill: parent; leftMargin: ScreenScale.w(12) }
                verticalAlignment: Text.AlignVCenter
                text: points.pointsText !== "" ? points.pointsText
                                               : qsTrId("jifen_max_use_tips").replace("%s", String(dialog.maxUseScore))
                font.pixelSize: ScreenScale.w(points.pointsText !== "" ? 22 : 15)
                color: points.pointsText !== "" ? Theme.textDark : Theme.textHint
            }
        }
        Text {
            objectName: "payOrderJifenRule"
            width: parent.width
            wrapMode: Text.Wrap
            text: points.ruleLine
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textSecondary
        }
        Text {
            objectName: "payOrderJifenCurrentUse"
            visible: points.currentUseLine !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: points.currentUseLine
            font.pixelSize: ScreenScale.w(14)
            color: Theme.warning
        }
        CustomNumericConfirmKeyboard {
            anchors.horizontalCenter: parent.horizontalCenter
            buttonWidth: 80
            buttonHeight: 52
            textController: pointsField
            maxValue: dialog.maxUseScore
            emptyHint: qsTrId("jifen_enter_use_amount")
            confirmEnabled: points.canConfirm
            onOverLimit: points.showMaxUseTips()
            onConfirm: points.confirm()
        }
    }
}
