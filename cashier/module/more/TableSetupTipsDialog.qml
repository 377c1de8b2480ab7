import QtQuick
import Cashier.Kit

// The table section's tips: the title, a picture of a table showing its amount left to pay, and
// "dialog_iKnow". The close mark and the button close it.
Rectangle {
    id: dialog
    objectName: "tableSetupTipsDialog"
    signal closeRequested()

    implicitWidth: ScreenScale.w(520)
    implicitHeight: column.implicitHeight + ScreenScale.w(24)
    radius: ScreenScale.w(8)
    color: Theme.white

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Item {
            width: parent.width
            height: ScreenScale.w(56)
            AppText {
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
                text: qsTrId("桌台是否显示“剩余待支付金额”")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "tableSetupTipsClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/table_setup_tips_icon.png"
            size: 160
        }
        Item {
            width: parent.width
            height: ScreenScale.w(72)
            Rectangle {
                objectName: "tableSetupTipsOk"
                anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
                width: Math.max(ScreenScale.w(120), okText.implicitWidth + ScreenScale.w(32))
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                color: Theme.accent
                AppText {
                    id: okText
                    anchors.centerIn: parent
                    text: qsTrId("dialog_iKnow")
                    size: 15
                    color: Theme.white
                }
                TapHandler { onTapped: Dialogs.closeSelf(dialog) }
            }
        }
    }
}
