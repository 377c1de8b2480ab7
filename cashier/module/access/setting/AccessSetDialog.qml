import QtQuick
import Cashier.Access
import Cashier.Kit

// The goods-storage settings: the deposit and take-out message switch and the expiry reminder.
// Loaded when it opens; every change is written at once, there is no save button.
Item {
    id: dialog
    objectName: "accessSetDialog"
    required property AccessSetLogic logic
    readonly property real _margin: ScreenScale.w(24)

    implicitWidth: ScreenScale.w(520)
    implicitHeight: column.implicitHeight + 2 * _margin
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    component Card: Rectangle {
        id: card
        property string title: ""
        property string tip: ""
        default property alias control: slot.data
        width: column.width
        height: cardColumn.implicitHeight + 2 * ScreenScale.w(16)
        radius: ScreenScale.w(6)
        color: Theme.surfaceHead
        Column {
            id: cardColumn
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(16)
            y: ScreenScale.w(16)
            width: parent.width - 2 * ScreenScale.w(16)
            spacing: ScreenScale.w(10)
            Item {
                width: parent.width
                height: Math.max(titleText.implicitHeight, slot.childrenRect.height)
                AppText {
                    id: titleText
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    // A long title wraps beside its control rather than running under it.
                    width: parent.width - slot.width - ScreenScale.w(12)
                    wrapMode: Text.WordWrap
                    text: card.title
                    size: 15
                    font.bold: true
                    color: Theme.textPrimary
                }
                Item {
                    id: slot
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: childrenRect.width
                    height: childrenRect.height
                }
            }
            AppText {
                width: parent.width
                text: card.tip
                wrapMode: Text.Wrap
                size: AppText.Caption
                color: Theme.textHint
            }
        }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: dialog._margin
        y: dialog._margin
        width: dialog.width - 2 * dialog._margin
        spacing: ScreenScale.w(16)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            AppText {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("access_accessSettings")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                objectName: "accessSetClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Card {
            title: qsTrId("access_accessSmsNotice")
            tip: qsTrId("access_accessSmsNoticeTips")
            AppIcon {
                objectName: "accessSetSmsSwitch"
                readonly property bool on: dialog.logic ? dialog.logic.smsOpen : false
                width: ScreenScale.w(44)
                height: ScreenScale.w(24)
                name: on ? "sell_clear_switch_open_png.png" : "sell_clear_switch_close_png.png"
                Rectangle {
                    x: parent.on ? parent.width - width - ScreenScale.w(2) : ScreenScale.w(2)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - ScreenScale.w(4)
                    height: width
                    radius: width / 2
                    color: Theme.white
                }
                TapHandler { onTapped: dialog.logic.toggleSms() }
            }
        }
        Card {
            title: qsTrId("access_expiredSMSNotice")
            tip: qsTrId("access_access_expiredSMSNoticeTips")
            AlertDropViewDialog {
                objectName: "accessSetReminder"
                width: ScreenScale.w(190)
                visible: dialog.logic && dialog.logic.storeTempSmsConfig !== ""
                currentText: dialog.logic ? dialog.logic.smsOptionText : ""
                options: dialog.logic ? dialog.logic.smsOptionList : []
                selectionAction: function(index) { dialog.logic.pickOption(index) }
            }
        }
    }
}
