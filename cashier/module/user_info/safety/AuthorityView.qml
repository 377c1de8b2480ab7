import QtQuick
import Cashier.Kit
import Cashier.UserInfo

// The permission view: the camera's and the microphone's state (a tap asks, or opens the system
// settings), and whether the local network was reachable when the view was built.
Rectangle {
    id: view
    objectName: "authorityView"
    property QtObject logic: UserInfoCentre.drawerLogic()
    readonly property AuthorityViewLogic permissions: AuthorityViewLogic {}
    color: Theme.surfacePage
    Component.onCompleted: permissions.onInit()

    component RowWidget: Item {
        id: row
        property string title: ""
        property string desc: ""
        property bool granted: false
        property string statusText: ""
        signal tapped()
        width: parent ? parent.width : 0
        // 60 design units, or more where a language's texts take two lines.
        height: Math.max(ScreenScale.w(60), texts.height + ScreenScale.w(20))
        MouseArea { anchors.fill: parent; onClicked: row.tapped() }
        Column {
            id: texts
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: status.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId(row.title)
                size: 15
                color: Theme.textPrimary
            }
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId(row.desc)
                size: AppText.Caption
                color: Theme.textHint
            }
        }
        Row {
            id: status
            anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppText {
                objectName: row.objectName + "Status"
                anchors.verticalCenter: parent.verticalCenter
                text: row.statusText
                size: 13
                color: row.granted ? Theme.accent : Theme.textHint
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/next_icon.png"
            }
        }
        Rectangle {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    SafetyHeader {
        id: header
        objectName: "authorityBack"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        key: "auth_manage"
        onBack: view.logic.setShow("1")
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(12) }
        height: rows.height
        radius: ScreenScale.w(8)
        color: Theme.white
        Column {
            id: rows
            width: parent.width
            RowWidget {
                objectName: "cameraRow"
                title: "take_phone_auth"
                desc: "scan_desc"
                granted: view.permissions.cameraGranted
                statusText: granted ? qsTrId("allowed_auth") : qsTrId("go_auth")
                onTapped: view.permissions.checkCamera()
            }
            RowWidget {
                objectName: "microphoneRow"
                title: "micro_phone_auth"
                desc: "micro_phone_desc"
                granted: view.permissions.microphoneGranted
                statusText: granted ? qsTrId("allowed_auth") : qsTrId("go_auth")
                onTapped: view.permissions.checkMicrophone()
            }
            RowWidget {
                objectName: "localNetworkRow"
                title: "local_network"
                desc: "local_network_desc"
                granted: view.permissions.localNetworkConnected
                statusText: granted ? qsTrId("local_network_allowed") : qsTrId("local_network_not_allowed")
                onTapped: view.permissions.openSettings()
            }
        }
    }
}
