import QtQuick
import Cashier.Kit
import Cashier.Member

// The member look-up: the search text of the look-up controller, a digit keypad with "clear" and
// backspace, and cancel / confirm. The whole dialog holds the keyboard focus and takes digits,
// Backspace and Delete from the hardware keyboard (a scanner or card reader types the same way).
FocusScope {
    id: dialog
    objectName: "memberInquiryDialog"

    required property var tableId
    required property var isFromQuickMeal
    required property var orderFastFoodPay
    required property bool autoFinishOrder
    // The scanner listener lets keys through to a dialog that reads them itself.
    readonly property bool readsHardwareKeys: true

    width: ScreenScale.w(540)
    height: column.height

    MemberInquiryDialogState {
        id: inquiry
        autoFinishOrder: dialog.autoFinishOrder
        isFromQuickMeal: dialog.isFromQuickMeal
        orderFastFoodPay: dialog.orderFastFoodPay
        onCloseRequested: Dialogs.closeSelf(dialog)
    }
    Component.onCompleted: {
        inquiry.tableId = dialog.tableId
        keyListener.forceActiveFocus()
    }
    onTableIdChanged: inquiry.tableId = dialog.tableId

    Item {
        id: keyListener
        objectName: "memberInquiryKeys"
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => { event.accepted = inquiry.handleKey(event.key, event.text) }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("searchMember")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "memberInquiryClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: inquiry.cancel()
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            Rectangle {
                objectName: "memberInquiryDisplay"
                anchors.fill: parent
                anchors.leftMargin: ScreenScale.w(20)
                anchors.rightMargin: ScreenScale.w(20)
                anchors.topMargin: ScreenScale.w(6)
                anchors.bottomMargin: ScreenScale.w(6)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.surfaceLight
                AppText {
                    objectName: "memberInquiryText"
                    anchors.fill: parent
                    anchors.leftMargin: ScreenScale.w(12)
                    anchors.rightMargin: ScreenScale.w(12)
                    verticalAlignment: Text.AlignVCenter
                    // A long hint takes a second line between words (the box has room for two).
                    wrapMode: Text.WordWrap
                    lineHeight: 0.9
                    text: inquiry.searchText !== "" ? inquiry.searchText : qsTrId("scanSearchVip")
                    color: inquiry.searchText !== "" ? Theme.textPrimary : Theme.textHint
                    font.pixelSize: ScreenScale.w(inquiry.searchText !== "" ? 18 : 13)
                }
            }
        }

        Row {
            id: pad
            x: ScreenScale.w(17)
            width: parent.width - ScreenScale.w(34)
            height: ScreenScale.w(232)
            Grid {
                width: pad.width * 3 / 4
                height: pad.height
                columns: 3
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", ""]
                    delegate: CustomKeyBoardBtn {
                        id: padKey
                        required property string modelData
                        required property int index
                        objectName: "memberInquiryKey_" + (modelData === "" ? "blank" + index : modelData)
                        width: pad.width / 4
                        height: pad.height / 4
                        onTap: if (modelData !== "") inquiry.setId(modelData)
                        AppText {
                            text: padKey.modelData
                            size: AppText.Amount
                            color: Theme.textPrimary
                        }
                    }
                }
            }
            Column {
                width: pad.width / 4
                height: pad.height
                CustomKeyBoardBtn {
                    objectName: "memberInquiryClear"
                    width: parent.width
                    height: pad.height / 2
                    onTap: inquiry.clear()
                    AppText {
                        text: qsTrId("clear")
                        size: AppText.Emphasis
                        color: Theme.textPrimary
                    }
                }
                CustomKeyBoardBtn {
                    objectName: "memberInquiryBackspace"
                    width: parent.width
                    height: pad.height / 2
                    onTap: inquiry.deleteId()
                    AppIcon { name: "assets/images/keyboard_backspace_outlined.png" }
                }
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(76)
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(16)
                Rectangle {
                    objectName: "memberInquiryCancel"
                    width: ScreenScale.w(160)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    border.width: 1
                    border.color: Theme.accent
                    color: Theme.white
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: 15
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: inquiry.cancel() }
                }
                Rectangle {
                    objectName: "memberInquiryConfirm"
                    width: ScreenScale.w(160)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("determine")
                        size: 15
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: inquiry.confirm() }
                }
            }
        }
    }
}
