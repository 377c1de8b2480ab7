import QtQuick
import Cashier.Kit
import Cashier.VoucherDialogs

// What both voucher conflict dialogs show: the close icon, the attention picture, the title and
// the text, and the buttons of the mode.
Column {
    id: view
    required property VoucherAbnormalState logic
    required property Item dialog
    // The dine-in dialog's close row has a fixed height.
    property bool fixedCloseRow: false
    width: ScreenScale.w(475)

    Item {
        width: parent.width
        height: view.fixedCloseRow ? ScreenScale.w(45) : ScreenScale.w(17 + 16)
        DialogCloseMark {
            objectName: "voucherAbnormalClose"
            anchors { right: parent.right; top: parent.top; rightMargin: ScreenScale.w(8); topMargin: ScreenScale.w(8) }
            size: 17
            onTapped: Dialogs.closeSelf(view.dialog)
        }
    }
    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "assets/images/attention_icon.png"
        size: 77
    }
    Item { width: 1; height: ScreenScale.w(16) }
    AppText {
        objectName: "voucherAbnormalTitle"
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(30)
        width: parent.width - ScreenScale.w(60)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.logic ? view.logic.titleText : ""
        size: AppText.Amount
        font.bold: true
        color: Theme.textDark
    }
    AppText {
        objectName: "voucherAbnormalText"
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(30)
        width: parent.width - ScreenScale.w(60)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.logic ? view.logic.contentText : ""
        size: AppText.Amount
        color: Theme.textDark
    }
    Item { width: 1; height: ScreenScale.w(28) }
    DialogButton {
        objectName: "voucherAbnormalIKnow"
        visible: view.logic && view.logic.noticeMode
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(30)
        width: parent.width - ScreenScale.w(60)
        filled: true
        text: qsTrId("dialog_iKnow")
        onClicked: Dialogs.closeSelf(view.dialog)
    }
    Row {
        visible: !(view.logic && view.logic.noticeMode)
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(30)
        spacing: ScreenScale.w(15)
        readonly property real buttonWidth: (view.width - ScreenScale.w(75)) / 2
        DialogButton {
            objectName: "voucherAbnormalCancel"
            width: parent.buttonWidth
            text: qsTrId("cancelWriteOff")
            onClicked: Dialogs.closeSelf(view.dialog)
        }
        DialogButton {
            objectName: "voucherAbnormalContinue"
            width: parent.buttonWidth
            filled: true
            text: qsTrId("continueWriteOff")
            onClicked: view.logic.continueWriteOff()
        }
    }
    Item { width: 1; height: ScreenScale.w(24) }
}
