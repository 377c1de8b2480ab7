import QtQuick
import Cashier.Kit
import Cashier.Member

// The choice among several members found by one search; "determine" queries the marked member.
Item {
    id: dialog
    objectName: "selectMemberDialog"

    required property bool autoFinishOrder
    required property bool isFromQuickMeal

    width: ScreenScale.w(540)
    height: column.height

    SelectMemberState { id: selection }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_selectMember")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "selectMemberClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        ListView {
            id: list
            objectName: "selectMemberList"
            width: parent.width - ScreenScale.w(40)
            x: ScreenScale.w(20)
            height: ScreenScale.w(300)
            clip: true
            spacing: ScreenScale.w(10)
            model: selection.rows
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "selectMemberRow_" + index
                width: list.width
                height: ScreenScale.w(72)
                property bool selected: modelData.selected
                AppIcon {
                    anchors.fill: parent
                    name: row.modelData.selected ? "assets/images/member_selected_icon.png"
                                                 : "assets/images/member_select_normal_icon.png"
                }
                MemberItem {
                    anchors.verticalCenter: parent.verticalCenter
                    x: ScreenScale.w(16)
                    width: parent.width - ScreenScale.w(32)
                    phoneLabel: qsTrId("vip_memberPhoneNumber")
                    phone: row.modelData.phone
                    nameLabel: qsTrId("vip_memberName")
                    name: row.modelData.name
                }
                MouseArea { anchors.fill: parent; onClicked: selection.select(row.index) }
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(76)
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(16)
                Rectangle {
                    objectName: "selectMemberCancel"
                    width: ScreenScale.w(160)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: 15
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
                }
                Rectangle {
                    objectName: "selectMemberConfirm"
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
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            // The query waits for the server: the dialog is gone before it answers.
                            selection.confirm(dialog.autoFinishOrder, dialog.isFromQuickMeal)
                            Dialogs.closeSelf(dialog)
                        }
                    }
                }
            }
        }
    }
}
