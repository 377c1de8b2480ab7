import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The JD merchant ID for the JD store authorisation, with where to find it in JD's back office;
// "determine" closes with the ID without surrounding blanks, "cancel" and the close icon without.
Rectangle {
    id: dialog
    objectName: "jdSqDialog"

    implicitWidth: ScreenScale.w(500)
    implicitHeight: ScreenScale.w(470)
    radius: ScreenScale.w(8)
    color: Theme.white

    JdSqState { id: state }

    MouseArea { anchors.fill: parent; onClicked: field.focus = false }

    Rectangle {
        id: header
        width: parent.width
        height: ScreenScale.w(52)
        radius: dialog.radius
        color: Theme.surfaceHead
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        AppText {
            anchors.centerIn: parent
            text: qsTrId("hc_jing_dong___quan")
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "jdSqClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: Dialogs.closeSelf(dialog)
        }
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(24) }
        spacing: ScreenScale.w(14)
        Row {
            spacing: ScreenScale.w(10)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("hc_jing_dong__t_jia")
                size: 15
                color: Theme.textPrimary
            }
            Rectangle {
                width: ScreenScale.w(280)
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: field.activeFocus ? Theme.accent : Theme.borderInput
                AppTextInput {
                    id: field
                    objectName: "jdSqMerchantId"
                    anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                    verticalAlignment: TextInput.AlignVCenter
                    inputMethodHints: Qt.ImhMultiLine
                    clip: true
                    size: AppText.Body
                    color: Theme.textPrimary
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text.length === 0
                        text: qsTrId("hc_please_inp_t_jia")
                        font: field.font
                        color: Theme.textPlaceholder
                    }
                }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WrapAnywhere
            textFormat: Text.StyledText
            text: "第一步：登录京东外卖商家后台 <font color=\"%1\">%2</font>".arg(Theme.accent).arg(state.merchantUrl)
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "第二步：商家设置-商家资质合同-基本信息-商家编号"
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(366)
            height: ScreenScale.w(203)
            name: "assets/images/jd_sq.png"
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(14)
        DialogButton {
            objectName: "jdSqCancel"
            width: ScreenScale.w(153)
            height: ScreenScale.w(50)
            text: qsTrId("cancel")
            onClicked: Dialogs.closeSelf(dialog)
        }
        DialogButton {
            objectName: "jdSqConfirm"
            width: ScreenScale.w(153)
            height: ScreenScale.w(50)
            filled: true
            text: qsTrId("determine")
            onClicked: {
                field.focus = false
                Dialogs.closeSelf(dialog, state.merchantId(field.text))
            }
        }
    }
}
