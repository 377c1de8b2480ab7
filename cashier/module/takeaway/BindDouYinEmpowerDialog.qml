import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The Douyin store authorisation: the shop's name and the Douyin store ID (digits only); "确定授权"
// sends it and closes once the store is bound.
Rectangle {
    id: dialog
    objectName: "bindDouYinEmpowerDialog"
    required property bool isRefresh

    implicitWidth: ScreenScale.w(371)
    implicitHeight: body.implicitHeight + ScreenScale.w(40)
    radius: ScreenScale.w(5)
    color: Theme.white

    BindDouYinState {
        id: state
        refresh: dialog.isRefresh
        onBound: Dialogs.closeSelf(dialog)
    }

    MouseArea { anchors.fill: parent; onClicked: field.focus = false }

    DialogCloseMark {
        objectName: "bindDouYinEmpowerClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(14) }
        size: 18
        onTapped: Dialogs.closeSelf(dialog)
    }
    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16); topMargin: ScreenScale.w(24) }
        spacing: ScreenScale.w(14)
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(10)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/pay_type_tiktok_icon.png"
                size: 56
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "抖音外卖授权"
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(96)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderLight
            Item {
                id: nameRow
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
                height: ScreenScale.w(36)
                AppText {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: "Tessary门店名称"
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "bindDouYinShopName"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: parent.width * 0.55
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: state.shopName
                    size: AppText.Body
                    color: Theme.textSecondary
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: nameRow.bottom; margins: ScreenScale.w(12); topMargin: 0 }
                height: 1
                color: Theme.divider
            }
            Item {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(12) }
                height: ScreenScale.w(36)
                AppText {
                    id: idLabel
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: "抖音门店ID"
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                AppTextInput {
                    id: field
                    objectName: "bindDouYinStoreId"
                    anchors { left: idLabel.right; leftMargin: ScreenScale.w(12); right: parent.right; verticalCenter: parent.verticalCenter }
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhDigitsOnly
                    clip: true
                    size: AppText.Body
                    color: Theme.textPrimary
                    onTextEdited: {
                        const kept = state.digitsOnly(text)
                        if (kept !== text)
                            text = kept
                    }
                    Text {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: field.text.length === 0
                        text: qsTrId("dialog_pleaseInput")
                        font: field.font
                        color: Theme.textPlaceholder
                    }
                }
            }
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(338)
            height: ScreenScale.w(160)
            name: "assets/images/douyin_empower_icon.png"
        }
        DialogButton {
            objectName: "bindDouYinConfirm"
            anchors.right: parent.right
            width: ScreenScale.w(110)
            height: ScreenScale.w(39)
            filled: true
            text: "确定授权"
            onClicked: {
                field.focus = false
                state.confirm(field.text)
            }
        }
    }
}
