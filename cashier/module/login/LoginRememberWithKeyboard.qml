import QtQuick
import QtQuick.Controls
import Cashier.Intl
import Cashier.Kit
import Cashier.Login

// The remembered-user view: the offered user with a login button, or the list of remembered users
// with the add tile and delete mode.
Item {
    id: view

    required property var logic
    required property real u
    readonly property var st: logic ? logic.state : null
    signal login()
    signal fieldFocused(string name)
    signal fieldTapped()
    signal confirmed(string name)

    function focusField(name) {
        if (name === "rememberPassword" && passwordRow.visible)
            passwordRow.input.forceActiveFocus()
    }

    implicitWidth: 300 * u
    implicitHeight: (st && st.showUserList) ? list.implicitHeight : card.implicitHeight

    Column {
        id: card
        objectName: "rememberCard"
        visible: !(view.st && view.st.showUserList)
        width: parent.width
        spacing: 12 * view.u

        LoginAvatar {
            objectName: "avatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56 * view.u
            height: width
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8 * view.u
            Text {
                objectName: "rememberedName"
                text: view.st ? view.st.userInfoName : ""
                font.pixelSize: 12 * view.u
                color: Theme.textStrong
            }
            Rectangle { width: 1; height: 12 * view.u; color: Theme.borderSeparator }
            Item {
                objectName: "switchLogin"
                width: switchRow.implicitWidth
                height: switchRow.implicitHeight
                Row {
                    id: switchRow
                    spacing: 3 * view.u
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        u: view.u
                        name: "assets/images/login_switch_users_icon.png"
                    }
                    Text {
                        text: qsTrId("switchLogin")
                        font.pixelSize: 10 * view.u
                        color: Theme.accentVivid
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: view.logic.showUserListInfo() }
            }
        }
        UserLoginTextField {
            id: passwordRow
            objectName: "rememberPasswordField"
            u: view.u
            width: parent.width
            visible: view.st ? view.st.showRememberTxPsw : false
            iconPath: view.st && !view.st.isAccountLogin ? "assets/images/denglu_duanxin_icon.png" : "assets/images/denglu_mima_icon.png"
            hintText: qsTrId("passwordHint")
            obscureText: view.st ? !view.st.isShowRememberPwd : true
            controller: view.st ? view.st.rememberPasswordController : null
            onEdited: t => { view.st.rememberPasswordText = t; view.logic.onPasswordChange(t) }
            onConfirmed: view.confirmed("rememberPassword")
            onTapped: view.fieldTapped()
            onFocused: view.fieldFocused("rememberPassword")
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                u: view.u
                name: view.st && view.st.isShowRememberPwd ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png"
                MouseArea { anchors.fill: parent; onClicked: view.logic.showRememberPsw() }
            }
        }
        Button {
            objectName: "rememberLoginButton"
            width: parent.width
            height: 36 * view.u
            text: qsTrId("logIn")
            font.pixelSize: 11 * view.u
            background: Rectangle { radius: 4 * view.u; color: parent.down ? Theme.accentVividPressed : Theme.accentVivid }
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: view.login()
        }
    }

    Column {
        id: list
        objectName: "rememberList"
        visible: view.st ? view.st.showUserList : false
        width: parent.width
        spacing: 8 * view.u
        Item {
            width: parent.width
            height: 20 * view.u
            AppIcon {
                objectName: "userListBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                u: view.u
                size: 14
                name: "assets/images/return_icon.png"
                MouseArea { anchors.fill: parent; onClicked: view.logic.leaveUserListInfo() }
            }
            Text {
                objectName: "userListEdit"
                anchors.right: parent.right
                text: view.st && view.st.editUserList ? qsTrId("normalDisplay") : qsTrId("deleteRecord")
                color: Theme.accentVivid
                font.pixelSize: 10 * view.u
                MouseArea { anchors.fill: parent; onClicked: view.logic.changeEditUserList() }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Text {
            objectName: "userCount"
            text: MessagesController.fill(qsTrId("employeeAccountStatistics"), [String(view.logic ? view.logic.userCount : 0)])
            font.pixelSize: 9 * view.u
            color: Theme.textSecondary
        }
        Grid {
            columns: 4
            spacing: 8 * view.u
            Rectangle {
                objectName: "addUserTile"
                width: (list.width - 24 * view.u) / 4
                height: width
                border.color: Theme.borderMedium
                radius: 4 * view.u
                Text { anchors.centerIn: parent; text: "+"; font.pixelSize: 20 * view.u; color: Theme.textHint }
                MouseArea { anchors.fill: parent; onClicked: view.logic.isShowLoginForm() }
            }
            Repeater {
                model: view.logic ? view.logic.userList : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "userTile"
                    width: (list.width - 24 * view.u) / 4
                    height: width
                    radius: 4 * view.u
                    color: Theme.selectedPale
                    Column {
                        anchors.centerIn: parent
                        LoginAvatar {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24 * view.u
                            height: width
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.loginName
                            font.pixelSize: 7 * view.u
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: view.logic.selectedUserListInfo(modelData.index) }
                }
            }
        }
    }
}
